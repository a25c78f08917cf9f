#include "project/ui/explorer/ProjectDocuments.h"

#include <algorithm>

#include "platform/ed/Document.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectHolder.h"

namespace kest::project {

namespace {

bool Lists(const std::vector<AcApDocument*>& documents, const AcApDocument* document) {
    return std::find(documents.begin(), documents.end(), document) != documents.end();
}

void EraseIfClosed(ProjectDocumentMap& table, ProjectDocumentMap::iterator entry,
                   IProjectEvent* events) {
    if (!entry->second.empty()) return;
    const CString path = entry->first;
    table.erase(entry);
    if (events != nullptr) events->OnProjectDocsClosed(path);
}

}  // namespace

void AddProjectDocument(ProjectDocumentMap& table, const CString& projectPath,
                        AcApDocument* document) {
    std::vector<AcApDocument*>& documents = table[projectPath];
    if (!Lists(documents, document)) documents.push_back(document);
}

void RemoveProjectDocument(ProjectDocumentMap& table, AcApDocument* document,
                           IProjectEvent* events) {
    std::vector<CString> listing;
    for (const auto& [path, documents] : table)
        if (Lists(documents, document)) listing.push_back(path);
    for (const CString& path : listing) {
        const auto entry = table.find(path);
        if (entry == table.end()) continue;
        std::erase(entry->second, document);
        EraseIfClosed(table, entry, events);
    }
}

void RemoveProjectDocumentByName(ProjectDocumentMap& table, const CString& projectPath,
                                 const CString& fileName, IProjectEvent* events) {
    const auto entry = table.find(projectPath);
    if (entry == table.end()) return;
    std::vector<AcApDocument*>& documents = entry->second;
    const auto found = std::find_if(documents.begin(), documents.end(), [&](AcApDocument* each) {
        return fileName.CompareNoCase(each->fileName()) == 0;
    });
    if (found == documents.end()) return;
    documents.erase(found);
    EraseIfClosed(table, entry, events);
}

void PruneProjectDocuments(ProjectDocumentMap& table, CProjectHolder& project) {
    const auto entry = table.find(project.GetProjPath());
    if (entry == table.end()) return;
    std::erase_if(entry->second, [&project](const AcApDocument* document) {
        return !project.HaveDWG(document->fileName());
    });
    EraseIfClosed(table, entry, nullptr);
}

void RekeyProjectDocuments(ProjectDocumentMap& table, const CString& oldPath,
                           const CString& newPath) {
    auto entry = table.extract(oldPath);
    if (entry.empty()) return;
    table.erase(newPath);
    entry.key() = newPath;
    table.insert(std::move(entry));
}

bool FindDocumentProject(const ProjectDocumentMap& table, const AcApDocument* document,
                         CString& projectPath) {
    if (document == nullptr) return false;
    for (const auto& [path, documents] : table) {
        if (!Lists(documents, document)) continue;
        projectPath = path;
        return true;
    }
    return false;
}

bool FindDatabaseProject(const ProjectDocumentMap& table, const AcDbDatabase* database,
                         CString& projectPath, AcApDocument** document) {
    if (database == nullptr) return false;
    for (const auto& [path, documents] : table) {
        const auto found = std::find_if(
            documents.begin(), documents.end(),
            [database](const AcApDocument* each) { return each->database() == database; });
        if (found == documents.end()) continue;
        projectPath = path;
        if (document != nullptr) *document = *found;
        return true;
    }
    return false;
}

}  // namespace kest::project

#pragma once
// The open drawings of each project, by project path (compared exactly). An entry is never
// empty, and lists a document once; a document may sit under several projects, and looking
// one up takes the first of them in path order.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"

class AcApDocument;
class AcDbDatabase;

namespace kest::project {

class CProjectHolder;
class IProjectEvent;

struct CaseSensitiveOrder {
    bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
};

using ProjectDocumentMap = std::map<CString, std::vector<AcApDocument*>, CaseSensitiveOrder>;

void AddProjectDocument(ProjectDocumentMap& table, const CString& projectPath,
                        AcApDocument* document);
// Out of every entry that lists it; each entry left empty goes, told to the host as closed.
void RemoveProjectDocument(ProjectDocumentMap& table, AcApDocument* document,
                           IProjectEvent* events);
// The first document of the entry with that file name (ignoring case).
void RemoveProjectDocumentByName(ProjectDocumentMap& table, const CString& projectPath,
                                 const CString& fileName, IProjectEvent* events);
// Drops the documents the project no longer lists, without telling anyone.
void PruneProjectDocuments(ProjectDocumentMap& table, CProjectHolder& project);
// Moves the documents to the new path, over what it held.
void RekeyProjectDocuments(ProjectDocumentMap& table, const CString& oldPath,
                           const CString& newPath);
bool FindDocumentProject(const ProjectDocumentMap& table, const AcApDocument* document,
                         CString& projectPath);
// Also gives the document of the database found.
bool FindDatabaseProject(const ProjectDocumentMap& table, const AcDbDatabase* database,
                         CString& projectPath, AcApDocument** document = nullptr);

}  // namespace kest::project

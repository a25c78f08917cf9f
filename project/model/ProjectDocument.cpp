/*
 * Turns a project file's XML into a ProjectData record and back, recursing through the folder tree
 * in both directions. Reader and writer depend on one element order, because FindElem searches
 * forward from the current position: a new element belongs at the same place in both. The reader
 * also keeps the full text as the snapshot, which the holder's save parses again as the base of
 * its merge.
 */
#include "project/model/ProjectDocument.h"

#include "common/system/Guids.h"
#include "project/model/ProjectMessages.h"

namespace kest::project {

namespace {

// An absent stamp or field leaves the value empty, which GetFile later fills from the project's
// stamp.
void ReadFileStamp(CMarkup& xml, StampAttributes& stamp) {
    if (!xml.FindElem(L"stamp")) return;
    xml.IntoElem();
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        if (xml.FindElem(StampAttributes::Fields()[i].element)) stamp[i] = xml.GetData();
    xml.OutOfElem();
}

void ReadFolderContent(CMarkup& xml, TreeItem& folder) {
    // Files come before filters, as WriteFolderContent puts them: a filter standing ahead of the
    // last file would be passed over.
    while (xml.FindElem(L"file")) {
        ProjFile file(xml.GetAttrib(L"name"), xml.GetAttrib(L"path"), xml.GetAttrib(L"desc"));
        xml.IntoElem();
        ReadFileStamp(xml, file.stamp);
        xml.OutOfElem();
        folder.files.push_back(std::move(file));
    }
    while (xml.FindElem(L"filter")) {
        // The reference stays valid through the recursion, which appends to sub.folders and not to
        // the vector that holds sub.
        TreeItem& sub =
            folder.folders.emplace_back(xml.GetAttrib(L"name"), CString(), xml.GetAttrib(L"desc"));
        xml.IntoElem();
        ReadFolderContent(xml, sub);
        xml.OutOfElem();
    }
}

bool Missing(CString& error, const ProjectData& data, const wchar_t* tag) {
    error = FormatMessage(MsgProjectTagMissing, data.path) + L"<" + tag + L">.";
    return false;
}

void WriteFolderContent(CMarkup& xml, const TreeItem& folder) {
    for (const ProjFile& file : folder.files) {
        xml.AddElem(L"file");
        xml.SetAttrib(L"name", file.name);
        xml.SetAttrib(L"path", file.path);
        xml.SetAttrib(L"desc", file.description);
        if (file.stamp.IsEmpty()) continue;
        xml.IntoElem();
        xml.AddElem(L"stamp");
        xml.IntoElem();
        for (int i = 0; i < StampAttributes::kFieldCount; ++i)
            if (!file.stamp[i].IsEmpty())
                xml.AddElem(StampAttributes::Fields()[i].element, file.stamp[i]);
        xml.OutOfElem();
        xml.OutOfElem();
    }
    for (const TreeItem& sub : folder.folders) {
        xml.AddElem(L"filter");
        xml.SetAttrib(L"name", sub.name);
        xml.SetAttrib(L"desc", sub.description);
        xml.IntoElem();
        WriteFolderContent(xml, sub);
        xml.OutOfElem();
    }
}

}  // namespace

// The wrapping element supplies the single root a document needs, so empty text and several
// sibling elements both pass.
bool IsWellFormedContent(const CString& markup) {
    CMarkup probe;
    return probe.SetDoc(L"<add-data>" + markup + L"</add-data>");
}

bool ReadProjectDocument(CMarkup& xml, ProjectData& data, CString& error) {
    // Save hands over the object it has just written, whose position is no longer at the start.
    xml.ResetPos();
    if (!xml.FindElem(L"project")) return Missing(error, data, L"project");
    xml.IntoElem();
    // A file without this element gets a fresh GUID at each read, until a save writes one.
    data.ownershipGuid = xml.FindElem(L"ownershipGUID") ? cmnCommonFuncs::StrToGuid(xml.GetData())
                                                        : cmnCommonFuncs::generateGUIDStruct();
    if (!xml.FindElem(L"info")) return Missing(error, data, L"info");
    xml.IntoElem();
    if (!xml.FindElem(L"description")) return Missing(error, data, L"description");
    data.description = xml.GetData();
    // Its presence is required but its content is not read; the writer adds it empty, under this
    // exact spelling.
    if (!xml.FindElem(L"timeshtamp")) return Missing(error, data, L"timeshtamp");
    xml.OutOfElem();
    if (!xml.FindElem(L"stamp")) return Missing(error, data, L"stamp");
    xml.IntoElem();
    for (int i = 0; i < StampAttributes::kFieldCount; ++i) {
        // Unlike a file's stamp, the project's must have an element for each field, so the writer
        // adds the empty ones too.
        if (!xml.FindElem(StampAttributes::Fields()[i].element))
            return Missing(error, data, L"stamp");
        data.stamp[i] = xml.GetData();
    }
    xml.OutOfElem();
    if (!xml.FindElem(L"files")) return Missing(error, data, L"files");
    data.root.files.clear();
    data.root.folders.clear();
    xml.IntoElem();
    ReadFolderContent(xml, data.root);
    xml.OutOfElem();
    data.addData = xml.FindElem(L"add-data") ? xml.GetElemContent() : CString();
    data.onServer = xml.FindElem(L"on-server");
    data.snapshot = xml.GetDoc();
    // Moves count from the snapshot, so a new snapshot starts with none.
    data.moves.clear();
    return true;
}

bool WriteProjectDocument(const ProjectData& data, CMarkup& xml) {
    // Checked before the document is begun, since SetElemContent inserts the text as markup and
    // does not escape it.
    if (!IsWellFormedContent(data.addData)) return false;
    if (!xml.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")) return false;
    if (!xml.AddElem(L"project") || !xml.IntoElem()) return false;
    if (!xml.AddElem(L"ownershipGUID", cmnCommonFuncs::GuidToStr(data.ownershipGuid))) return false;
    if (!xml.AddElem(L"info") || !xml.IntoElem() ||
        !xml.AddElem(L"description", data.description) || !xml.AddElem(L"timeshtamp") ||
        !xml.OutOfElem())
        return false;
    if (!xml.AddElem(L"stamp") || !xml.IntoElem()) return false;
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        if (!xml.AddElem(StampAttributes::Fields()[i].element, data.stamp[i])) return false;
    xml.OutOfElem();
    if (!xml.AddElem(L"files") || !xml.IntoElem()) return false;
    WriteFolderContent(xml, data.root);
    xml.OutOfElem();
    if (!xml.AddElem(L"add-data") || !xml.SetElemContent(data.addData)) return false;
    if (data.onServer && !xml.AddElem(L"on-server")) return false;
    return xml.OutOfElem();
}

}  // namespace kest::project

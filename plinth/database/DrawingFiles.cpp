/*
 * Tells where a drawing's file is and what text an entity holds. For a database the owning
 * document's name comes first and the database's own is the fallback, while an object id leads
 * straight to the latter.
 */
#include "plinth/database/DrawingFiles.h"

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Open.h"
#include "platform/ed/DocManager.h"

namespace cmnAcadDB {

namespace {

std::wstring_view OwnFileName(const AcDbDatabase& database) {
    const ACHAR* name = nullptr;
    // Failure gives an empty view, because a view must not be built from a null pointer.
    if (database.getFilename(name) != Acad::eOk || name == nullptr) return {};
    return name;
}

}  // namespace

CString getFilePath(const AcDbDatabase* database) { return CString(FilePathView(database)); }

std::wstring_view FilePathView(const AcDbDatabase* database) {
    if (database == nullptr) return {};
    if (const AcApDocument* document = acDocManager->document(database))
        return document->fileName();
    return OwnFileName(*database);
}

CString getFilePath(const AcDbObjectId& id) {
    const AcDbDatabase* database = id.database();
    return database != nullptr ? CString(OwnFileName(*database)) : CString();
}

bool IsSaveCurrentFile() {
    const AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr) return false;
    // "Drawing1.dwg" gives -1 and so false; a name with a folder gives an index and so true.
    return CString(document->fileName()).FindOneOf(L"\\/") != -1;
}

bool GetTextContent(const AcDbObjectId& id, CString& text) {
    if (const AcDbObjectPointer<AcDbText> single(id, AcDb::kForRead);
        single.openStatus() == Acad::eOk) {
        // textString allocates a copy for the caller, freed once the CString has its own.
        ACHAR* copy = single->textString();
        text = copy;
        acutDelString(copy);
        return true;
    }
    const AcDbObjectPointer<AcDbMText> multiline(id, AcDb::kForRead);
    if (multiline.openStatus() != Acad::eOk) return false;
    text = multiline->text().c_str();
    return true;
}

}  // namespace cmnAcadDB

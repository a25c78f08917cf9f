/*
 * Finds a dimension style in the working drawing and, when it is missing, clones it from a drawing
 * file. GetDimStyle looks it up, calls CopyDimStyle only for a missing style, then looks again.
 * The lookup uses the working database while the copy goes to the current document's, so the
 * second lookup relies on both being the same drawing.
 */
#include "plinth/database/DimStyles.h"

#include <memory>

#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"

namespace cmnAcadDB {

namespace {

// The style's id in the working drawing: eOk, eKeyNotFound for a missing style, or why
// the table could not be read.
Acad::ErrorStatus FindDimStyle(const CString& styleName, AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbDimStyleTable> table(database->dimStyleTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    // A local id keeps the caller's unchanged when the lookup fails.
    AcDbObjectId found;
    if (table->getAt(styleName, found) != Acad::eOk) return Acad::eKeyNotFound;
    id = found;
    return Acad::eOk;
}

}  // namespace

bool CopyDimStyle(const CString& fileName, const CString& styleName) {
    // Built without default contents, as readDwgFile needs an empty database, and without a
    // document.
    auto source = std::make_unique<AcDbDatabase>(false, true);
    if (source->readDwgFile(fileName, AcDbDatabase::kForReadAndAllShare, false, nullptr) !=
        Acad::eOk) {
        acutPrintf(L"\nНевозможно прочитать файл:%s", fileName.GetString());
        return false;
    }
    AcDbObjectId styleId;
    {
        // The inner scope closes the table before the cloning below starts.
        AcDbObjectPointer<AcDbDimStyleTable> table(source->dimStyleTableId(), AcDb::kForWrite);
        if (table.openStatus() != Acad::eOk) return false;
        if (table->getAt(styleName, styleId) != Acad::eOk) {
            acutPrintf(L"\nНевозможно прочитать размерный стиль: %s", styleName.GetString());
            return false;
        }
    }
    AcApDocument* document = acDocManager->curDocument();
    AcDbDatabase* destination = document != nullptr ? document->database() : nullptr;
    AcDbObjectIdArray ids;
    ids.append(styleId);
    AcDbIdMapping mapping;
    if (destination == nullptr ||
        source->wblockCloneObjects(ids, destination->dimStyleTableId(), mapping, AcDb::kDrcReplace,
                                   false) != Acad::eOk) {
        AfxMessageBox(L"Ошибка при копировании размерных стилей.", MB_OK);
        return false;
    }
    return true;
}

bool GetDimStyle(AcDbObjectId& id, const CString& fileName, const CString& styleName) {
    // No style has an empty name, and a caller that names none keeps the current one: the
    // file need not be read to tell so.
    if (styleName.IsEmpty()) return false;
    const Acad::ErrorStatus found = FindDimStyle(styleName, id);
    // Failures other than a missing style end here, since copying would not cure them.
    if (found != Acad::eKeyNotFound) return found == Acad::eOk;
    // The second lookup is needed because the clone has its own id in this drawing; the source
    // database is gone once CopyDimStyle returns.
    return CopyDimStyle(fileName, styleName) && FindDimStyle(styleName, id) == Acad::eOk;
}

}  // namespace cmnAcadDB

/*
 * Keeps a diagram object's symbols as a run of block references that share one id array.
 * PlaceSymbols grows that array and writes it out under the object's id, and ReadSymbols gets it
 * back through the same key. EraseSymbols works from the array alone and does not touch the stored
 * list.
 */
#include "warmline/scheme/pattern/SymbolBlocks.h"

#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/SortentsTable.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/database/Erasing.h"
#include "warmline/scheme/pattern/HandleList.h"

namespace wl::scheme {

namespace {

const wchar_t kSymbolsApp[] = L"blockIDs";

// The open status is tested first, so a symbol that could not be opened is never dereferenced. The
// rotation follows the options, so the given angle is what stands.
bool Prepare(const AcDbObjectId& id, const CEntOptItem& options, double angle) {
    AcDbObjectPointer<AcDbBlockReference> symbol(id, AcDb::kForWrite);
    return symbol.openStatus() == Acad::eOk && options.ApplyOptions(symbol.object()) &&
           symbol->setRotation(angle) == Acad::eOk;
}

}  // namespace

bool EraseSymbols(AcDbObjectIdArray& ids) {
    const bool erased = cmnAcadDB::EraseEntitys(ids);
    // Emptied even after a failed erase, so a later call does not meet these ids again.
    ids.setLogicalLength(0);
    return erased;
}

bool PlaceSymbols(const CKestObject& object, const std::vector<kest::geometry::CPoint2d>& points,
                  const CEntOptItem& options, double angle, AcDbObjectIdArray& ids) {
    for (const kest::geometry::CPoint2d& point : points) {
        AcDbObjectId id;
        const bool inserted = cmnAcadDB::createBlockRef(
            object.GetTemplatePath(), object.BlockName(), AcGePoint3d(point.x, point.y, 0), id);
        // A reference left without its attributes is still the object's to erase.
        if (!id.isNull()) ids.append(id);
        if (!inserted || !Prepare(id, options, angle)) return false;
    }
    // Entries that ids held before the call are raised and stored along with the new ones.
    if (!ids.isEmpty()) acedDrawOrderInherit(AcDbObjectId::kNull, ids, AcGe::kDrawOrderTop);
    return StoreHandleList(object.getObjectId(), kSymbolsApp, ids);
}

void ReadSymbols(const CKestObject& object, AcDbObjectIdArray& ids) {
    ReadHandleList(object.getObjectId(), kSymbolsApp, ids);
}

}  // namespace wl::scheme

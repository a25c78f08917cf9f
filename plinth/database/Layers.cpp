#include "plinth/database/Layers.h"

#include <memory>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "plinth/common/NameChecks.h"
#include "plinth/database/LineTypes.h"

namespace cmnAcadDB {
namespace {

AcDbDatabase* Resolve(AcDbDatabase* database) {
    return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

CString ValidName(const wchar_t* name) {
    CString valid(name);
    cmnCommonFuncs::getValidLayerName(valid);
    return valid;
}

using NewLayer = std::unique_ptr<AcDbLayerTableRecord>;

// Adds the record to the table open for read; the record is deleted when it cannot be.
Acad::ErrorStatus AddLayer(AcDbLayerTable* table, NewLayer layer, AcDbObjectId& id) {
    if (const Acad::ErrorStatus es = table->upgradeOpen(); es != Acad::eOk) return es;
    const Acad::ErrorStatus es = platform::db::AddNewRecord(*table, std::move(layer), id);
    if (es != Acad::eOk) id.setNull();
    return es;
}

// The layer table of the database, open for read, the valid form of the name and the
// status of looking it up.
struct LayerLookup {
    AcDbObjectPointer<AcDbLayerTable> table;
    CString name;
    Acad::ErrorStatus found = Acad::eKeyNotFound;
};

Acad::ErrorStatus LookUp(const wchar_t* name, AcDbObjectId& id, AcDbDatabase* database,
                         LayerLookup& lookup) {
    id.setNull();
    database = Resolve(database);
    if (database == nullptr || name == nullptr) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = lookup.table.open(database->layerTableId(), AcDb::kForRead);
        es != Acad::eOk)
        return es;
    lookup.name = ValidName(name);
    lookup.found = lookup.table->getAt(lookup.name, id);
    if (lookup.found != Acad::eOk) id.setNull();
    return Acad::eOk;
}

AcDbObjectId FindLinetype(AcDbDatabase* database, const CString& name) {
    AcDbObjectPointer<AcDbLinetypeTable> table(database->linetypeTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table.openStatus() != Acad::eOk || table->getAt(name, id) != Acad::eOk) id.setNull();
    return id;
}

}  // namespace

Acad::ErrorStatus getObjectId(const AcDbHandle& handle, AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    return database->getAcDbObjectId(id, false, handle, 0);
}

Acad::ErrorStatus createLayer(const wchar_t* name, AcDbObjectId& id, AcDbDatabase* database,
                              bool plottable) {
    LayerLookup lookup;
    if (const Acad::ErrorStatus es = LookUp(name, id, database, lookup); es != Acad::eOk) return es;
    if (lookup.found == Acad::eOk) return Acad::eOk;
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    if (const Acad::ErrorStatus es = layer->setName(lookup.name); es != Acad::eOk) return es;
    layer->setIsPlottable(plottable);
    return AddLayer(lookup.table, std::move(layer), id);
}

Acad::ErrorStatus createLayer(AcDbObjectId& id, const wchar_t* name, CString linetype, int color,
                              AcDb::LineWeight weight, bool plottable, bool hidden, bool locked,
                              bool off, bool frozen, AcDbDatabase* database,
                              AcCmTransparency transparency) {
    LayerLookup lookup;
    if (const Acad::ErrorStatus es = LookUp(name, id, database, lookup); es != Acad::eOk) return es;
    if (lookup.found == Acad::eOk) return Acad::eOk;
    database = Resolve(database);
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    if (const Acad::ErrorStatus es = layer->setName(lookup.name); es != Acad::eOk) return es;
    AcDbObjectId linetypeId = FindLinetype(database, linetype);
    if (linetypeId.isNull() && !loadLineType(CAD_LINE_TYPES_FILE, linetype, linetypeId, database))
        return Acad::eUndefinedLineType;
    AcCmColor layerColor;
    layerColor.setColorIndex(static_cast<Adesk::UInt16>(color));
    layer->setLinetypeObjectId(linetypeId);
    layer->setColor(layerColor);
    layer->setIsPlottable(plottable);
    layer->setIsHidden(hidden);
    layer->setIsLocked(locked);
    layer->setIsFrozen(frozen);
    layer->setIsOff(off);
    layer->setLineWeight(weight);
    layer->setTransparency(transparency);
    return AddLayer(lookup.table, std::move(layer), id);
}

Acad::ErrorStatus checkLayer(const wchar_t* name, AcDbObjectId& id, AcDbDatabase* database) {
    LayerLookup lookup;
    if (const Acad::ErrorStatus es = LookUp(name, id, database, lookup); es != Acad::eOk) return es;
    return lookup.found;
}

Acad::ErrorStatus setEntityLayer(AcDbEntity* entity, CString name, bool plottable) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    AcDbObjectId layerId;
    if (const Acad::ErrorStatus es = createLayer(name, layerId, entity->database(), plottable);
        es != Acad::eOk)
        return es;
    entity->setLayer(layerId, false, false);
    return Acad::eOk;
}

}  // namespace cmnAcadDB

#include "options/records/EntOptItem.h"

#include "options/layers/LayerOptHolder.h"
#include "options/records/EntityRestore.h"
#include "platform/db/entities/EntityDefaults.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/NameChecks.h"
#include "plinth/database/LineTypes.h"

namespace {

// What a drawing refuses as one line type's name; the wildcards, which would load many, are
// among the forbidden characters.
bool IsValidLinetypeName(const CString& name) {
    return !name.IsEmpty() && name.GetLength() <= 255 &&
           !cmnCommonFuncs::hasForbiddenNameChar(name.str());
}

bool IsByName(const CString& linetype) {
    return linetype.CompareNoCase(L"ByLayer") == 0 || linetype.CompareNoCase(L"ByBlock") == 0;
}

AcDbObjectId FindInLinetypeTable(AcDbDatabase& database, const CString& name) {
    AcDbObjectId id;
    AcDbObjectPointer<AcDbLinetypeTable> table(database.linetypeTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk || table->getAt(name, id) != Acad::eOk) id.setNull();
    return id;
}

std::shared_ptr<CLayerOptConfig> Defaults(bool plottable) {
    auto config = std::make_shared<CLayerOptConfig>();
    config->plottable = plottable;
    return config;
}

// How a missing layer is made for a record that names no configuration: the defaults with the
// record's print flag. The name is given apart, so two shared configurations serve every record.
const std::shared_ptr<CLayerOptConfig>& DefaultLayerConfig(bool plottable) {
    static const std::shared_ptr<CLayerOptConfig> configs[] = {Defaults(false), Defaults(true)};
    return configs[plottable ? 1 : 0];
}

// The entity steps would leave the entity on that layer as it is.
bool HeldBy(const CEntOptItem& options, const AcDbEntity& entity, const AcDbObjectId& layerId,
            AcDbDatabase& database) {
    // A new entity has no layer yet: no look-ups.
    if (entity.layerId() != layerId) return false;
    if (entity.database() != nullptr && entity.database() != &database) return false;
    platform::db::EntityDefaults wanted = platform::db::DatabaseDefaults(database);
    wanted.layer = layerId;
    if (wanted.color.setColorIndex(options.color) != Acad::eOk) return false;
    wanted.lineWeight = static_cast<AcDb::LineWeight>(options.lineWeight);
    if (options.linetypeScale > 0.0) wanted.linetypeScale = options.linetypeScale;
    if (!options.linetype.IsEmpty() || !options.linetypeFile.IsEmpty()) {
        // A refused name is told and a missing line type loaded by the whole way.
        if (!IsValidLinetypeName(options.linetype) && !IsByName(options.linetype)) return false;
        wanted.linetype = options.FindLinetype(database);
        if (wanted.linetype.isNull()) return false;
    }
    return platform::db::HoldsDefaults(entity, wanted, database);
}

}  // namespace

void CEntOptItem::Clear() { *this = CEntOptItem(); }

CString CEntOptItem::ToString() const {
    options::FieldWriter writer;
    // The writer only reads the fields.
    const_cast<CEntOptItem*>(this)->VisitFields(writer);
    return writer.Result();
}

void CEntOptItem::FromString(const CString& text) {
    options::FieldReader reader(text);
    VisitFields(reader);
}

void CEntOptItem::VisitFields(options::FieldVisitor& fields) {
    fields(L"ent-layer", layer);
    fields(L"ent-layer-doprint", layerDoPrint);
    fields(L"ent-linetype", linetype);
    fields(L"ent-linetype-file", linetypeFile);
    fields(L"ent-linetype-scale", linetypeScale);
    fields(L"ent-color", color);
    fields(L"ent-line-weight", lineWeight);
}

AcDbDatabase* CEntOptItem::TargetDatabase(const AcDbEntity* entity, AcDbDatabase* database) {
    if (database != nullptr) return database;
    if (entity != nullptr && entity->database() != nullptr) return entity->database();
    return acdbHostApplicationServices()->workingDatabase();
}

bool CEntOptItem::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    return ApplyRestoring(entity, database, true,
                          [&](AcDbDatabase* target) { return ApplyEntityOptions(entity, target); });
}

bool CEntOptItem::ApplyRestoring(AcDbEntity* entity, AcDbDatabase* database, bool ofKind,
                                 const std::function<bool(AcDbDatabase*)>& steps) const {
    database = TargetDatabase(entity, database);
    if (entity == nullptr || !ofKind || database == nullptr || !entity->isWriteEnabled())
        return false;
    options::EntityRestore restore(entity);
    if (!steps(database)) return false;
    restore.Keep();
    return true;
}

bool CEntOptItem::ApplyEntityOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    AcDbObjectId layerId;
    if (FindOrCreateLayer(layerConfig ? layerConfig : DefaultLayerConfig(layerDoPrint), layerId,
                          *database) != Acad::eOk) {
        acutPrintf(L"\nНе удалось создать слой %s.", layer.GetString());
        return false;
    }
    // An entity drawn with these options and opened again is left unchanged.
    if (HeldBy(*this, *entity, layerId, *database)) return true;
    entity->setDatabaseDefaults(database);
    // A layer its configuration hides still takes the entities put on it.
    if (entity->setLayer(layerId, false, true) != Acad::eOk) return false;
    if (entity->setColorIndex(color, false) != Acad::eOk) return false;
    if (entity->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight), false) != Acad::eOk)
        return false;
    ApplyLinetype(entity, database);
    // Several shipped options hold a scale of 0, meaning none of their own: the entity keeps
    // the drawing's default rather than every such option refusing its entity.
    if (linetypeScale <= 0.0) return true;
    return entity->setLinetypeScale(linetypeScale, false) == Acad::eOk;
}

void CEntOptItem::ApplyLinetype(AcDbEntity* entity, AcDbDatabase* database) const {
    // Neither a name nor a file: the entity keeps its line type, as the grid's defaults ask.
    if (linetype.IsEmpty() && linetypeFile.IsEmpty()) return;
    // The two by-names are valid names as well, so only a refused name asks whether it is one.
    if (!IsValidLinetypeName(linetype) && !IsByName(linetype)) {
        acutPrintf(L"\nНе верное название типа линии %s", linetype.GetString());
        return;
    }
    // The drawing has it: one look-up, nothing loaded. A by-name is never loaded from a file.
    AcDbObjectId id = FindLinetype(*database);
    if (id.isNull() && !cmnAcadDB::loadLineType(IsByName(linetype) ? CString() : linetypeFile,
                                                linetype, id, database))
        return;
    entity->setLinetype(id, false);
}

Acad::ErrorStatus CEntOptItem::FindOrCreateLayer(const std::shared_ptr<CLayerOptConfig>& config,
                                                 AcDbObjectId& id, AcDbDatabase& database) const {
    id = m_keptLayer.Find(database, database.layerTableId(), layer);
    if (!id.isNull()) return Acad::eOk;
    const Acad::ErrorStatus es = CLayerOptHolder::CreateLayer(layer, config, id, &database);
    if (es == Acad::eOk) m_keptLayer.Keep(database, id);
    return es;
}

AcDbObjectId CEntOptItem::FindLinetype(AcDbDatabase& database) const {
    AcDbObjectId id = m_keptLinetype.Find(database, database.linetypeTableId(), linetype);
    if (!id.isNull()) return id;
    id = FindInLinetypeTable(database, linetype);
    m_keptLinetype.Keep(database, id);
    return id;
}

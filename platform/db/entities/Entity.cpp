/*
 * Keeps the properties that drawn objects share and carries them through setting, defaulting,
 * transforming, intersecting and filing. Setters given a name look it up in a database and hand
 * the id to the overload that checks and stores it. Operations such as transformBy and
 * intersectWith make the common checks, then leave the geometry to sub methods that a kind
 * overrides; the geometric ones return an error here. The dwg methods are a pair and must handle
 * the same fields in the same order.
 */
#include "platform/db/entities/Entity.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/EntityDefaults.h"
#include "platform/db/entities/HighlightColor.h"
#include "platform/db/entities/imp/EntityGroups.h"
#include "platform/db/entities/imp/PlacedExtents.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/Material.h"

using platform::db::SetField;
using platform::db::TableKind;

ACDB_DEFINE_ABSTRACT_CLASS(AcDbEntity, AcDbObject)

const AcDbFullSubentPath kNullSubent;

namespace {

// An entity outside any database falls back on the host's working one. That can be null as well,
// so the setters that take a name test the result.
AcDbDatabase* DatabaseFor(const AcDbEntity& entity) {
    return entity.database() != nullptr ? entity.database()
                                        : acdbHostApplicationServices()->workingDatabase();
}

// The id must be a record of `cls` in the entity's database.
Acad::ErrorStatus CheckRecord(const AcDbEntity& entity, const AcDbObjectId& id,
                              const AcRxClass* cls) {
    // The order matters: the stub and its object are reached only once null, invalid and erased
    // ids have been turned away.
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.isValid()) return Acad::eUnknownHandle;
    if (id.isErased()) return Acad::eWasErased;
    if (!id.stub()->object()->isKindOf(cls)) return Acad::eWrongObjectType;
    // There is nothing to compare for an entity not yet in a database, so the test is passed over
    // for it.
    if (entity.database() != nullptr && id.database() != entity.database())
        return Acad::eWrongDatabase;
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean) {
    return SetField(*this, m_color, color);
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, Adesk::Boolean) {
    // The index is tried on a local colour, so a refused one leaves m_color as it was.
    AcCmColor color;
    if (color.setColorIndex(index) != Acad::eOk) return Acad::eInvalidInput;
    return SetField(*this, m_color, color);
}

Acad::ErrorStatus AcDbEntity::setTransparency(const AcCmTransparency& transparency,
                                              Adesk::Boolean) {
    return SetField(*this, m_transparency, transparency);
}

// Only the id is kept; the name is found from it at each call.
AcString AcDbEntity::layer() const { return AcString(platform::db::RecordName(m_layer)); }

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents,
                                       bool allowHiddenLayer) {
    if (layerName == nullptr) return Acad::eInvalidInput;
    AcDbDatabase* database = DatabaseFor(*this);
    if (database == nullptr) return Acad::eNoDatabase;
    const AcDbObjectId id = platform::db::FindRecord(database, TableKind::kLayer, layerName);
    // Caught here so that an unknown name has an error of its own; passed on, the null id would
    // come back as eNullObjectId.
    if (id.isNull()) return Acad::eKeyNotFound;
    return setLayer(id, doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, Adesk::Boolean,
                                       bool allowHiddenLayer) {
    if (const Acad::ErrorStatus es = CheckRecord(*this, layerId, AcDbLayerTableRecord::desc());
        es != Acad::eOk)
        return es;
    // The cast needs no null test, as CheckRecord has just established the record's class.
    const auto* record = AcDbLayerTableRecord::cast(layerId.stub()->object());
    if (record->isHidden() && !allowHiddenLayer) return Acad::eInvalidLayer;
    return SetField(*this, m_layer, layerId);
}

AcString AcDbEntity::linetype() const { return AcString(platform::db::RecordName(m_linetype)); }

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* linetypeName, Adesk::Boolean doSubents) {
    if (linetypeName == nullptr) return Acad::eInvalidInput;
    AcDbDatabase* database = DatabaseFor(*this);
    if (database == nullptr) return Acad::eNoDatabase;
    const AcDbObjectId id = platform::db::FindRecord(database, TableKind::kLinetype, linetypeName);
    if (id.isNull()) return Acad::eKeyNotFound;
    return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean) {
    if (const Acad::ErrorStatus es =
            CheckRecord(*this, linetypeId, AcDbLinetypeTableRecord::desc());
        es != Acad::eOk)
        return es;
    return SetField(*this, m_linetype, linetypeId);
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, Adesk::Boolean) {
    if (scale <= 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_linetypeScale, scale);
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, Adesk::Boolean) {
    return SetField(*this, m_visibility, visibility);
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean) {
    return SetField(*this, m_lineWeight, weight);
}

AcString AcDbEntity::material() const {
    const std::wstring name(platform::db::MaterialName(materialId()));
    // An empty name reads as ByLayer, which is also what a null m_material means.
    return AcString(name.empty() ? L"ByLayer" : name.c_str());
}

// A null m_material is resolved anew at each call, to the ByLayer material of the entity's
// database or else of the working one. The result is not stored, so the member stays null.
AcDbObjectId AcDbEntity::materialId() const {
    if (!m_material.isNull()) return m_material;
    return platform::db::FindMaterial(DatabaseFor(*this), L"ByLayer");
}

Acad::ErrorStatus AcDbEntity::setMaterial(const ACHAR* materialName, Adesk::Boolean doSubents) {
    if (materialName == nullptr) return Acad::eInvalidInput;
    AcDbDatabase* database = DatabaseFor(*this);
    if (database == nullptr) return Acad::eNoDatabase;
    const AcDbObjectId id = platform::db::FindMaterial(database, materialName);
    if (id.isNull()) return Acad::eKeyNotFound;
    return setMaterial(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setMaterial(AcDbObjectId materialId, Adesk::Boolean) {
    if (const Acad::ErrorStatus es = CheckRecord(*this, materialId, AcDbMaterial::desc());
        es != Acad::eOk)
        return es;
    return SetField(*this, m_material, materialId);
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean) {
    if (other == nullptr) return Acad::eNullEntityPointer;
    // One write check covers the eight assignments below, which go straight to the members and not
    // through SetField. Both this and the database test come before the first of them, so a
    // refused call changes nothing.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // The layer, line type and material are ids that belong to one database. The test applies only
    // when both entities are in one; otherwise the ids are copied as they are.
    if (database() != nullptr && other->database() != nullptr && other->database() != database())
        return Acad::eWrongDatabase;
    m_color = other->m_color;
    m_layer = other->m_layer;
    m_linetype = other->m_linetype;
    m_linetypeScale = other->m_linetypeScale;
    m_visibility = other->m_visibility;
    m_lineWeight = other->m_lineWeight;
    m_material = other->m_material;
    m_transparency = other->m_transparency;
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(nullptr); }

// Overwrites what the entity had, unlike completeDatabaseDefaults. Visibility and transparency are
// not among the defaults and keep their values.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database) {
    if (database == nullptr) database = DatabaseFor(*this);
    // Without a database or write access the entity stays as it is, and as nothing is returned the
    // caller is not told.
    if (database == nullptr || assertWriteEnabled() != Acad::eOk) return;
    const platform::db::EntityDefaults defaults = platform::db::DatabaseDefaults(*database);
    m_layer = defaults.layer;
    m_linetype = defaults.linetype;
    m_color = defaults.color;
    m_lineWeight = defaults.lineWeight;
    m_linetypeScale = defaults.linetypeScale;
    // EntityDefaults carries no material, so ByLayer is looked up apart from it.
    m_material = platform::db::FindMaterial(database, L"ByLayer");
    // Called last, so that an override finds the shared properties already set.
    subSetDatabaseDefaults(database);
}

void AcDbEntity::subSetDatabaseDefaults(AcDbDatabase*) {}

// Fills only ids that are still null: an entity with a layer but no line type keeps the layer and
// takes the current line type. Colour, line weight and line-type scale have no unset state to test
// for, so they are left alone.
void AcDbEntity::completeDatabaseDefaults(AcDbDatabase* database) {
    if (database == nullptr || assertWriteEnabled() != Acad::eOk) return;
    if (m_layer.isNull()) m_layer = database->clayer();
    if (m_linetype.isNull()) m_linetype = database->celtype();
    if (m_material.isNull()) m_material = platform::db::FindMaterial(database, L"ByLayer");
    subCompleteDatabaseDefaults(database);
}

void AcDbEntity::subCompleteDatabaseDefaults(AcDbDatabase*) {}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& matrix) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    if (!platform::db::IsFinite(matrix)) return Acad::eInvalidInput;
    // The kind may refuse the matrix, so its geometry goes first: after a refusal the extended
    // data has not moved either, and the two stay in step.
    if (const Acad::ErrorStatus es = subTransformBy(matrix); es != Acad::eOk) return es;
    // World points in extended data belong to the entity's geometry.
    return xDataTransformBy(matrix);
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

// On success the caller owns the copy. On failure the copy is deleted and the pointer set to null,
// so there is nothing to free and no half-transformed entity to use by mistake.
Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& matrix,
                                                 AcDbEntity*& copy) const {
    copy = AcDbEntity::cast(clone());
    if (copy == nullptr) return Acad::eNotApplicable;
    const Acad::ErrorStatus es = copy->transformBy(matrix);
    if (es != Acad::eOk) {
        delete copy;
        copy = nullptr;
    }
    return es;
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const {
    return subGetGeomExtents(extents);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                            const AcGePlane& projPlane, AcGePoint3dArray& points,
                                            Adesk::GsMarker, Adesk::GsMarker) const {
    if (entity == nullptr) return Acad::eNullEntityPointer;
    // Only the direction of the plane is looked at, not its height, since the shadows are taken on
    // the world XY plane whatever the plane's origin.
    if (!projPlane.normal().isParallelTo(AcGeVector3d::kZAxis)) return Acad::eNotImplementedYet;
    std::vector<platform::db::ShadowPiece> mine;
    std::vector<platform::db::ShadowPiece> theirs;
    // If either kind has no shadow, its error ends the call before the points are touched.
    if (const Acad::ErrorStatus es = subGetPlanShadow(mine); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = entity->subGetPlanShadow(theirs); es != Acad::eOk) return es;
    // kExtendBoth sets both flags; an intersection type that extends neither operand leaves both
    // false, and the shadows meet only where they really run.
    const bool extendThis = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
    const bool extendArg = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
    platform::db::MeetShadows(mine, theirs, extendThis, extendArg, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                            Adesk::GsMarker otherGsMarker) const {
    return intersectWith(entity, intType, AcGePlane::kXYPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::subGetPlanShadow(std::vector<platform::db::ShadowPiece>&) const {
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&,
                                               AcDbIntArray&) const {
    return Acad::eNotApplicable;
}

// A kind that does not override this reports an error, so a caller cannot take an untouched box
// for real extents.
Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents&) const {
    return Acad::eInvalidExtents;
}

// Highlighting is a state of display and not drawing data: the flag is mutable, so a const entity
// can take it without a write check. The path and the second argument are not used; the entity is
// marked as a whole.
Acad::ErrorStatus AcDbEntity::highlight(const AcDbFullSubentPath&, bool) const {
    m_highlighted = true;
    platform::db::RecordHighlight(objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight(const AcDbFullSubentPath&, bool) const {
    m_highlighted = false;
    return Acad::eOk;
}

// An entity without a valid layer cannot be on a locked one, so it may be written. The layer is
// asked at each call, so locking it takes effect at once for the entities already on it.
Acad::ErrorStatus AcDbEntity::subCheckWritable() const {
    if (!m_layer.isValid()) return Acad::eOk;
    const auto* layer = AcDbLayerTableRecord::cast(m_layer.stub()->object());
    return layer != nullptr && layer->isLocked() ? Acad::eOnLockedLayer : Acad::eOk;
}

// The filer stores bare values in sequence, so a field added here needs its read at the same place
// in dwgInFields, or the values after it are misread.
Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    platform::db::WriteColor(filer, m_color);
    filer->writeHardPointerId(m_layer);
    filer->writeHardPointerId(m_linetype);
    filer->writeDouble(m_linetypeScale);
    filer->writeInt16(static_cast<Adesk::Int16>(m_visibility));
    filer->writeInt32(m_lineWeight);
    filer->writeUInt32(m_transparency.serializeOut());
    // A read entity that named no material is on ByLayer as much as a new one is.
    filer->writeHardPointerId(database() != nullptr ? materialId() : m_material);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    platform::db::ReadColor(filer, m_color);
    // The filer reads into hard pointer ids while the members are plain object ids, hence the
    // locals here and for the material.
    AcDbHardPointerId layer;
    AcDbHardPointerId linetype;
    filer->readHardPointerId(&layer);
    filer->readHardPointerId(&linetype);
    m_layer = layer;
    m_linetype = linetype;
    filer->readDouble(&m_linetypeScale);
    // The integer widths must match the writeInt16 and writeInt32 calls in dwgOutFields.
    platform::db::ReadEnum<Adesk::Int16>(filer, m_visibility);
    platform::db::ReadEnum<Adesk::Int32>(filer, m_lineWeight);
    // Starts at zero so that serializeIn gets a defined value even if the read leaves it
    // untouched.
    Adesk::UInt32 transparency = 0;
    filer->readUInt32(&transparency);
    m_transparency.serializeIn(transparency);
    AcDbHardPointerId material;
    filer->readHardPointerId(&material);
    m_material = material;
    // The single reads are not tested, so a failure shows only here, after members may already
    // have been assigned.
    return filer->filerStatus();
}

// The base object's groups go out before the entity's own, and dxfInFields takes them in the same
// order.
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    return platform::db::WriteEntityGroups(filer, *this);
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    return platform::db::ReadEntityGroups(filer, *this);
}

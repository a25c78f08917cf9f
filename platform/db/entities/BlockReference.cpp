/*
 * Places the entities of a block in the world and keeps the attributes that belong to the
 * placement. Position, normal, rotation and scale are stored apart: blockTransform multiplies them
 * into one matrix and takeTransform splits a matrix back into them, and extents, exploding and
 * transforming rest on this pair. Setting the block or reading it from a file is reported to the
 * database's reference index. DXF goes through ReferenceForm, a plain set of values that also
 * carries the grid of an AcDbMInsertBlock.
 */
#include "platform/db/entities/BlockReference.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/db/database/Database.h"
#include "platform/db/database/ReferenceIndex.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/MInsertBlock.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/entities/imp/PlacedExtents.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbBlockReference, AcDbEntity, L"INSERT")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;

// A product with the identity gives back, bit for bit, every entry that is finite and not a
// negative zero: the turn by nothing may be left out of such a matrix.
bool KeptByIdentity(const AcGeMatrix3d& matrix) {
    // Infinity times a zero of the identity gives NaN, and -0.0 plus 0.0 gives 0.0, so the product
    // would change such entries.
    for (const auto& row : matrix.entry)
        for (const double value : row)
            if (!std::isfinite(value) || (value == 0.0 && std::signbit(value))) return false;
    return true;
}

// The reference as the file has it: the block by name, the position in the coordinate system
// of the normal. Groups at their default are left out, as other writers leave them out.
struct ReferenceForm {
    Adesk::Int16 hasAttributes = 0;
    std::wstring blockName;
    AcGePoint3d position;
    // A group missing from the file leaves its default here, so each default has to agree with the
    // omission rule in kReferenceFields, as 1.0 does with kWhenOne.
    double xScale = 1.0;
    double yScale = 1.0;
    double zScale = 1.0;
    // Radians in memory; the kDegrees form in the table converts for the file.
    double rotation = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    // The grid of a reference repeated in columns and rows.
    Adesk::Int16 columns = 1;
    Adesk::Int16 rows = 1;
    double columnSpacing = 0.0;
    double rowSpacing = 0.0;
};

// Each row ties a group code to a member, with its conversion and the value at which it is left
// out. Writing and reading share the table, so a change here alters both.
constexpr platform::db::DxfField<ReferenceForm> kReferenceFields[] = {
    {AcDb::kDxfHasSubentities, &ReferenceForm::hasAttributes, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfBlockName, &ReferenceForm::blockName},
    {AcDb::kDxfXCoord, &ReferenceForm::position},
    {41, &ReferenceForm::xScale, DxfForm::kAsIs, DxfOmit::kWhenOne},
    {42, &ReferenceForm::yScale, DxfForm::kAsIs, DxfOmit::kWhenOne},
    {43, &ReferenceForm::zScale, DxfForm::kAsIs, DxfOmit::kWhenOne},
    {AcDb::kDxfAngle, &ReferenceForm::rotation, DxfForm::kDegrees, DxfOmit::kWhenZero},
    {AcDb::kDxfInt16, &ReferenceForm::columns, DxfForm::kAsIs, DxfOmit::kWhenOne},
    {71, &ReferenceForm::rows, DxfForm::kAsIs, DxfOmit::kWhenOne},
    {44, &ReferenceForm::columnSpacing, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {45, &ReferenceForm::rowSpacing, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfNormalX, &ReferenceForm::normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
};
// A single reference leaves the grid at its defaults, and so out.
constexpr platform::db::DxfSubclass<ReferenceForm> kReference[] = {
    {L"AcDbBlockReference", kReferenceFields}};
// The fields are the same as for a single reference; the subclass marker alone differs.
constexpr platform::db::DxfSubclass<ReferenceForm> kGrid[] = {
    {L"AcDbMInsertBlock", kReferenceFields}};

// Null for an invalid id, for a stub without an object and for an object of another class, so
// callers need just one test.
const AcDbBlockTableRecord* BlockOf(const AcDbObjectId& id) {
    if (!id.isValid() || !id.stub()->hasObject()) return nullptr;
    return AcDbBlockTableRecord::cast(id.stub()->object());
}

// The image of a block axis: columns 0, 1 and 2 are where the matrix sends the x, y and z unit
// vectors.
AcGeVector3d Column(const AcGeMatrix3d& matrix, unsigned int column) {
    return {matrix(0, column), matrix(1, column), matrix(2, column)};
}

}  // namespace

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord), m_position(position) {}

AcDbBlockReference::~AcDbBlockReference() = default;

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockId) {
    if (BlockOf(blockId) == nullptr) return Acad::eInvalidInput;
    // Outside a database there is nothing to compare with, so a block of any database is accepted
    // then.
    if (database() != nullptr && blockId.database() != database()) return Acad::eWrongDatabase;
    const Acad::ErrorStatus es = SetField(*this, m_block, blockId);
    noteBlockChanged();
    return es;
}

const std::wstring& AcDbBlockReference::missingBlockName() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    // The name read from the file may still be stored once the block is known; it is just not
    // reported.
    static const std::wstring kNone;
    return m_block.isNull() ? m_blockNameAsRead : kNone;
}

void AcDbBlockReference::noteBlockChanged() {
    if (AcDbDatabase* db = database())
        platform::db::DatabaseAccess::references(*db).noteChanged(objectId().stub());
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
    return platform::db::SetFinite(*this, m_position, position);
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    // A zero factor would give the block transform a zero column, which takeTransform refuses, so
    // the reference could no longer be transformed. Negative factors pass and mirror the block.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0) return Acad::eInvalidInput;
    return platform::db::SetFinite(*this, m_scale, scale);
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation) {
    return SetField(*this, m_rotation, rotation);
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_normal, normal.normal());
}

AcGePoint3d AcDbBlockReference::blockOrigin() const {
    const AcDbBlockTableRecord* block = BlockOf(m_block);
    // Without a block the origin counts as zero, so blockTransform and takeTransform still work
    // and agree with each other.
    return block != nullptr ? block->origin() : AcGePoint3d::kOrigin;
}

// The factors act from right to left: block origin to zero, scale, rotation about z, turn into the
// plane of the normal, position. With origin (1,0,0), scale 2, rotation 90 degrees, position
// (10,0,0) and the default normal, the block point (2,0,0) goes to (1,0,0), (2,0,0), (0,2,0) and
// at last (10,2,0).
AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    // The factors most references leave at the identity (a flat one, unscaled, of a block
    // drawn about its origin) are left out of the product, which they would not change: every
    // drawing's open measures every reference through here.
    AcGeMatrix3d transform = AcGeMatrix3d::translation(m_position.asVector());
    if (m_normal.x != 0.0 || m_normal.y != 0.0 || m_normal.z != 1.0)
        transform *= AcGeMatrix3d::planeToWorld(m_normal);
    // A zero rotation is skipped only where the product would change no bit. A position with a
    // coordinate of -0.0 still goes through it and comes out with 0.0, as the full product gives.
    if (m_rotation != 0.0 || !KeptByIdentity(transform))
        transform *= AcGeMatrix3d::rotation(m_rotation, AcGeVector3d::kZAxis);
    if (m_scale.sx != 1.0 || m_scale.sy != 1.0 || m_scale.sz != 1.0)
        transform *= AcGeMatrix3d::scaling(m_scale);
    if (const AcGePoint3d origin = blockOrigin();
        origin.x != 0.0 || origin.y != 0.0 || origin.z != 0.0)
        transform *= AcGeMatrix3d::translation(-origin.asVector());
    return transform;
}

// Works on the columns: their lengths become the scale factors, x cross y the normal, and the
// direction of x in the plane of that normal the rotation. The checks all come before the first
// assignment, which is what keeps a refused matrix from leaving a mixture of old and new values.
Acad::ErrorStatus AcDbBlockReference::takeTransform(const AcGeMatrix3d& transform) {
    const AcGeVector3d x = Column(transform, 0);
    const AcGeVector3d y = Column(transform, 1);
    const AcGeVector3d z = Column(transform, 2);
    AcGeVector3d normal = x.crossProduct(y);
    // The cross product is also zero when x and y are parallel and span no plane.
    if (x.isZeroLength() || y.isZeroLength() || z.isZeroLength() || normal.isZeroLength())
        return Acad::eInvalidInput;
    normal.normalize();
    // Three scale factors act along axes at right angles, so x, y and z must still be square to
    // one another; a sheared matrix has no such form.
    if (!x.isPerpendicularTo(y) || !z.isParallelTo(normal)) return Acad::eCannotScaleNonUniformly;
    m_normal = normal;
    // The x and y factors come out positive, and a mirroring is carried by the normal and the sign
    // of z. A mirroring in x has the columns (-1,0,0), (0,1,0), (0,0,1): the normal becomes
    // (0,0,-1) and the z factor -1.
    m_scale.set(x.length(), y.length(), z.dotProduct(normal) < 0 ? -z.length() : z.length());
    m_rotation = platform::db::OcsAngleOf(x, normal);
    // The image of the block's origin, not the translation column, because blockTransform takes
    // the origin off again. With origin (1,0,0) and a plain move by 5 along x, the position is
    // (6,0,0).
    m_position = transform * blockOrigin();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& transform) {
    // takeTransform assigns the members directly, so write access has to be checked before it is
    // called.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    return takeTransform(transform);
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& matrix) {
    // The new matrix stands on the left because it acts in the world, after the block has been
    // placed. If the result is refused, the attributes below are not moved either, and the two
    // stay together.
    if (const Acad::ErrorStatus es = takeTransform(matrix * blockTransform()); es != Acad::eOk)
        return es;
    // Attributes already stand in world coordinates, so they take the matrix itself and not the
    // block transform.
    return m_attributes.transformBy(matrix);
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    bool found = false;
    // A turned part's box turned with it would grow: the part is placed and measured, and
    // only one that cannot be (a picture outside its drawing) gives its box turned.
    auto add = [&](const AcDbEntity& entity, const AcGeMatrix3d* transform) {
        AcDbExtents box;
        // A null transform marks a part that is already in world coordinates, whose own box is
        // used as it is.
        if (transform == nullptr || !platform::db::PlacedExtents(entity, *transform, box)) {
            // A part without extents is passed over. If that leaves no part at all, found stays
            // false and the caller gets eInvalidExtents, not an empty box.
            if (entity.getGeomExtents(box) != Acad::eOk) return;
            if (transform != nullptr) box.transformBy(*transform);
        }
        extents.addExt(box);
        found = true;
    };
    if (const AcDbBlockTableRecord* block = BlockOf(m_block)) {
        const AcGeMatrix3d transform = blockTransform();
        for (const AcDbObjectId& id : block->entityIds()) {
            if (!id.isValid() || id.isErased()) continue;
            const auto* entity = AcDbEntity::cast(id.stub()->object());
            // Attribute definitions are passed over here because the reference's own attributes,
            // added after the loop, take their place.
            if (entity != nullptr && !entity->isKindOf(AcDbAttributeDefinition::desc()))
                add(*entity, &transform);
        }
    }
    m_attributes.forEach([&](const AcDbEntity& attribute) { add(attribute, nullptr); });
    return found ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
    AcDbObjectId ignored;
    return appendAttribute(ignored, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
    return m_attributes.append(*this, id, attribute);
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
    return m_attributes.iterator(*this);
}

Acad::ErrorStatus AcDbBlockReference::openAttribute(AcDbAttribute*& attribute, AcDbObjectId id,
                                                    AcDb::OpenMode mode, bool openErasedOne) {
    // Cleared first, so that a refused id does not leave an old pointer with the caller.
    attribute = nullptr;
    bool owned = false;
    // Ownership is settled by comparing ids before anything is opened, so an attribute of another
    // reference is refused even if its id is valid.
    for (const AcDbObjectId& own : m_attributes.ids()) owned = owned || own == id;
    if (!owned) return Acad::eInvalidInput;
    return acdbOpenObject(attribute, id, mode, openErasedOne);
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const {
    return platform::db::CopyBlockEntities(m_block, blockTransform(), entitySet);
}

Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                                       AcDbIntArray& osnapModes,
                                                       AcDbIntArray&) const {
    platform::db::AppendGrip(gripPoints, osnapModes, m_position, AcDb::kOsModeIns);
    // The static cast below relies on m_attributes holding nothing but AcDbAttribute objects, the
    // class it is constructed with.
    m_attributes.forEach([&](const AcDbEntity& attribute) {
        platform::db::AppendGrip(gripPoints, osnapModes,
                                 static_cast<const AcDbAttribute&>(attribute).position(),
                                 AcDb::kOsModeIns);
    });
    return Acad::eOk;
}

AcDbObject* AcDbBlockReference::clone() const {
    auto* copy = static_cast<AcDbBlockReference*>(AcDbEntity::clone());
    // The attributes are copied in a step of their own, and only when the base clone gave an
    // object to receive them.
    if (copy != nullptr) m_attributes.copyInto(copy->m_attributes);
    return copy;
}

void AcDbBlockReference::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    AcDbEntity::ownedObjects(owned);
    owned.insert(owned.end(), m_attributes.ids().begin(), m_attributes.ids().end());
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writeHardPointerId(m_block);
    // Written even when empty, because dwgInFields reads a string at this place without a
    // condition. The whole sequence of writes must match the reads there.
    filer->writeString(missingBlockName().c_str());
    filer->writePoint3d(m_position);
    filer->writeScale3d(m_scale);
    filer->writeDouble(m_rotation);
    filer->writeVector3d(m_normal);
    platform::db::WriteKeptGroups(filer, m_kept);
    m_attributes.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    AcDbHardPointerId block;
    filer->readHardPointerId(&block);
    m_block = block;
    AcString nameAsRead;
    filer->readString(nameAsRead);
    m_blockNameAsRead = nameAsRead.str();
    // The block was assigned without setBlockTableRecord, so the index has to be told here.
    noteBlockChanged();
    filer->readPoint3d(&m_position);
    filer->readScale3d(&m_scale);
    filer->readDouble(&m_rotation);
    filer->readVector3d(&m_normal);
    platform::db::ReadKeptGroups(filer, m_kept);
    m_attributes.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    // The values follow the order of ReferenceForm's members, so a member added there in the
    // middle would shift those after it. The grid members are not given and start at their
    // defaults.
    ReferenceForm form{m_attributes.anySaved() ? Adesk::Int16(1) : Adesk::Int16(0),
                       m_block.isNull() ? m_blockNameAsRead : platform::db::RecordName(m_block),
                       m_positionAsRead.written(m_position, m_normal),
                       m_scale.sx,
                       m_scale.sy,
                       m_scale.sz,
                       m_rotation,
                       m_normal};
    // The cast gives null for a single reference. The grid is filed from this class because both
    // kinds share one form.
    const auto* grid = AcDbMInsertBlock::cast(this);
    if (grid != nullptr) {
        form.columns = static_cast<Adesk::Int16>(grid->m_columns);
        form.rows = static_cast<Adesk::Int16>(grid->m_rows);
        form.columnSpacing = grid->m_columnSpacing;
        form.rowSpacing = grid->m_rowSpacing;
    }
    return platform::db::WriteSubclasses(filer, form, grid != nullptr ? kGrid : kReference, m_kept);
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    auto* grid = AcDbMInsertBlock::cast(this);
    const platform::db::DxfSubclassList<ReferenceForm> subclasses =
        grid != nullptr ? kGrid : kReference;
    // Without the expected marker the function ends here, and this class's members keep the values
    // they had.
    if (!filer->atSubclassData(subclasses.front().marker)) return filer->filerStatus();
    ReferenceForm form;
    // isA compares the exact class, so the last argument is false for a class derived from either
    // of the two.
    const Acad::ErrorStatus es = platform::db::ReadSubclasses(
        filer, form, subclasses, m_kept, isA() == desc() || isA() == AcDbMInsertBlock::desc());
    if (grid != nullptr) {
        // Counts below 1 are raised to 1 before the cast to unsigned, where -1 would turn into
        // 65535.
        grid->m_columns = static_cast<Adesk::UInt16>(std::max<Adesk::Int16>(form.columns, 1));
        grid->m_rows = static_cast<Adesk::UInt16>(std::max<Adesk::Int16>(form.rows, 1));
        grid->m_columnSpacing = form.columnSpacing;
        grid->m_rowSpacing = form.rowSpacing;
    }
    // The block may not have been read yet, as one block can hold references of others, so m_block
    // is handed over to be filled in later.
    if (!form.blockName.empty())
        platform::db::ResolveNameLater(filer, platform::db::TableKind::kBlock, form.blockName,
                                       m_block);
    // Moved only now, because the name is still needed for the call above.
    m_blockNameAsRead = std::move(form.blockName);
    // A name resolved later is read when the index next answers.
    noteBlockChanged();
    m_scale.set(form.xScale, form.yScale, form.zScale);
    m_rotation = form.rotation;
    m_normal = form.normal;
    // The normal has to be set first: the file gives the position in the coordinate system that
    // the normal defines.
    m_position = m_positionAsRead.read(form.position, m_normal);
    return es;
}

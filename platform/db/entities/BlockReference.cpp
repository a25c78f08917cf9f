#include "platform/db/entities/BlockReference.h"

#include <cmath>
#include <numbers>

#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/database/Database.h"
#include "platform/db/dxf/DxfGroupReader.h"
#include "platform/db/dxf/FilerHelpers.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/dxf/SetField.h"
#include "platform/db/objects/Stub.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbBlockReference, AcDbEntity, L"INSERT")

namespace {

constexpr auto kXScale = static_cast<AcDb::DxfCode>(41);
constexpr auto kYScale = static_cast<AcDb::DxfCode>(42);
constexpr auto kZScale = static_cast<AcDb::DxfCode>(43);

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

const AcDbBlockTableRecord* BlockOf(const AcDbObjectId& id) {
    if (!id.isValid() || !id.stub()->hasObject()) return nullptr;
    return AcDbBlockTableRecord::cast(id.stub()->object());
}

AcGeVector3d Column(const AcGeMatrix3d& matrix, unsigned int column) {
    return {matrix(0, column), matrix(1, column), matrix(2, column)};
}

}  // namespace

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord), m_position(position) {}

AcDbBlockReference::~AcDbBlockReference() = default;

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockId) {
    if (BlockOf(blockId) == nullptr) return Acad::eInvalidInput;
    if (database() != nullptr && blockId.database() != database()) return Acad::eWrongDatabase;
    return SetField(*this, m_block, blockId);
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
    return SetField(*this, m_position, position);
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_scale, scale);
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
    return block != nullptr ? block->origin() : AcGePoint3d::kOrigin;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    return AcGeMatrix3d::translation(m_position.asVector()) * AcGeMatrix3d::planeToWorld(m_normal) *
           AcGeMatrix3d::rotation(m_rotation, AcGeVector3d::kZAxis) *
           AcGeMatrix3d::scaling(m_scale) * AcGeMatrix3d::translation(-blockOrigin().asVector());
}

Acad::ErrorStatus AcDbBlockReference::takeTransform(const AcGeMatrix3d& transform) {
    const AcGeVector3d x = Column(transform, 0);
    const AcGeVector3d y = Column(transform, 1);
    const AcGeVector3d z = Column(transform, 2);
    AcGeVector3d normal = x.crossProduct(y);
    if (x.isZeroLength() || y.isZeroLength() || z.isZeroLength() || normal.isZeroLength())
        return Acad::eInvalidInput;
    normal.normalize();
    if (!x.isPerpendicularTo(y) || !z.isParallelTo(normal)) return Acad::eCannotScaleNonUniformly;
    m_normal = normal;
    m_scale.set(x.length(), y.length(), z.dotProduct(normal) < 0 ? -z.length() : z.length());
    m_rotation = platform::db::OcsAngleOf(x, normal);
    m_position = transform * blockOrigin();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& transform) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    return takeTransform(transform);
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& matrix) {
    if (const Acad::ErrorStatus es = takeTransform(matrix * blockTransform()); es != Acad::eOk)
        return es;
    return m_attributes.transformBy(matrix);
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    bool found = false;
    auto add = [&](const AcDbEntity& entity, const AcGeMatrix3d* transform) {
        AcDbExtents box;
        if (entity.getGeomExtents(box) != Acad::eOk) return;
        if (transform != nullptr) box.transformBy(*transform);
        extents.addExt(box);
        found = true;
    };
    if (const AcDbBlockTableRecord* block = BlockOf(m_block)) {
        const AcGeMatrix3d transform = blockTransform();
        for (const AcDbObjectId& id : block->entityIds()) {
            if (!id.isValid() || id.isErased()) continue;
            const auto* entity = AcDbEntity::cast(id.stub()->object());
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
    attribute = nullptr;
    bool owned = false;
    for (const AcDbObjectId& own : m_attributes.ids()) owned = owned || own == id;
    if (!owned) return Acad::eInvalidInput;
    return acdbOpenObject(attribute, id, mode, openErasedOne);
}

Acad::ErrorStatus AcDbBlockReference::explode(AcDbVoidPtrArray& entitySet) const {
    const AcDbBlockTableRecord* block = BlockOf(m_block);
    if (block == nullptr) return Acad::eInvalidInput;
    const AcGeMatrix3d transform = blockTransform();
    std::vector<AcDbEntity*> made;
    for (const AcDbObjectId& id : block->entityIds()) {
        if (!id.isValid() || id.isErased()) continue;
        const auto* entity = AcDbEntity::cast(id.stub()->object());
        AcDbEntity* copy = nullptr;
        const Acad::ErrorStatus es =
            entity != nullptr ? entity->getTransformedCopy(transform, copy) : Acad::eNotApplicable;
        if (es != Acad::eOk) {
            for (AcDbEntity* done : made) delete done;
            return es;
        }
        made.push_back(copy);
    }
    for (AcDbEntity* entity : made) entitySet.append(entity);
    return Acad::eOk;
}

AcDbObject* AcDbBlockReference::clone() const {
    auto* copy = static_cast<AcDbBlockReference*>(AcDbEntity::clone());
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
    filer->writePoint3d(m_position);
    filer->writeScale3d(m_scale);
    filer->writeDouble(m_rotation);
    filer->writeVector3d(m_normal);
    m_attributes.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    AcDbHardPointerId block;
    filer->readHardPointerId(&block);
    m_block = block;
    filer->readPoint3d(&m_position);
    filer->readScale3d(&m_scale);
    filer->readDouble(&m_rotation);
    filer->readVector3d(&m_normal);
    m_attributes.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbBlockReference");
    if (m_attributes.anySaved()) filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    filer->writeString(AcDb::kDxfBlockName, platform::db::RecordName(m_block).c_str());
    filer->writePoint3d(AcDb::kDxfXCoord, platform::db::WcsToOcs(m_position, m_normal));
    // Groups at their default are left out, as other writers leave them out.
    if (m_scale.sx != 1.0) filer->writeDouble(kXScale, m_scale.sx);
    if (m_scale.sy != 1.0) filer->writeDouble(kYScale, m_scale.sy);
    if (m_scale.sz != 1.0) filer->writeDouble(kZScale, m_scale.sz);
    if (m_rotation != 0.0) filer->writeDouble(AcDb::kDxfAngle, Degrees(m_rotation));
    if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    if (!filer->atSubclassData(L"AcDbBlockReference")) return filer->filerStatus();
    AcGePoint3d position;
    const Acad::ErrorStatus es = platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case AcDb::kDxfBlockName:
                platform::db::ResolveNameLater(filer, platform::db::TableKind::kBlock,
                                               item.resval.rstring, m_block);
                break;
            case AcDb::kDxfXCoord:
                position = platform::db::PointOf(item);
                break;
            case kXScale:
                m_scale.sx = item.resval.rreal;
                break;
            case kYScale:
                m_scale.sy = item.resval.rreal;
                break;
            case kZScale:
                m_scale.sz = item.resval.rreal;
                break;
            case AcDb::kDxfAngle:
                m_rotation = Radians(item.resval.rreal);
                break;
            case AcDb::kDxfNormalX:
                m_normal = platform::db::VectorOf(item).normal();
                break;
            default:
                break;
        }
    });
    m_position = platform::db::OcsToWcs(position, m_normal);
    return es;
}

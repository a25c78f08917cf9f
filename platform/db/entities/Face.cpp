/*
 * Keeps a face as four corners and a bit mask of hidden edges. Two tables of member pointers drive
 * most of the work: kFields describes the DXF groups for both writing and reading, and kCorners
 * serves indexed access, extents and dwg filing. The plan shadow is built from the edges of the
 * outline, for intersectWith in the base class to use.
 */
#include "platform/db/entities/Face.h"

#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/objects/SetField.h"

ACDB_DEFINE_CLASS(AcDbFace, AcDbEntity, L"3DFACE")

namespace {

using platform::db::FaceFields;

// The mask is left out when zero, so a face whose edges all show writes no group for it.
constexpr platform::db::DxfField<FaceFields> kFields[] = {
    {10, &FaceFields::corner0},
    {11, &FaceFields::corner1},
    {12, &FaceFields::corner2},
    {13, &FaceFields::corner3},
    {AcDb::kDxfInt16, &FaceFields::invisibleEdges, platform::db::DxfForm::kAsIs,
     platform::db::DxfOmit::kWhenZero},
};

// The position in the table is the vertex index and also the order of the corners in the dwg data,
// so it must not change.
constexpr AcGePoint3d FaceFields::*kCorners[] = {&FaceFields::corner0, &FaceFields::corner1,
                                                 &FaceFields::corner2, &FaceFields::corner3};

}  // namespace

AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                   const AcGePoint3d& pt3)
    : m_fields{pt0, pt1, pt2, pt3, 0} {}

// Null for an index of 4 or more, which the vertex methods turn into eInvalidIndex.
AcGePoint3d* AcDbFace::corner(Adesk::UInt16 index) {
    return index < 4 ? &(m_fields.*kCorners[index]) : nullptr;
}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
    // The cast only lets a const method share corner; nothing is written through the pointer.
    const AcGePoint3d* at = const_cast<AcDbFace*>(this)->corner(index);
    if (at == nullptr) return Acad::eInvalidIndex;
    point = *at;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
    AcGePoint3d* at = corner(index);
    if (at == nullptr) return Acad::eInvalidIndex;
    return platform::db::SetField(*this, *at, point);
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
    if (index >= 4) return Acad::eInvalidIndex;
    // A set bit hides its edge: with a mask of 5, binary 0101, edges 0 and 2 are hidden and 1 and
    // 3 visible.
    visible = (m_fields.invisibleEdges & (1 << index)) == 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subTransformBy(const AcGeMatrix3d& matrix) {
    // The index stays below 4, so corner cannot return null here. A face is nothing but points, so
    // no matrix has to be refused.
    for (Adesk::UInt16 i = 0; i < 4; ++i) corner(i)->transformBy(matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subGetGeomExtents(AcDbExtents& extents) const {
    // Starts from fresh extents so that what the caller passed in does not count.
    extents = AcDbExtents();
    for (const auto member : kCorners) extents.addPoint(m_fields.*member);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    for (const auto member : kCorners) filer->writePoint3d(m_fields.*member);
    filer->writeInt16(m_fields.invisibleEdges);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    for (const auto member : kCorners) filer->readPoint3d(&(m_fields.*member));
    filer->readInt16(&m_fields.invisibleEdges);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    return platform::db::WriteSubclassFields(filer, L"AcDbFace", m_fields, kFields);
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    return platform::db::ReadSubclassFields(filer, L"AcDbFace", m_fields, kFields);
}

Acad::ErrorStatus AcDbFace::subGetPlanShadow(std::vector<platform::db::ShadowPiece>& pieces) const {
    const AcGePoint3d corners[] = {m_fields.corner0, m_fields.corner1, m_fields.corner2,
                                   m_fields.corner3};
    for (int edge = 0; edge < 4; ++edge) {
        const AcGePoint3d& from = corners[edge];
        // The remainder closes the outline: edge 3 runs from corner 3 back to corner 0.
        const AcGePoint3d& to = corners[(edge + 1) % 4];
        // A three-cornered face repeats its third corner.
        if (from.x == to.x && from.y == to.y && from.z == to.z) continue;
        // The segment itself is flat, so the heights of its two ends are kept beside it. Hidden
        // edges are included, as the mask is not consulted.
        platform::db::ShadowPiece& piece = pieces.emplace_back(platform::db::ShadowPiece{
            platform::db::PlanSegment(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), 0.0),
            from.z, to.z});
        // The sides of a closed outline: extending them runs none on.
        piece.extendsStart = false;
        piece.extendsEnd = false;
    }
    return Acad::eOk;
}

#pragma once
// The 3D face: three or four corners in world coordinates, each edge visible or not.

#include "platform/db/entities/Entity.h"

namespace platform::db {

struct FaceFields {
    AcGePoint3d corner0;
    AcGePoint3d corner1;
    AcGePoint3d corner2;
    // Equal to the third corner on a three-cornered face.
    AcGePoint3d corner3;
    Adesk::Int16 invisibleEdges = 0;
};

}  // namespace platform::db

class AcDbFace : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbFace);

public:
    AcDbFace() = default;
    AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
             const AcGePoint3d& pt3);

    Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const;
    Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point);
    Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // Its edges, as the CAD program meets and picks a face: its inside is no part of it.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;

private:
    AcGePoint3d* corner(Adesk::UInt16 index);

    platform::db::FaceFields m_fields;
};

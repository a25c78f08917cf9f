#pragma once
// The 3D polyline: straight segments through vertices that are entities of their own,
// owned by the polyline, in world coordinates. Its parameter is the vertex index plus the
// fraction of the segment; erased vertices are passed over.

#include <vector>

#include "platform/db/entities/Curve.h"
#include "platform/db/entities/ObjectIterator.h"
#include "platform/db/entities/PolylineVertex.h"
#include "platform/db/entities/imp/Subentities.h"

class AcDb3dPolyline : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);

public:
    AcDb3dPolyline() = default;
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed = false);

    AcDb::Poly3dType polyType() const { return m_type; }
    // The polyline must be open for write and the vertex new. In a database the vertex
    // joins it and stays open for write; otherwise the polyline keeps it.
    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex);
    // A walk over the vertices that the caller deletes.
    AcDbObjectIterator* vertexIterator() const;

    bool isClosed() const override { return m_closed; }
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        bool extend = false) const override;

    AcDbObject* clone() const override;
    platform::db::Subentities* subentities() override { return &m_vertices; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Lines, one for each segment of some length; the vertices.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;
    void ownedObjects(std::vector<AcDbObjectId>& owned) const override;

private:
    // The positions of the vertices that are not erased, the first repeated at the end of
    // a closed polyline.
    std::vector<AcGePoint3d> path() const;

    platform::db::Subentities m_vertices{AcDb3dPolylineVertex::desc(),
                                         platform::db::Subentities::SequenceEnd::kAlways};
    AcDb::Poly3dType m_type = AcDb::k3dSimplePoly;
    bool m_closed = false;
};

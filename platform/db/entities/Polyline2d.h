#pragma once
// The old-style 2D polyline: vertices that are entities of their own, owned by the
// polyline, in the coordinate system of its normal at its elevation, with widths and bulges.

#include <vector>

#include "platform/db/entities/Curve.h"
#include "platform/db/entities/ObjectIterator.h"
#include "platform/db/entities/PolylineVertex.h"
#include "platform/db/entities/imp/Subentities.h"

namespace platform::db {

// What the polyline itself holds, as the file stands it.
struct Polyline2dFields {
    Adesk::Int16 flags = 0;
    // Only the height counts: the elevation.
    AcGePoint3d elevationPoint;
    double defaultStartWidth = 0.0;
    double defaultEndWidth = 0.0;
    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    Adesk::Int16 curveType = 0;
};

}  // namespace platform::db

class AcDb2dPolyline : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDb2dPolyline);

public:
    AcDb2dPolyline() = default;

    // The polyline must be open for write and the vertex new.
    Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex);
    // A walk over the vertices that the caller deletes.
    AcDbObjectIterator* vertexIterator() const;

    bool isClosed() const override { return (m_fields.flags & 1) != 0; }
    double elevation() const { return m_fields.elevationPoint.z; }
    AcGeVector3d normal() const { return m_fields.normal; }
    double thickness() const { return m_fields.thickness; }
    double defaultStartWidth() const { return m_fields.defaultStartWidth; }
    double defaultEndWidth() const { return m_fields.defaultEndWidth; }
    // The vertex's position in world coordinates.
    AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;

    AcDbObject* clone() const override;
    platform::db::Subentities* subentities() override { return &m_vertices; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Lines and arcs, one for each segment of some length; the vertices.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // Only for a polyline whose plane is level.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;
    void ownedObjects(std::vector<AcDbObjectId>& owned) const override;

private:
    // The vertices in order, a closed polyline's first again at its end: each starts the
    // segment its bulge bends.
    std::vector<const AcDb2dVertex*> segmentCorners() const;

    platform::db::Subentities m_vertices{AcDb2dVertex::desc(),
                                         platform::db::Subentities::SequenceEnd::kAlways};
    platform::db::Polyline2dFields m_fields;
};

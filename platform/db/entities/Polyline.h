#pragma once
// The lightweight polyline: vertices in the plane of a normal at an elevation, each with
// a bulge for the segment that follows and a start and end width. Its parameter is the
// vertex index plus the fraction of the segment.

#include <vector>

#include "platform/db/entities/Curve.h"
#include "platform/db/entities/imp/PlanSegment.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/ge/Point2d.h"

class AcDbPolyline : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

public:
    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    AcDbPolyline() = default;
    explicit AcDbPolyline(unsigned int reserved) { m_vertices.reserve(reserved); }

    unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }
    // Vertex accessors take an index below numVerts (addVertexAt also numVerts itself);
    // eInvalidIndex otherwise. A negative width means 0.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    // The vertex in world coordinates.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // Keeps the first `numVerts` vertices when `reuse`, none otherwise.
    Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);
    SegType segType(unsigned int index) const;
    // The segment in the polyline's own plane; eInvalidIndex past the last segment,
    // eInvalidInput for a segment of the other kind.
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& line) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;

    bool isClosed() const override { return m_closed; }
    Acad::ErrorStatus setClosed(bool closed);
    bool hasPlinegen() const { return m_plinegen; }
    Acad::ErrorStatus setPlinegen(bool plinegen);
    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    double thickness() const { return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // eNotApplicable unless every width is the same.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);
    bool hasBulges() const;
    bool hasWidth() const;
    bool isOnlyLines() const { return !hasBulges(); }

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        bool extend = false) const override;
    Acad::ErrorStatus getArea(double& area) const override;
    // At a vertex, the derivative of the segment that starts there (the last one's at the end).
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    using AcDbCurve::getFirstDeriv;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Lines and arcs, one for each segment of some length; the vertices.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // Scaling must be uniform: eCannotScaleNonUniformly otherwise.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // Only for a polyline whose plane is level.
    Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const override;

private:
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
        // The vertex's identifier in files that give one; 0 where none is given.
        Adesk::Int32 identifier = 0;
    };
    unsigned int numSegments() const;
    platform::db::PlanSegment segment(unsigned int index) const;
    AcGePoint3d toWorld(const AcGePoint2d& point) const;
    AcGePoint2d toPlan(const AcGePoint3d& point) const;
    Acad::ErrorStatus changeVertex(unsigned int index, Vertex*& vertex);
    // The marker and the groups of the polyline's own subclass.
    void writeOwnGroups(AcDbDxfFiler* filer) const;

    std::vector<Vertex> m_vertices;
    bool m_closed = false;
    bool m_plinegen = false;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    platform::db::KeptGroups m_kept;
};

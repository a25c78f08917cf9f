#pragma once
// The geometry library's way into the CAD: diagnostic text and drawings, and the CAD
// kernel's answers to the arc, plane and transformation questions the library does not
// compute itself. Drawings are built outside the drawing and kept pending until `Flush`
// adds them to model space in the order they were drawn; what is never flushed is thrown
// away with the object.

#include <memory>
#include <vector>

#include "geometry/core/CadInterface.h"
#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"
#include "plinth/styles/DrawingBoundId.h"

namespace kest {

class CCADInterfaceImpl : public ICadInterface {
public:
    CCADInterfaceImpl();
    ~CCADInterfaceImpl() override;
    CCADInterfaceImpl(const CCADInterfaceImpl&) = delete;
    CCADInterfaceImpl& operator=(const CCADInterfaceImpl&) = delete;

    // Printed as given, never taken as a format.
    void Print(const wchar_t* text) override;
    void SetLayer(const wchar_t* layer) override;
    void SetColor(int colour) override;

    bool DrawPoint(const CPoint2d& point, const wchar_t* layer, int colour) override;
    bool DrawPoint(const CPoint2d& point) override;
    bool DrawSegment(const geometry::CLineSegment2d& segment, const wchar_t* layer,
                     int colour) override;
    bool DrawSegment(const CPoint2d& start, const CPoint2d& end) override;
    bool DrawSegment(const geometry::CLineSegment2d& segment) override;
    bool DrawVector(const CPoint2d& point, const CVector2d& vector, const wchar_t* layer,
                    int colour) override;
    bool DrawVector(const CPoint2d& point, const CVector2d& vector) override;
    bool DrawLine(const geometry::CLinearEntity2d& line, const wchar_t* layer, int colour) override;
    bool DrawLine(const CPoint2d& first, const CPoint2d& second) override;
    bool DrawLine(const CPoint2d& point, const CVector2d& direction) override;
    bool DrawLine(const geometry::CLinearEntity2d& line) override;
    bool DrawRay(const geometry::CLinearEntity2d& ray, const wchar_t* layer, int colour) override;
    // From the first point towards the second.
    bool DrawRay(const CPoint2d& first, const CPoint2d& second) override;
    bool DrawRay(const CPoint2d& point, const CVector2d& direction) override;
    bool DrawRay(const geometry::CLinearEntity2d& ray) override;
    bool DrawPolyline(const geometry::CPolyline& polyline, const wchar_t* layer,
                      int colour) override;
    bool DrawPolyline(const std::vector<CPoint2d>& points) override;
    bool DrawPolyline(const geometry::CPolyline& polyline) override;
    bool DrawPolyline3d(const geometry::CPolyline3d& polyline, const wchar_t* layer,
                        int colour) override;
    bool DrawPolyline3d(const geometry::CPolyline3d& polyline) override;
    bool DrawSegmentLine(const geometry::CSegmentLine2d& line, const wchar_t* layer,
                         int colour) override;
    bool DrawSegmentLine(const std::vector<CPoint2d>& points) override;
    bool DrawSegmentLine(const geometry::CSegmentLine2d& line) override;
    // Drawn where the arc runs, whatever its reference vector and running direction.
    bool DrawArc(const geometry::CCircArc2d& arc, const wchar_t* layer, int colour) override;
    bool DrawArc(const geometry::CCircArc2d& arc) override;
    // False, nothing drawn, for collinear or coincident points.
    bool DrawCircleThrough(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d& p3) override;
    bool DrawCircleThrough(const CPoint2d& first, const CPoint2d& second) override;
    bool DrawCircle(const CPoint2d& centre, double radius) override;
    bool DrawExtents(const geometry::CExtents& extents) override;
    // Closed outlines: every side is drawn.
    bool DrawRectangle(const CPoint2d& first, const CPoint2d& second) override;
    bool DrawTriangle(const CPoint2d& a, const CPoint2d& b, const CPoint2d& c) override;
    // Adds the pending entities to model space, the first drawn first. At an entity model
    // space refuses, that entity is deleted and the ones after it stay pending. Entities
    // drawn while another drawing was the working one go on the layer of the same name in
    // this one.
    bool Flush() override;
    bool SendCommand(const wchar_t* command) override;

    bool IntersectArc3PWithLine(const CPoint3d& start, const CPoint3d& middle, const CPoint3d& end,
                                const geometry::CLineSegment3d& line, int& count,
                                std::vector<CPoint3d>& points) override;
    bool IntersectArcWithSegment(const geometry::CCircArc3d& arc,
                                 const geometry::CLineSegment3d& segment, int& count,
                                 std::vector<CPoint3d>& points) override;
    bool IntersectArcWithArc(const geometry::CCircArc3d& first, const geometry::CCircArc3d& second,
                             int& count, std::vector<CPoint3d>& points) override;
    bool AlignCoordSys(CMatrix3d& matrix, const CPoint3d& fromOrigin, const CVector3d& fromXAxis,
                       const CVector3d& fromYAxis, const CVector3d& fromZAxis,
                       const CPoint3d& toOrigin, const CVector3d& toXAxis, const CVector3d& toYAxis,
                       const CVector3d& toZAxis) override;
    bool TransformArc3d(CPoint3d* centre, CVector3d* normal, CVector3d* refVec, double* radius,
                        double* startAngle, double* endAngle, const CMatrix3d& matrix) override;
    bool ArcBy3Points(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end,
                      CPoint3d* centre, CVector3d* normal, CVector3d* refVec, double* radius,
                      double* startAngle, double* endAngle) override;
    bool IsPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                  const CVector3d& refVec, const double& radius,
                                  const double& startAngle, const double& endAngle,
                                  const CPoint2d& point) override;
    bool GetPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                   const CVector3d& refVec, const double& radius,
                                   const double& startAngle, const double& endAngle,
                                   const CPoint2d& point, CPoint2d& onProjection) override;
    bool GetArcProjectionLength(const CPoint3d& centre, const CVector3d& normal,
                                const CVector3d& refVec, const double& radius,
                                const double& startAngle, const double& endAngle,
                                double& length) override;
    bool IntersectPlanes(const CPoint3d& firstPoint, const CVector3d& firstNormal,
                         const CPoint3d& secondPoint, const CVector3d& secondNormal,
                         CPoint3d& linePoint, CVector3d& lineDirection) override;
    bool TransformArc2d(CPoint2d* centre, double* radius, double* startAngle, double* endAngle,
                        CVector2d* refVec, bool* isClockWise, const CMatrix2d& matrix) override;
    bool IntersectPlaneWithArc3P(const CPoint3d& planePoint, const CVector3d& planeNormal,
                                 const CPoint3d& start, const CPoint3d& middle, const CPoint3d& end,
                                 std::vector<CPoint3d>& points) override;
    // No smoothing is offered: the output is the input unchanged and the answer false.
    bool SmoothLineMethod0(const std::vector<CPoint2d>& points, double first, double second,
                           double third, std::vector<CPoint2d>& smoothed) override;
    bool SmoothLineMethod1(const std::vector<CPoint2d>& points, double first, double second,
                           std::vector<CPoint2d>& smoothed) override;

private:
    // Puts the entity on the layer with the colour and keeps it pending; false, entity
    // deleted, when either cannot be set.
    bool Keep(std::unique_ptr<AcDbEntity> entity, const wchar_t* layer, int colour);
    bool KeepSegment(const CPoint2d& start, const CPoint2d& end, const wchar_t* layer, int colour);
    bool KeepOutline(const std::vector<CPoint2d>& points, bool closed, const wchar_t* layer,
                     int colour);

    // An entity waiting for Flush, with the layer it was put on.
    struct Pending {
        std::unique_ptr<AcDbEntity> entity;
        CString layerName;
        cmnAcadDraw::DrawingBoundId layer;
    };
    // Makes sure the entity's layer is one of the working drawing.
    static bool Restamp(Pending& pending);

    CString m_layer;
    int m_colour;
    double m_markerSize;
    double m_arrowSize;
    std::vector<Pending> m_pending;
};

}  // namespace kest

#pragma once
// The hook through which the geometry library asks the CAD for what it does not compute
// itself. A host installs one implementation and keeps ownership of it; every delegating
// operation fetches the hook at call time and has its own answer for when none is installed.

#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {
class CCircArc2d;
class CCircArc3d;
class CExtents;
class CLinearEntity2d;
class CLineSegment2d;
class CLineSegment3d;
class CPolyline;
class CPolyline3d;
class CSegmentLine2d;
}  // namespace kest::geometry

namespace kest {

class ICadInterface {
public:
    using CPoint2d = geometry::CPoint2d;
    using CPoint3d = geometry::CPoint3d;
    using CVector2d = geometry::CVector2d;
    using CVector3d = geometry::CVector3d;
    using CMatrix2d = geometry::CMatrix2d;
    using CMatrix3d = geometry::CMatrix3d;

    ICadInterface() = default;
    ICadInterface(const ICadInterface&) = default;
    ICadInterface& operator=(const ICadInterface&) = default;
    virtual ~ICadInterface() = default;

    // Diagnostics: texts and throw-away drawings for whoever debugs geometry in the CAD.
    // Nothing in the libraries calls them, so an implementation overrides only what it offers;
    // the defaults draw nothing and answer false. The full forms take a layer name and a
    // colour index; the short forms use the implementation's current layer and colour.
    virtual void Print(const wchar_t* /*text*/) {}
    virtual void SetLayer(const wchar_t* /*layer*/) {}
    virtual void SetColor(int /*colour*/) {}
    virtual bool DrawPoint(const CPoint2d&, const wchar_t* /*layer*/, int /*colour*/) {
        return false;
    }
    virtual bool DrawPoint(const CPoint2d&) { return false; }
    virtual bool DrawSegment(const geometry::CLineSegment2d&, const wchar_t*, int) { return false; }
    virtual bool DrawSegment(const CPoint2d&, const CPoint2d&) { return false; }
    virtual bool DrawSegment(const geometry::CLineSegment2d&) { return false; }
    virtual bool DrawVector(const CPoint2d&, const CVector2d&, const wchar_t*, int) {
        return false;
    }
    virtual bool DrawVector(const CPoint2d&, const CVector2d&) { return false; }
    virtual bool DrawLine(const geometry::CLinearEntity2d&, const wchar_t*, int) { return false; }
    virtual bool DrawLine(const CPoint2d&, const CPoint2d&) { return false; }
    virtual bool DrawLine(const CPoint2d&, const CVector2d&) { return false; }
    virtual bool DrawLine(const geometry::CLinearEntity2d&) { return false; }
    virtual bool DrawRay(const geometry::CLinearEntity2d&, const wchar_t*, int) { return false; }
    virtual bool DrawRay(const CPoint2d&, const CPoint2d&) { return false; }
    virtual bool DrawRay(const CPoint2d&, const CVector2d&) { return false; }
    virtual bool DrawRay(const geometry::CLinearEntity2d&) { return false; }
    virtual bool DrawPolyline(const geometry::CPolyline&, const wchar_t*, int) { return false; }
    virtual bool DrawPolyline(const std::vector<CPoint2d>&) { return false; }
    virtual bool DrawPolyline(const geometry::CPolyline&) { return false; }
    virtual bool DrawPolyline3d(const geometry::CPolyline3d&, const wchar_t*, int) { return false; }
    virtual bool DrawPolyline3d(const geometry::CPolyline3d&) { return false; }
    virtual bool DrawSegmentLine(const geometry::CSegmentLine2d&, const wchar_t*, int) {
        return false;
    }
    virtual bool DrawSegmentLine(const std::vector<CPoint2d>&) { return false; }
    virtual bool DrawSegmentLine(const geometry::CSegmentLine2d&) { return false; }
    virtual bool DrawArc(const geometry::CCircArc2d&, const wchar_t*, int) { return false; }
    virtual bool DrawArc(const geometry::CCircArc2d&) { return false; }
    virtual bool DrawCircleThrough(const CPoint2d&, const CPoint2d&, const CPoint2d&) {
        return false;
    }
    virtual bool DrawCircleThrough(const CPoint2d&, const CPoint2d&) { return false; }
    virtual bool DrawCircle(const CPoint2d& /*centre*/, double /*radius*/) { return false; }
    virtual bool DrawExtents(const geometry::CExtents&) { return false; }
    virtual bool DrawRectangle(const CPoint2d&, const CPoint2d&) { return false; }
    virtual bool DrawTriangle(const CPoint2d&, const CPoint2d&, const CPoint2d&) { return false; }
    virtual bool Flush() { return false; }
    virtual bool SendCommand(const wchar_t* /*command*/) { return false; }

    // Services. The intersections answer true with `count` set to the number of points (0 to
    // 2) listed at the front of `points`, which is empty on entry; false when they fail.
    virtual bool IntersectArc3PWithLine(const CPoint3d& start, const CPoint3d& middle,
                                        const CPoint3d& end, const geometry::CLineSegment3d& line,
                                        int& count, std::vector<CPoint3d>& points) = 0;
    virtual bool IntersectArcWithSegment(const geometry::CCircArc3d& arc,
                                         const geometry::CLineSegment3d& segment, int& count,
                                         std::vector<CPoint3d>& points) = 0;
    virtual bool IntersectArcWithArc(const geometry::CCircArc3d& first,
                                     const geometry::CCircArc3d& second, int& count,
                                     std::vector<CPoint3d>& points) = 0;
    // Fills `matrix` with the transformation carrying the source system onto the target one.
    virtual bool AlignCoordSys(CMatrix3d& matrix, const CPoint3d& fromOrigin,
                               const CVector3d& fromXAxis, const CVector3d& fromYAxis,
                               const CVector3d& fromZAxis, const CPoint3d& toOrigin,
                               const CVector3d& toXAxis, const CVector3d& toYAxis,
                               const CVector3d& toZAxis) = 0;
    // Updates the arc's fields in place to describe the transformed arc.
    virtual bool TransformArc3d(CPoint3d* centre, CVector3d* normal, CVector3d* refVec,
                                double* radius, double* startAngle, double* endAngle,
                                const CMatrix3d& matrix) = 0;
    // Fills the fields of the arc from `start` through `onArc` to `end`.
    virtual bool ArcBy3Points(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end,
                              CPoint3d* centre, CVector3d* normal, CVector3d* refVec,
                              double* radius, double* startAngle, double* endAngle) = 0;
    // Plan-projection queries of the arc given by its fields.
    virtual bool IsPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                          const CVector3d& refVec, const double& radius,
                                          const double& startAngle, const double& endAngle,
                                          const CPoint2d& point) = 0;
    virtual bool GetPointOnArcProjectionXY(const CPoint3d& centre, const CVector3d& normal,
                                           const CVector3d& refVec, const double& radius,
                                           const double& startAngle, const double& endAngle,
                                           const CPoint2d& point, CPoint2d& onProjection) = 0;
    virtual bool GetArcProjectionLength(const CPoint3d& centre, const CVector3d& normal,
                                        const CVector3d& refVec, const double& radius,
                                        const double& startAngle, const double& endAngle,
                                        double& length) = 0;
    // True with a point and the direction of the common line when the planes meet.
    virtual bool IntersectPlanes(const CPoint3d& firstPoint, const CVector3d& firstNormal,
                                 const CPoint3d& secondPoint, const CVector3d& secondNormal,
                                 CPoint3d& linePoint, CVector3d& lineDirection) = 0;
    // Updates the 2D arc's fields in place to describe the transformed arc.
    virtual bool TransformArc2d(CPoint2d* centre, double* radius, double* startAngle,
                                double* endAngle, CVector2d* refVec, bool* isClockWise,
                                const CMatrix2d& matrix) = 0;
    // Appends the crossings of the arc through the three points with the plane.
    virtual bool IntersectPlaneWithArc3P(const CPoint3d& planePoint, const CVector3d& planeNormal,
                                         const CPoint3d& start, const CPoint3d& middle,
                                         const CPoint3d& end, std::vector<CPoint3d>& points) = 0;
    // Smoothing of a plan polyline; what the parameters mean is the implementation's.
    virtual bool SmoothLineMethod0(const std::vector<CPoint2d>& points, double first, double second,
                                   double third, std::vector<CPoint2d>& smoothed) = 0;
    virtual bool SmoothLineMethod1(const std::vector<CPoint2d>& points, double first, double second,
                                   std::vector<CPoint2d>& smoothed) = 0;
};

// Installs the hook (null withdraws it); the earlier one is neither told nor deleted.
void SetCADInterface(ICadInterface* cad);
ICadInterface* GetCADInterface();

}  // namespace kest

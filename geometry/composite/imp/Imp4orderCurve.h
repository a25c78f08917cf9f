#pragma once
// The data of a CFourOrderCurve: the point list holds the start and the end point; the
// vertices follow from them, the radius, the angle and the concave flag.

#include "geometry/core/Point3d.h"
#include "geometry/curves/imp/ImpCurve3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

class CImp4orderCurve : public CImpCurve3d {
public:
    CImp4orderCurve();

    const CPoint3d& start() const { return points()[0]; }
    const CPoint3d& finish() const { return points()[1]; }
    // Stores the values and recomputes the vertices.
    void set(const CPoint3d& start, const CPoint3d& finish, double radius, double angle,
             bool concave);
    // Takes the vertices as given; the ends become their first and last vertex.
    void setVertices(const CSegmentLine3d& vertices, double radius, double angle, bool concave);
    void assignCurve(const CImp4orderCurve& other);

    double radius = -1.0;
    double angle = 0.0;
    bool concave = true;
    CSegmentLine3d vertices;
    // The vertices were given (a cut piece), not computed: transforms move them as they are,
    // since recomputing from the ends would give another shape.
    bool givenVertices = false;

    // Not answered for this kind: both throw.
    bool isKindOf(KeGe::EntityId kind) const override;
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    // The ends move and the vertices are recomputed from them, or moved with them when they
    // were given.
    void transformBy(const CMatrix3d& m) override;
    void translateBy(const CVector3d& v) override;
    void rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) override;
    void mirror(const CPlane& plane) override;
    // Radius and angle stay as they are.
    void scaleBy(double factor, const CPoint3d& centre) override;
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    using CImpCurve3d::isOn;
    std::unique_ptr<CEntity3dImpl> copy() const override;

    // The distance along the vertices at the point, -1 when it is not on them.
    double distanceTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpCurve3d::distanceTo;
    CPoint3d closestPointTo(const CPoint3d& point, const CTol& tol) const override;
    using CImpCurve3d::closestPointTo;
    double length() const override;
    using CImpCurve3d::length;
    bool hasStartPoint(CPoint3d& point) const override;
    bool hasEndPoint(CPoint3d& point) const override;
    CPoint3d evalPoint(const CPoint2d& param) const override;
    // Parameter 0 is the start, 1 the end, in proportion to the length.
    CPoint3d evalPoint(double param) const override;
    using CImpCurve3d::evalPoint;
    // The vertices, in place of what the list held; the count is not used.
    void getSamplePoints(int count, std::vector<CPoint3d>& points) const override;
    using CImpCurve3d::getSamplePoints;
    bool IsPointOnProjectionXY(const CPoint2d& point) const override;
    bool GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const override;
    bool GetDistOnProjectionXY(const CPoint3d& point, double& distance) const override;
    double GetProjectionLength() const override;
    bool GetPointByDist(double distance, CPoint3d& point) const override;

private:
    void rebuild();
    template <class Move>
    void moveBy(Move move);
};

}  // namespace kest::geometry

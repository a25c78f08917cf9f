#pragma once
// The 3D line of straight segments: an ordered list of 3D vertices. Segment k runs from
// vertex k to vertex k + 1; vertex k has parameter k and a point at the fraction f of segment
// k the parameter k + f. Every length and distance is a 3D one. Walks take the first segment,
// in line order, that qualifies; a segment holds a point when the 3D IsPointOnLine with the
// equal-point value accepts it. Nothing is cached.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Point2d.h"
#include "geometry/Point3d.h"
#include "geometry/Tol.h"
#include "geometry/Vector3d.h"

namespace kest::geometry {

class CSegmentLine3d {
public:
    CSegmentLine3d();
    explicit CSegmentLine3d(const std::vector<CPoint3d>& points);
    CSegmentLine3d(const CSegmentLine3d& other);
    CSegmentLine3d& operator=(const CSegmentLine3d& other);
    ~CSegmentLine3d();

    const std::vector<CPoint3d>& GetPoints() const;
    // Appends the vertices; what the list holds stays in front.
    void GetPoints(std::vector<CPoint3d>& points) const;
    std::uint32_t GetVertexCount() const;
    bool IsEmpty() const;
    bool GetPointAt(std::uint32_t index, CPoint3d& point) const;
    bool GetStartPoint(CPoint3d& point) const;
    bool GetEndPoint(CPoint3d& point) const;
    bool GetMinMaxZ(double& minZ, double& maxZ) const;
    // A vertex nearer than the equal-point value.
    bool HasVertex(const CPoint3d& point, const CTol& tol) const;
    // Two neighbouring vertices nearer than the equal-point value.
    bool HasCoincidentVertex(const CTol& tol) const;

    double GetLength() const;
    // 0, whatever the line holds.
    bool GetStartParam(double& param) const;
    bool GetEndParam(double& param) const;
    bool GetDistAtParam(double param, double& dist) const;
    // False at and beyond the end.
    bool GetParamAtDist(double dist, double& param) const;
    bool GetDistAtPoint(const CPoint3d& point, double& dist, const CTol& tol) const;
    // A point at a run of coincident vertices gets the parameter of the first of them.
    bool GetParamAtPoint(const CPoint3d& point, double& param, const CTol& tol) const;
    // A distance up to the global tolerance past a segment's end still counts for it; a
    // negative distance gives a point on the extension before the start.
    bool GetPointAtDist(double dist, CPoint3d& point) const;
    bool GetPointAtParam(double param, CPoint3d& point) const;

    bool IsOn(const CPoint3d& point, const CTol& tol) const;
    // In plan: the projection of a segment holds the plan point.
    bool IsOn(const CPoint2d& point, const CTol& tol) const;
    bool GetSegmentIndexByPoint(const CPoint3d& point, std::int32_t& index, const CTol& tol) const;
    // The vector of the first segment that holds the point, not normalised.
    bool GetFirstDeriv(const CPoint3d& point, CVector3d& deriv, const CTol& tol) const;
    // The same with the global tolerance; the X axis when no segment holds the point.
    CVector3d direction(const CPoint3d& point) const;
    // The nearest point of the line; the first of equally near candidates wins. The flag is
    // not used.
    bool GetClosestPointTo(const CPoint3d& point, CPoint3d& closest, bool extend) const;
    // The height of the line above a plan point; vertical segments are passed over.
    bool GetMarkOnLine(const CPoint2d& point, double& height, const CTol& tol) const;
    // The height at a plan distance from the start; vertical segments are passed over.
    bool GetMarkOnLine(double dist, double& height, const CTol& tol) const;
    // A degenerate segment counts as a self-intersection; direct neighbours are not compared.
    bool HasSelfIntersection(const CTol& tol) const;

    void Append(const std::vector<CPoint3d>& points);
    void Append(const CSegmentLine3d& other);
    void Append(const CPoint3d& point);
    void Clear();
    // The first point, the vertices strictly between the two points' parameters and the second
    // point, in place of what `out` held; true when that piece has a length. False, with `out`
    // untouched, when either point is not on the line.
    bool CutByPoints(const CPoint3d& first, const CPoint3d& second, CSegmentLine3d& out,
                     const CTol& tol) const;

private:
    std::unique_ptr<std::vector<CPoint3d>> m_points;
};

}  // namespace kest::geometry

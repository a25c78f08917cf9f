#pragma once
// The 3D line of straight segments: an ordered list of 3D vertices. Segment k runs from
// vertex k to vertex k + 1; vertex k has parameter k and a point at the fraction f of segment
// k the parameter k + f. Every length and distance is a 3D one. Walks take the first segment,
// in line order, that qualifies; a segment holds a point when the 3D IsPointOnLine with the
// equal-point value accepts it. The running lengths are derived on the first query after an
// edit.

#include <cstdint>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/polyline2d/imp/TrackedVertices.h"

namespace kest::geometry {

class CPlane;
class ILineServices;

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
    bool SetPointAt(std::uint32_t index, const CPoint3d& point);
    // Index n appends; false for a larger index.
    bool InsertVertexAt(std::uint32_t index, const CPoint3d& point);
    bool RemoveVertexAt(std::uint32_t index);
    // Puts the point into the first segment that holds it under the global tolerance; a point
    // equal to one of that segment's ends is not inserted again.
    bool InsertPoint(const CPoint3d& point);
    void Reverse();
    // Of each run of equal neighbours the first stays. False, line unchanged, for fewer than
    // two vertices and when only one vertex would stay.
    bool RemoveDuplicate(const CTol& tol);
    // Removes the duplicates, then every inner vertex that lies on the segment between its
    // neighbours as they stood before.
    bool Simplify(const CTol& tol);

    // The pieces before and after the point. A point at either end (by parameter) gives two
    // whole copies; a point at an inner vertex ends `before` and starts `after` once each.
    bool CutByPoint(const CPoint3d& point, CSegmentLine3d& before, CSegmentLine3d& after,
                    const CTol& tol) const;
    // The same at the line's own height above the plan point, found on the first segment whose
    // plan holds it.
    bool CutByPoint(const CPoint2d& point, CSegmentLine3d& before, CSegmentLine3d& after,
                    const CTol& tol) const;
    // The pieces of the whole line, cut wherever its plan passes the point (see the two-point
    // form); `pieces` is emptied first.
    bool CutByPoint(const CPoint2d& point, std::vector<CSegmentLine3d>& pieces,
                    const CTol& tol) const;
    // The first point, the vertices strictly between the two points' parameters and the second
    // point, in place of what `out` held; true when that piece has a length. False, with `out`
    // untouched, when either point is not on the line.
    bool CutByPoints(const CPoint3d& first, const CPoint3d& second, CSegmentLine3d& out,
                     const CTol& tol) const;
    // The pieces of the whole line, cut wherever its plan passes either point, at the line's
    // heights; `pieces` is emptied first. A point at an inner vertex cuts there once; the
    // line's own ends are never cuts. Both points at one place give a piece between them that
    // has no length.
    bool CutByPoints(const CPoint2d& first, const CPoint2d& second,
                     std::vector<CSegmentLine3d>& pieces, const CTol& tol) const;

    // Appends the meeting points of the segments, each once; true when `points` holds any.
    bool IntersectWith(const CSegmentLine3d& other, std::vector<CPoint3d>& points,
                       const CTol& tol) const;
    // The crossings with the plane, and both ends of a segment lying in it, in line order with
    // repeats next to each other dropped, in place of what `points` held. Always with the
    // global tolerance: the given one is not used.
    bool IntersectWith(const CPlane& plane, std::vector<CPoint3d>& points, const CTol& tol) const;
    // Appends, each once, the points of this line above the plan crossings with the line;
    // segments that are vertical within the tolerance give none.
    bool IntersectEx(const ILineServices& line, std::vector<CPoint3d>& points,
                     const CTol& tol) const;

    // The vertex count and x, y, z per vertex, little-endian, then a tag that tells the file
    // from other line files of the same record size (see SegmentLine3dFile.cpp). False when
    // the file cannot be written in full; an existing file is then left as it was.
    bool StoreTo(const char* fileName) const;
    // Appends the vertices of a file in that form, or in the older form without the tag. False,
    // line unchanged, for a file that cannot be read or whose content its count does not
    // describe exactly.
    bool LoadFrom(const char* fileName);

private:
    // The running lengths follow every edit.
    TrackedVertices<CPoint3d> m_points;
};

// Sorts the lines by their ends in plan: one end at a and none at b goes to `atA`, one end at b
// and none at a to `atB`, one end at each to `between`; any other line to none. The lists are
// emptied first and point into `lines`.
void GetSegmentLine3dGroup(const std::vector<CSegmentLine3d>& lines, const CPoint2d& a,
                           const CPoint2d& b, std::vector<const CSegmentLine3d*>& atA,
                           std::vector<const CSegmentLine3d*>& between,
                           std::vector<const CSegmentLine3d*>& atB);

}  // namespace kest::geometry

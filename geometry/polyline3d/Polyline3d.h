#pragma once
// The 3D line as a route in plan and its profile: a plan line (a segment line or a polyline
// with bulges, a private copy) and an ordered list of distance marks, each a distance along
// the plan line and the height there. Between two marks the line follows the plan line and
// its height is linear in plan distance. Marks keep the order in which they were given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/core/DistMark.h"
#include "geometry/core/KeGe.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Dist3d.h"

namespace kest::geometry {

class CPlane;
class CSegmentLine3d;
class ILineServices;
struct CImpPolyline3d;

class CPolyline3d {
public:
    // Which removed marks a simplification keeps again: those right or left of the chord
    // between the kept marks around them; any value but 0 and 1 acts as kKeepLeft.
    enum SimplifyMode : std::int32_t { kPlain = 0, kKeepRight = 1, kKeepLeft = 2 };

    // No plan line and no marks.
    CPolyline3d();
    explicit CPolyline3d(const ILineServices& line);
    // A mark for each point whose plan position lies on the line; the others are skipped.
    CPolyline3d(const ILineServices& line, const CSegmentLine3d& points);
    CPolyline3d(const CPolyline3d& other);
    CPolyline3d& operator=(const CPolyline3d& other);
    ~CPolyline3d();

    // Null when there is none; the polyline keeps ownership.
    const ILineServices* GetPoly() const;
    const std::vector<DistMark>& GetDistMarkVec() const;
    // No plan line or no mark.
    bool IsEmpty() const;
    std::uint32_t GetPointsCount() const;
    bool GetPointAt(std::size_t index, DistMark& mark) const;

    // A copy of the line in place of the plan line; false, with nothing changed, when a mark
    // does not lie on the new line.
    bool SetPoly(const ILineServices& line, const CTol& tol);
    // Plan line and marks together; false, with nothing changed, when a mark does not lie on
    // the line.
    bool Set(const ILineServices& line, const std::vector<DistMark>& marks, const CTol& tol);
    // False, with nothing changed, without a plan line or when a mark does not lie on it.
    bool SetPoints(const std::vector<DistMark>& marks, const CTol& tol);
    // Removes the plan line and the marks.
    void Clear();
    // Removes the marks and keeps the plan line.
    void ClearPoints();
    // Not tested against the plan line.
    void Append(const DistMark& mark);
    void Append(const std::vector<DistMark>& marks);
    // Marks of 3D points through the line; on any failure nothing changes.
    bool Set(const ILineServices& line, const std::vector<CPoint3d>& points, const CTol& tol);
    // New plan line and marks at the plan points closest to the points (at least two); on any
    // failure nothing changes.
    bool SetMarkByClosestPoint(const ILineServices& line, const CSegmentLine3d& points,
                               const CTol& tol);
    bool Append(const CPoint3d& point);
    // Joins other, which must start where this ends, over a line that carries both; the
    // junction mark is kept twice. On any failure nothing changes.
    bool Append(const ILineServices& line, const CPolyline3d& other, bool optimize);
    bool InsertVertexAt(std::size_t index, const DistMark& mark);
    bool SetPointAt(std::size_t index, const DistMark& mark);
    bool RemoveVertexAt(std::size_t index);
    // Overwrites with value the mark equal to position, or inserts value on the profile
    // segment that passes through position.
    bool InsertDistMarkAtDM(const DistMark& position, const DistMark& value);
    // Reverses the marks over the same plan line; on any failure nothing changes.
    bool Reverse();
    // Cuts the plan line to the stretch the marks use and shifts the marks to match.
    bool OptimizeBasePoly();

    // 3D length: the sum of the segments' lengths in the profile plane.
    double GetLength() const;
    // Smallest and largest mark distance; the largest never below 0.
    bool GetMinMaxDist(double& minDist, double& maxDist) const;
    // The points of the first and last marks.
    bool GetStartPoint(CPoint3d& point) const;
    bool GetEndPoint(CPoint3d& point) const;
    // By 3D distance from the first mark.
    bool GetPointAtDist(const CDist3d& dist, CPoint3d& point, const CTol& tol) const;
    bool GetMarkAtDist(const CDist3d& dist, double& height, const CTol& tol) const;
    // Every height at a plan distance, one per segment that covers it (vertical ones skipped).
    bool GetMarkAtDist(double planDist, std::vector<double>& heights, const CTol& tol) const;
    // Unit tangent of the segment that holds the point, forward along the marks.
    bool GetFirstDeriv(const CPoint3d& point, CVector3d& deriv, const CTol& tol) const;
    bool GetFirstDeriv(const CDist3d& dist, CVector3d& deriv, const CTol& tol) const;
    bool GetDistAtPoint(const CPoint3d& point, CDist3d& dist, const CTol& tol) const;

    // On the profile line (in the profile plane).
    bool IsOn(const DistMark& mark, const CTol& tol) const;
    bool IsOn(const CPoint3d& point, const CTol& tol) const;
    // First non-vertical segment whose profile passes through the mark.
    bool GetSegmentIndexByPoint(const DistMark& mark, std::size_t& index, const CTol& tol) const;
    // The mark's own height at its plan point, when a segment's height range holds it.
    bool GetPoint(const DistMark& mark, CPoint3d& point, const CTol& tol) const;
    // A stored mark equal within the global tolerance; tol is not used.
    bool HasVertex(const DistMark& mark, const CTol& tol) const;
    bool IsEqual(const CPolyline3d& other) const;
    // Plan middle of the two points at the mean of their heights.
    bool GetMiddlePoint(const CPoint3d& first, const CPoint3d& second, CPoint3d& middle) const;
    // kCircArc3d for a plan arc, kLineSeg3d otherwise, kEntity3d when unknown.
    KeGe::EntityId GetSegmentType(const CPoint3d& first, const CPoint3d& second);
    using Vertex = std::pair<DistMark, CPoint3d>;
    // Fills the vertex cache afresh; false, cache empty, when the polyline is empty.
    bool CreateCache() const;
    // Every mark and every plan vertex strictly between two marks, with its 3D point.
    bool GetPoints(std::vector<Vertex>& vertices) const;
    // The 3D points of the vertices; a single mark gives none.
    bool GetPoints(std::vector<CPoint3d>& points) const;
    // The 3D points of the pair form, a single mark included.
    bool GetPoints3d(std::vector<CPoint3d>& points) const;
    // The 3D points of the marks only.
    bool GetBasePoints(std::vector<CPoint3d>& points) const;
    // Appends the line's points above the plan point, one per pass.
    bool GetPointOnLine(const CPoint2d& point, std::vector<CPoint3d>& points,
                        const CTol& tol) const;
    bool GetPointsAtDist(double planDist, std::vector<CPoint3d>& points, const CTol& tol) const;
    bool GetMarkAtPoint(const CPoint2d& point, std::vector<double>& heights, const CTol& tol) const;
    // Of the points above the plan point closest to it, the one nearest in 3D.
    bool GetClosestPointTo(const CPoint3d& point, CPoint3d& closest, const CTol& tol) const;
    // Fills mark from the point; true when the point is a vertex.
    bool GetDistMark(const CPoint3d& point, DistMark& mark, const CTol& tol) const;
    bool HasVertex(const CPoint3d& point, const CTol& tol) const;
    // Whether the line runs straight through the point, a vertex; true for three vertices or
    // fewer.
    bool IsLinearVertex(const CPoint3d& point, const CTol& tol) const;
    // Removes the first inner mark at the point when the line runs straight through it.
    bool RemoveIfLinearVertex(const CPoint3d& point, const CTol& tol);

    // Remove inner marks that lie on the profile line of their two neighbours.
    bool Simplify(const CTol& tol);
    bool SimplifyWithBasePoint(const std::vector<DistMark>& keep, const CTol& tol);
    bool SimplifyWithBaseDists(const std::vector<double>& keep, const CTol& tol);
    // Douglas-Peucker on the profile with a tolerance of factor times its greatest deviation
    // from the end chord.
    bool SimplifyEx(double factor, SimplifyMode mode, const CTol& tol);
    bool SimplifyWithBaseDist(const std::vector<double>& keep, double factor, const CTol& tol);
    // The fewest marks of the factors 0.01 ... 0.99; refills the cache.
    bool Optimize(const std::vector<double>& keep, const CTol& tol);
    // Drops marks equal to their predecessor; refuses to leave a single mark.
    bool RemoveDuplicate(const CTol& tol);

    // Cuts in two at a mark on the profile; both pieces get their own trimmed plan lines.
    bool CutByPoint(const DistMark& at, CPolyline3d& first, CPolyline3d& second,
                    const CTol& tol) const;
    bool CutByPoint(const CPoint3d& at, CPolyline3d& first, CPolyline3d& second,
                    const CTol& tol) const;
    // The trimmed piece between two points of the line, given in either order.
    bool CutByPoints(const CPoint3d& from, const CPoint3d& to, CPolyline3d& piece,
                     const CTol& tol) const;
    // Pieces over the whole plan line, cut wherever the plan passes a or b.
    bool CutByPoints(const CPoint2d& a, const CPoint2d& b, std::vector<CPolyline3d>& pieces,
                     const CTol& tol) const;
    // The pieces of the plan form sorted by their distances against those of a and b.
    bool CutAndSortByPoints(const CPoint2d& a, const CPoint2d& b, std::vector<CPolyline3d>& before,
                            std::vector<CPolyline3d>& between, std::vector<CPolyline3d>& after,
                            const CTol& tol) const;

    // Not supported: always throws the text "Not inmplement".
    [[noreturn]] bool IntersectWith(const ILineServices& line, std::vector<CPoint3d>& points) const;

    // Crossings of the two profiles over one plan line, appended; then the whole list is
    // sorted and thinned. Fills an empty vertex cache of both polylines.
    bool IntersectWith(const CPolyline3d& other, std::vector<CPoint3d>& points) const;
    // Crossings of the profiles of two pieces of the common line, as points of that line;
    // appended, then the whole list sorted and thinned. True when the list is not empty.
    bool IntersectWith(const CPolyline3d& other, const ILineServices* line,
                       std::vector<CPoint3d>& points) const;
    // Crossings over the stretch the two plan lines share, as marks measured from the start of
    // that stretch; appended unsorted.
    bool IntersectWith(const CPolyline3d& other, std::vector<DistMark>& marks) const;
    // Appended; consecutive equal points are reduced to one. True when the list is not empty.
    bool IntersectWith(const CPlane& plane, std::vector<CPoint3d>& points) const;
    // Appends the point of the plan line at the profile point's distance, at its height.
    void AddIntersectionPoint(const CPoint2d& at, std::vector<CPoint3d>& points,
                              const CPolyline3d& other) const;
    // Makes the point a mark at its plan distance, keeping the marks in distance order; the
    // height is the profile's where the point lies on it. Nothing changes when it is a mark.
    bool InsertVertexOnLine(const CPoint3d& point, const CTol& tol);
    // Makes every crossing with other (common-line form, into points) a mark of both; on
    // failure both polylines are left as they were. tol is not used.
    bool UpdateByIntersection(CPolyline3d& other, std::vector<CPoint3d>& points,
                              const ILineServices* line, const CTol& tol);
    // As UpdateByIntersection, but only this polyline receives the points.
    bool UpdateByIntersectionThisOnly(const CPolyline3d& other, std::vector<CPoint3d>& points,
                                      const ILineServices* line, const CTol& tol);
    // Marks at the plan positions of the points, at the profile's own height; refills the
    // cache.
    bool AppAdditionalVertexes(const std::vector<CPoint3d>& points);
    // The two polylines cover each other over equal plan lines.
    bool IsLyingOn(const CPolyline3d& other) const;

private:
    std::unique_ptr<CImpPolyline3d> m_imp;
};

// Every mark's distance between 0 and the line's length, each end within the equal-point
// value; heights are not tested. An empty list passes.
bool IsMarksOnLine(const ILineServices& line, const std::vector<DistMark>& marks, const CTol& tol);

}  // namespace kest::geometry

#pragma once
// The composite 3D curve: an ordered chain of pieces (line segments, circular arcs and
// fourth-order curves) that the curve owns. Nothing ties one piece to the next: the end of a
// piece need not meet the start of the following one. A distance is the 3D length along the
// pieces from the start of the first; a plan distance the length along their XY projection,
// taken in proportion to the 3D length within each piece. Every test against the pieces uses
// the global tolerance unless an operation takes one.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/Curve3d.h"
#include "geometry/curves/Dist3d.h"
#include "geometry/polyline2d/LineRange.h"
#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

class CCircArc3d;
class CFourOrderCurve;
class CLineSegment3d;
class CMatrix3d;
class CPolyline;
class CSegmentLine3d;

class CCompositCurve3d {
public:
    using Pieces = std::vector<std::unique_ptr<CCurve3d>>;

    // How the ends of the offset lines are cut: square to the curve, or along the line
    // through the curve's end parallel to the Y axis.
    enum EndMode : std::int32_t {
        kSquareEnds = 0,
        kVerticalStart = 1,
        kVerticalEnd = 2,
        kVerticalEnds = 3,
    };

    CCompositCurve3d();
    CCompositCurve3d(const CCompositCurve3d& other);
    CCompositCurve3d& operator=(const CCompositCurve3d& other);
    ~CCompositCurve3d();

    void Clear();
    bool IsEmpty() const;
    std::uint32_t GetCount() const;
    const Pieces& GetElements() const;
    // Null for an index past the pieces; the pieces stay owned by the curve.
    const CCurve3d* GetAt(std::uint32_t index) const;
    CCurve3d* GetAt4M(std::uint32_t index);
    // Null as well when the piece is of another kind.
    const CLineSegment3d* GetAt_AsLine(std::uint32_t index) const;
    const CCircArc3d* GetAt_AsArc(std::uint32_t index) const;
    const CFourOrderCurve* GetAt_AsFourOrderCurve(std::uint32_t index) const;
    CLineSegment3d* GetAt4M_AsLine(std::uint32_t index);
    CCircArc3d* GetAt4M_AsArc(std::uint32_t index);
    CFourOrderCurve* GetAt4M_AsFourOrderCurve(std::uint32_t index);
    // KeGe::kEntity3d for an index past the pieces.
    KeGe::EntityId GetTypeAt(std::uint32_t index) const;

    // Building appends at the end without checking that the new piece meets the last one.
    // A null piece is ignored.
    void Append(std::unique_ptr<CCurve3d> piece);
    void AppendLine(const CPoint3d& start, const CPoint3d& end);
    // The arc of the radius about the centre from the direction of `start`, turning by the
    // sweep about the normal (start - centre) x (second - centre); `second` only orients it.
    // Three points on one line turn it about the Z axis (the X axis when it starts straight
    // above or below the centre).
    void AppendArc(const CPoint3d& start, const CPoint3d& second, const CPoint3d& centre,
                   double radius, double sweep);
    void AppendCurveFourOrder(const CPoint3d& start, const CPoint3d& end, double radius,
                              double angle, bool concave);
    // From the end of the last piece; false on an empty curve.
    bool AppendLineToEnd(const CPoint3d& end);
    bool AppendArcToEnd(const CPoint3d& second, const CPoint3d& centre, double radius,
                        double sweep);
    bool AppendCurveFourOrderToEnd(const CPoint3d& end, double radius, double angle, bool concave);
    // Copies of the other's pieces.
    bool Append(const CCompositCurve3d& other);

    void transformBy(const CMatrix3d& m);
    bool IsEqualTo(const CCompositCurve3d& other, const CTol& tol) const;

    // The headerless binary file: a 32-bit piece count, then per piece its 32-bit kind and the
    // values of that kind. False when the file cannot be written whole; the old file is then
    // left as it was.
    bool StoreTo(const char* fileName) const;
    // Appends the file's pieces after those the curve holds. False, with the curve unchanged,
    // for a file that cannot be read or does not hold exactly the pieces it counts.
    bool LoadFrom(const char* fileName);

    double GetLength() const;
    bool HasStartPoint(CPoint3d& point) const;
    bool GetStartPoint(CPoint3d& point) const;
    bool HasEndPoint(CPoint3d& point) const;
    bool GetEndPoint(CPoint3d& point) const;
    bool GetStartEndPnts(CPoint3d& start, CPoint3d& end) const;
    bool IsOn(const CPoint3d& point) const;
    // A distance past the end by the tolerance or more gives false; a negative one falls on
    // the first piece with a length, before its start.
    bool GetPointAtDist(const CDist3d& dist, CPoint3d& point) const;
    // A point at the joint of two pieces takes the earlier piece.
    bool GetDistAtPoint(const CPoint3d& point, CDist3d& dist) const;
    bool GetFirstDerivByDist(const CDist3d& dist, CVector3d& deriv) const;
    // On an arc the tangent has the length of the radius.
    bool GetFirstDeriv(const CPoint3d& point, CVector3d& deriv, const CTol& tol) const;
    bool GetPointByDist2d(double dist2d, CPoint3d& point) const;
    // Adds the plan distance of the point to `dist2d`, and the plan lengths of the pieces
    // passed even on false.
    bool GetDist2dByPoint(const CPoint3d& point, double& dist2d) const;
    // The points in curve order; on false the distances found so far stay.
    bool CalculateDists2dByPoints(const std::vector<CPoint3d>& points,
                                  std::vector<double>& dists) const;
    // The point of the curve above the plan point.
    bool EvalPoint(const CPoint2d& point, CPoint3d& onCurve) const;
    // The point of the curve above the point of the plan projection nearest to the plan point.
    bool CorrectProjectionEval(const CPoint2d& point, CPoint3d& onCurve) const;
    // Unchanged on an empty curve; of equally near points the earlier piece's wins.
    void GetClosestPointTo(const CPoint3d& point, CPoint3d& closest) const;
    bool GetIntervalByPoints(const CPoint3d& first, const CPoint3d& second,
                             CInterval& interval) const;
    bool GetRangeByInterval(const CInterval& interval, LineRange3d& range) const;

    // Appends to `target` the part from `first` to `second`, which must come in curve order;
    // on false the parts appended so far stay.
    bool CutByPoints(const CPoint3d& first, const CPoint3d& second, CCompositCurve3d& target,
                     const CTol& tol) const;
    bool CutByDist(const CDist3d& first, const CDist3d& second, CCompositCurve3d& target) const;
    // Splits the first piece under the plan point at the point above it; a fourth-order piece
    // is not split.
    bool InsertPoint(const CPoint3d& point);
    // The start of the first piece and the end of every piece, a start added where it does
    // not meet the previous end.
    bool GetPoints(std::vector<CPoint3d>& points) const;
    // Arcs and fourth-order pieces sampled, the pieces taken as joined; true when any point.
    bool GetSimplePoints(std::vector<CPoint3d>& points) const;

    // The stretches of this curve that do not lie on the other.
    bool GetDifferenceIntervals(const CCompositCurve3d& other,
                                std::vector<CInterval>& intervals) const;
    // Touching intervals joined, along this curve and along the other.
    bool GetDifferenceIntervalsEx(const CCompositCurve3d& other, std::vector<CInterval>& mine,
                                  std::vector<CInterval>& others) const;
    DifferenceResult::Res GetDifferenceRanges(const CCompositCurve3d& other,
                                              std::vector<LineRange3d>& ranges) const;

    // The plan offset lines at the distance on the left and the right of travel, appended to
    // the lists (joined onto what they hold); each point keeps the height of its curve point.
    bool GetAequidistansPoints(double distance, std::vector<CPoint3d>& left,
                               std::vector<CPoint3d>& right, std::int32_t endMode) const;
    // The two offset points of one point of the sampled curve.
    bool GetEquidistanPoint(double distance, const CPoint3d& point, CPoint3d& left, CPoint3d& right,
                            std::int32_t endMode) const;

    // The XY projection in place of what the polyline held: arcs become bulged segments,
    // fourth-order pieces their chords.
    bool ProjectXY(CPolyline& polyline) const;

private:
    static void CopyCurves(Pieces& target, const Pieces& source);
    const CCurve3d* lastPiece() const;

    std::unique_ptr<Pieces> m_pieces;
};

// InsertPoint with each point in order; false at the first that fails, the earlier
// insertions staying.
bool SetElevationByPoints(CCompositCurve3d& curve, const std::vector<CPoint3d>& points);

// Line pieces between neighbouring vertices, in place of what the curve held.
bool Segment3dToComposit(const CSegmentLine3d& line, CCompositCurve3d& curve);
// Line and arc pieces in the plane z = 0; the curve is untouched for fewer than two vertices.
bool Poly2dToComposit(const CPolyline& polyline, CCompositCurve3d& curve);
// The joints of the pieces, in place of what the line held: arcs become chords.
bool CompositToSegment3d(const CCompositCurve3d& curve, CSegmentLine3d& line);

}  // namespace kest::geometry

#pragma once
// The interface of the plan lines made of vertices. Vertex k has parameter k, a point of the
// segment after vertex k a parameter between k and k + 1; the distance of a point is its
// length along the line from the first vertex. Each vertex carries the bulge of the segment
// that starts there (0 for a straight one). Lookups by point answer false for a point that is
// not on the line within the tolerance, and a false answer leaves the outputs as they were.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/polyline2d/LineRange.h"

namespace kest::geometry {

class CExtents;
class CLine2d;
class CMatrix2d;
class CPolyline;
class CSegmentLine2d;

// The verdict on the stretches in which one line differs from another.
struct DifferenceResult {
    enum Res : std::int32_t { kDiffFailed = 0, kDiffNone = 1, kDiffPartial = 2, kDiffWhole = 3 };
};

class ILineServices {
public:
    enum Type : std::int32_t {
        kSegmentLine = 0,  // straight segments only
        kPolyline = 1,     // vertices with bulges
    };

    enum SegType : std::int32_t {
        kLineSeg = 0,
        kStraight = kLineSeg,
        kArcSeg = 1,
        kArc = kArcSeg,
        kCoincidentSeg = 2,  // shorter than the tolerance
        kPointSeg = 3,       // the last vertex, which starts no segment
        kEmptySeg = 4,       // an index past the vertices
    };

    ILineServices() = default;
    ILineServices(const ILineServices&) = default;
    ILineServices& operator=(const ILineServices&) = default;
    virtual ~ILineServices();

    virtual Type GetType() const = 0;
    // With `recalc` the derived data is brought up to date at once, as Recalc does.
    virtual void AddVertex(const CPoint2d& point, const double& bulge, bool recalc) = 0;
    virtual bool GetPointAt(unsigned index, CPoint2d& point) const = 0;
    virtual bool SetPointAt(unsigned index, const CPoint2d& point, bool recalc) = 0;
    virtual bool GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const = 0;
    virtual bool SetVertexInfo(unsigned index, const CPoint2d& point, double bulge) = 0;
    virtual bool GetStartPoint(CPoint2d& point) const = 0;
    virtual bool GetEndPoint(CPoint2d& point) const = 0;
    virtual bool GetStartEndPnts(CPoint2d& start, CPoint2d& end) const = 0;
    virtual unsigned GetVertexCount() const = 0;
    virtual void GetPoints(std::vector<CPoint2d>& points) const = 0;
    virtual void SetPoints(const std::vector<CPoint2d>& points) = 0;
    virtual void Clear() = 0;
    virtual void Reverse() = 0;
    // Brings the derived data (segment lengths and the like) up to date after edits.
    virtual void Recalc() = 0;
    // A new line, owned by the caller.
    virtual ILineServices* Clone() const = 0;
    virtual bool RemoveVertexAt(unsigned index) = 0;
    virtual double GetLength() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool extend) const = 0;
    virtual bool GetStartParam(double& param) const = 0;
    virtual bool GetEndParam(double& param) const = 0;
    virtual bool GetDistAtParam(double param, double& dist) const = 0;
    virtual bool GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const = 0;
    virtual bool GetParamAtDist(double dist, double& param) const = 0;
    virtual bool GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const = 0;
    virtual bool GetPointAtDist(double dist, CPoint2d& point) const = 0;
    virtual bool GetPointAtParam(double param, CPoint2d& point) const = 0;
    virtual bool GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const = 0;
    virtual bool GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const = 0;
    virtual bool GetFirstDerivByDist(const double& dist, CVector2d& deriv) const = 0;
    virtual bool GetSecondDeriv(const CPoint2d& point, CVector2d& deriv) const = 0;
    virtual bool GetBounds(CExtents& extents) const = 0;
    virtual bool IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                               const CTol& tol) const = 0;
    virtual bool IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                               const CTol& tol) const = 0;
    virtual bool IsOn(const CPoint2d& point, const CTol& tol) const = 0;
    virtual void GetDistPointMap(std::map<double, CPoint2d>& points) const = 0;
    virtual void GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const = 0;
    // The bulge of the arc piece from the start of the point's segment to the point.
    virtual bool GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const = 0;
    // The bulge of the arc piece from the point to the end of its segment.
    virtual bool GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const = 0;
    virtual bool GetBulgeBetweenPoints(const CPoint2d& first, const CPoint2d& second, double& bulge,
                                       const CTol& tol) const = 0;
    virtual bool SetBulgeAt(unsigned index, double bulge) = 0;
    // False for a line of another implementation class.
    virtual bool IsEqualTo(const ILineServices& other, const CTol& tol) const = 0;
    virtual void DoTransformBy(const CMatrix2d& m) = 0;
    virtual void DoTranslateBy(const CVector2d& v) = 0;
    virtual void DoRotateBy(double angle, const CPoint2d& centre) = 0;
    virtual void DoMirror(const CLine2d& line) = 0;
    virtual void DoScaleBy(double factor, const CPoint2d& centre) = 0;
    virtual void SetSize(unsigned count) = 0;
    virtual bool GetY(double x, std::vector<double>& values) const = 0;
    virtual bool GetDistances(std::vector<double>& distances) const = 0;
    // This version knows no segments: a straight segment and false.
    virtual bool GetSegmentType(const CPoint2d& first, const CPoint2d& second, SegType& type) const;

    // Appends the other line's vertices with their bulges.
    bool AppendLine(const ILineServices& other);
    // The piece between the parameters, into `out` (which is cleared first); false for
    // reversed parameters.
    bool CutByParams(double startParam, double endParam, ILineServices& out) const;
    bool CutByPoints(const CPoint2d& first, const CPoint2d& second, ILineServices& out,
                     const CTol& tol = CContext::gTol) const;
    bool CutByDist(double startDist, double endDist, ILineServices& out) const;
    // Lines of different kinds are never equal.
    bool IsEqual(const ILineServices& other, const CTol& tol = CContext::gTol) const;
    // The point halfway, by distance, between two points of the line.
    bool GetMiddlePoint(const CPoint2d& first, const CPoint2d& second, CPoint2d& middle) const;
    // The distances of the two points, the smaller first; the interval keeps its tolerance.
    bool GetIntervalByPoints(const CPoint2d& first, const CPoint2d& second,
                             CInterval& interval) const;
    bool GetRangeByInterval(const CInterval& interval, LineRange2d& range) const;
    bool FindOverlapEx(const ILineServices& other, std::vector<CInterval>& intervals) const;
    // Appends to `out` the vertices of the one stretch the two lines share, in this line's
    // direction with this line's bulges; false, `out` untouched, when they share no point or
    // the found points are not joined by shared stretches.
    bool FindOverlap(const ILineServices& other, ILineServices& out) const;
    // The interval operations append, in order along each line; false when either line has
    // fewer than two vertices.
    bool GetOverlapIntervals(const ILineServices& other, std::vector<CInterval>& intervals) const;
    bool GetOverlapIntervalsEx(const ILineServices& other, std::vector<CInterval>& mine,
                               std::vector<CInterval>& theirs) const;
    bool GetDifferenceIntervals(const ILineServices& other,
                                std::vector<CInterval>& intervals) const;
    bool GetDifferenceIntervalsEx(const ILineServices& other, std::vector<CInterval>& mine,
                                  std::vector<CInterval>& theirs) const;
    DifferenceResult::Res GetDifferenceRanges(const ILineServices& other,
                                              std::vector<LineRange2d>& ranges) const;
};

// The distances of the range's start and end along the line, unsorted.
bool GetDistInterval(const ILineServices& line, const LineRange2d& range, CInterval& interval);

}  // namespace kest::geometry

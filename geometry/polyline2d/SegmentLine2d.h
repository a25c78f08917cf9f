#pragma once
// The plan line of straight segments: an ordered list of vertices and no bulges. Segment i
// runs from vertex i - 1 to vertex i; walks take the first segment that qualifies. The running
// lengths and segment boxes are derived on the first query after an edit, so that the queries
// by distance and by point do not walk the whole line.

#include <map>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline2d/imp/TrackedVertices.h"

namespace kest::geometry {

class CLinearEntity2d;

class CSegmentLine2d : public ILineServices {
public:
    CSegmentLine2d();
    // The vertices in order, not validated.
    explicit CSegmentLine2d(const std::vector<CPoint2d>& points);
    CSegmentLine2d(const CSegmentLine2d& other);
    CSegmentLine2d& operator=(const CSegmentLine2d& other);
    ~CSegmentLine2d() override;

    Type GetType() const override;
    // The bulge and the flag mean nothing to straight segments.
    void AddVertex(const CPoint2d& point, const double& bulge, bool recalc) override;
    bool GetPointAt(unsigned index, CPoint2d& point) const override;
    bool SetPointAt(unsigned index, const CPoint2d& point, bool recalc) override;
    // The bulge is always 0.
    bool GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const override;
    bool SetVertexInfo(unsigned index, const CPoint2d& point, double bulge) override;
    bool GetStartPoint(CPoint2d& point) const override;
    bool GetEndPoint(CPoint2d& point) const override;
    bool GetStartEndPnts(CPoint2d& start, CPoint2d& end) const override;
    unsigned GetVertexCount() const override;
    // Appends the vertices; the list is not emptied first.
    void GetPoints(std::vector<CPoint2d>& points) const override;
    void SetPoints(const std::vector<CPoint2d>& points) override;
    void Clear() override;
    void Reverse() override;
    // The derived tables follow the vertices by themselves.
    void Recalc() override;
    ILineServices* Clone() const override;
    bool RemoveVertexAt(unsigned index) override;
    double GetLength() const override;
    bool IsEmpty() const override;
    // The nearest point of the line; the flag is not used.
    bool GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool extend) const override;
    bool GetStartParam(double& param) const override;
    bool GetEndParam(double& param) const override;
    bool GetDistAtParam(double param, double& dist) const override;
    bool GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const override;
    // A distance up to the global tolerance past either end counts as that end.
    bool GetParamAtDist(double dist, double& param) const override;
    bool GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const override;
    // A distance up to the global tolerance past either end gives a point on the extension.
    bool GetPointAtDist(double dist, CPoint2d& point) const override;
    bool GetPointAtParam(double param, CPoint2d& point) const override;
    bool GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const override;
    // The vector of the first segment that holds the point, not normalised.
    bool GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const override;
    bool GetFirstDerivByDist(const double& dist, CVector2d& deriv) const override;
    // Not available: throws "NOT implement".
    bool GetSecondDeriv(const CPoint2d& point, CVector2d& deriv) const override;
    // Adds the vertices to the extents, which are not reset first.
    bool GetBounds(CExtents& extents) const override;
    // Handed to the polyline, which empties `points` first.
    bool IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                       const CTol& tol) const override;
    bool IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                       const CTol& tol) const override;
    // Appends the meeting points with a line, ray or segment, each once; true when the list
    // holds a point afterwards.
    bool IntersectWith(const CLinearEntity2d& entity, std::vector<CPoint2d>& points,
                       const CTol& tol) const;
    // Always with the global tolerance: the given one is not used.
    bool IsOn(const CPoint2d& point, const CTol& tol) const override;
    void GetDistPointMap(std::map<double, CPoint2d>& points) const override;
    void GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const override;
    // Straight segments have bulge 0 wherever the point lies on the line.
    bool GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const override;
    bool GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const override;
    bool GetBulgeBetweenPoints(const CPoint2d& first, const CPoint2d& second, double& bulge,
                               const CTol& tol) const override;
    bool SetBulgeAt(unsigned index, double bulge) override;
    bool IsEqualTo(const ILineServices& other, const CTol& tol) const override;
    void DoTransformBy(const CMatrix2d& m) override;
    void DoTranslateBy(const CVector2d& v) override;
    void DoRotateBy(double angle, const CPoint2d& centre) override;
    void DoMirror(const CLine2d& line) override;
    void DoScaleBy(double factor, const CPoint2d& centre) override;
    // Empties the line and reserves room; it makes no vertices.
    void SetSize(unsigned count) override;
    // The y values of the segments that cover x (both ends of a vertical one), in segment
    // order, consecutive repeats dropped; the list is emptied first.
    bool GetY(double x, std::vector<double>& values) const override;
    // As GetY, up to the segment after the first one that covers x: where the line first
    // reaches x, with a vertical step or shared vertex right behind.
    bool GetFirstY(double x, std::vector<double>& values) const;
    // Appends the distance of every vertex; the list is not emptied first.
    bool GetDistances(std::vector<double>& distances) const override;

    const std::vector<CPoint2d>& GetPoints() const;
    void Append(const CPoint2d& point);
    void Append(const std::vector<CPoint2d>& points);
    void Append(const CSegmentLine2d& other);
    // Index n appends; false for a larger index.
    bool InsertVertexAt(unsigned index, const CPoint2d& point);
    // Of each run of equal neighbours the first stays (see RemoveDuplicatePnts).
    bool RemoveDuplicate(const CTol& tol);
    // Chord thinning with the factor (see SimplifyPnts).
    bool Simplify(double factor, const CTol& tol);
    // Drops each vertex where the line turns back into the segment before the previous one.
    void RemoveLinearVertexes(const CTol& tol);
    // True when no two segments without a common vertex cross; the closing vertex of a ring is
    // not a crossing. Crossings go to `crossings` when given, else the first one ends the test.
    // Overlapping parallel segments do not count.
    bool HasNoSelfIntersection(std::vector<CPoint2d>* crossings, const CTol& tol) const;
    CSegmentLine2d& TransformBy(const CMatrix2d& m);
    CSegmentLine2d& TranslateBy(const CVector2d& v);
    CSegmentLine2d& RotateBy(double angle, const CPoint2d& centre);
    CSegmentLine2d& Mirror(const CLine2d& line);
    CSegmentLine2d& ScaleBy(double factor, const CPoint2d& centre);
    // Crossings with the other line and the vertices of each line on the other, ordered by
    // distance along this line, one per distance; points already in `out` take part.
    bool IntersectAndCoverWith(const CSegmentLine2d& other, std::vector<CPoint2d>& out,
                               const CTol& tol) const;
    // Per vertex x and y (see imp/LineFile.h); false when the file cannot be written.
    bool StoreTo(const char* fileName) const;
    // False, line unchanged, for a file that cannot be read or is truncated.
    bool LoadFrom(const char* fileName);
    // Closes the ring by repeating the first vertex unless it is closed already; false for
    // fewer than three vertices.
    bool CloseLine();
    // At least three vertices, the last equal to the first.
    bool IsClosed() const;
    bool HasCoincidentVertex(const CTol& tol) const;
    // Of the ring through the vertices, whether or not the last repeats the first.
    double GetArea() const;
    // The lines at distance d on either side of this one, and the pair of offset points at one
    // of its points (see EquidistantLines.h for the end modes).
    bool GetAequidistans(double d, CSegmentLine2d& left, CSegmentLine2d& right, int endMode) const;
    bool GetEquidistanPoint(double d, const CPoint2d& point, CPoint2d& left, CPoint2d& right,
                            int endMode) const;

private:
    TrackedVertices<CPoint2d> m_points;
};

// The source's vertices; the arcs of a polyline become their chords.
void ToSegmentLine2d(CSegmentLine2d& target, const ILineServices& source);

}  // namespace kest::geometry

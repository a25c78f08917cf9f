#pragma once
// The plan polyline of vertices with bulges: the segment from a vertex to the next is straight
// (bulge 0) or a circular arc. Segment i runs from vertex i to vertex i + 1; parameter i + f
// lies on segment i at the fraction f of its length, and a distance is the length from vertex
// 0. The queries read the segment curves and lengths that the last Recalc stored; edits that
// take a recalc flag leave them as they were until the caller recalculates. Distances are
// looked up in the running lengths of the stored ones.

#include <map>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline2d/PolylineVertex.h"
#include "geometry/polyline2d/imp/TrackedVertices.h"

namespace kest::geometry {

class CLinearEntity2d;

class CPolyline : public ILineServices {
public:
    CPolyline();
    // Straight segments through the points.
    explicit CPolyline(const std::vector<CPoint2d>& points);
    CPolyline(const CPolyline& other);
    CPolyline& operator=(const CPolyline& other);
    ~CPolyline() override;

    Type GetType() const override;
    void AddVertex(const CPoint2d& point, const double& bulge, bool recalc) override;
    bool GetPointAt(unsigned index, CPoint2d& point) const override;
    bool SetPointAt(unsigned index, const CPoint2d& point, bool recalc) override;
    bool GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const override;
    // No recalculation.
    bool SetVertexInfo(unsigned index, const CPoint2d& point, double bulge) override;
    bool GetStartPoint(CPoint2d& point) const override;
    bool GetEndPoint(CPoint2d& point) const override;
    bool GetStartEndPnts(CPoint2d& start, CPoint2d& end) const override;
    unsigned GetVertexCount() const override;
    // Empties the list first.
    void GetPoints(std::vector<CPoint2d>& points) const override;
    // Straight segments through the points, recalculated.
    void SetPoints(const std::vector<CPoint2d>& points) override;
    void Clear() override;
    // The same segments run the other way: the bulges move along and change sign.
    void Reverse() override;
    void Recalc() override;
    ILineServices* Clone() const override;
    bool RemoveVertexAt(unsigned index) override;
    double GetLength() const override;
    bool IsEmpty() const override;
    // The nearest point of the polyline; the flag is not used.
    bool GetClosestPointTo(const CPoint2d& point, CPoint2d& closest, bool extend) const override;
    bool GetStartParam(double& param) const override;
    bool GetEndParam(double& param) const override;
    bool GetDistAtParam(double param, double& dist) const override;
    bool GetDistAtPoint(const CPoint2d& point, double& dist, const CTol& tol) const override;
    bool GetParamAtDist(double dist, double& param) const override;
    bool GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const override;
    // A distance up to the global tolerance past the end extrapolates along the last segment.
    bool GetPointAtDist(double dist, CPoint2d& point) const override;
    bool GetPointAtParam(double param, CPoint2d& point) const override;
    bool GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const override;
    // The unit tangent, in the direction of travel.
    bool GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const override;
    // From the point at the distance towards the point 0.001 further on.
    bool GetFirstDerivByDist(const double& dist, CVector2d& deriv) const override;
    // Not available: throws "Not implement".
    bool GetSecondDeriv(const CPoint2d& point, CVector2d& deriv) const override;
    // Resets the extents and adds the vertices; arcs do not widen them.
    bool GetBounds(CExtents& extents) const override;
    // Empty `points` first; each point once.
    bool IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                       const CTol& tol) const override;
    bool IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                       const CTol& tol) const override;
    bool IntersectWith(const CLinearEntity2d& entity, std::vector<CPoint2d>& points,
                       const CTol& tol) const;
    bool IsOn(const CPoint2d& point, const CTol& tol) const override;
    void GetDistPointMap(std::map<double, CPoint2d>& points) const override;
    void GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const override;
    // At a vertex other than the last, that vertex's whole bulge.
    bool GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const override;
    bool GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const override;
    bool GetBulgeBetweenPoints(const CPoint2d& first, const CPoint2d& second, double& bulge,
                               const CTol& tol) const override;
    bool SetBulgeAt(unsigned index, double bulge) override;
    bool IsEqualTo(const ILineServices& other, const CTol& tol) const override;
    // Arcs are transformed by the CAD hook; without one every vertex moves as a point, the
    // bulges negated by a reflection.
    void DoTransformBy(const CMatrix2d& m) override;
    void DoTranslateBy(const CVector2d& v) override;
    // The same as RotateBy, Mirror and ScaleBy.
    void DoRotateBy(double angle, const CPoint2d& centre) override;
    void DoMirror(const CLine2d& line) override;
    void DoScaleBy(double factor, const CPoint2d& centre) override;
    CPolyline& TransformBy(const CMatrix2d& m);
    CPolyline& TranslateBy(const CVector2d& v);
    CPolyline& RotateBy(double angle, const CPoint2d& centre);
    // Reflects the points; the bulges change sign.
    CPolyline& Mirror(const CLine2d& line);
    CPolyline& ScaleBy(double factor, const CPoint2d& centre);
    // That many vertices at the origin, without segments until Recalc.
    void SetSize(unsigned count) override;
    // Appends the y values of the first segment that has any at x; the list is not emptied.
    bool GetY(double x, std::vector<double>& values) const override;
    // Appends the distance of every vertex; the list is not emptied first.
    bool GetDistances(std::vector<double>& distances) const override;
    bool GetSegmentType(const CPoint2d& first, const CPoint2d& second,
                        SegType& type) const override;

    // Index n appends; false for a larger index.
    bool InsertVertexAt(unsigned index, const CPoint2d& point, double bulge, bool recalc);
    // Copies of the other's vertices, curves included.
    void Append(const CPolyline& other, bool recalc);
    // Segment `index` alone, recalculated, into `out` (cleared first).
    bool GetSegmentPoly(unsigned index, CPolyline& out) const;

    // Per vertex x, y and bulge (see imp/LineFile.h); false when the file cannot be written.
    bool StoreTo(const char* fileName) const;
    // False, polyline unchanged, for a file that cannot be read or is truncated.
    bool LoadFrom(const char* fileName);

    SegType GetSegType(unsigned index) const;
    bool GetBulgeAt(unsigned index, double& bulge) const;
    bool GetArcSegAt(unsigned index, CCircArc2d& arc) const;
    bool GetLineSegAt(unsigned index, CLineSegment2d& segment) const;
    bool HasBulges() const;
    bool IsOnlyLine() const;
    bool HasCoincidentVertex(const CTol& tol) const;
    bool GetGeomExtents(CExtents& extents) const;

private:
    // The segment after vertex i that holds the point, from the first on; -1 for none.
    int segmentHolding(const CPoint2d& point, const CTol& tol, int from = 0) const;
    // The point at the fraction of segment i; false when it has no curve yet.
    bool pointOnSegment(std::size_t index, double fraction, CPoint2d& point) const;
    // The length along segment i from its start to a point on it.
    double lengthToPoint(std::size_t index, const CPoint2d& point) const;
    // The bulge of the piece of segment i between two points on it.
    double partialBulge(std::size_t index, const CPoint2d& from, const CPoint2d& to) const;
    double distanceOfVertex(std::size_t index) const;
    bool bulgeQuery(const CPoint2d& point, double& bulge, const CTol& tol, bool toEnd) const;
    template <class Segments>
    bool intersectSegments(const Segments& others, std::vector<CPoint2d>& points,
                           const CTol& tol) const;

    // The running lengths of the stored segment lengths follow every edit.
    TrackedVertices<PolylineVertex> m_vertices;
};

}  // namespace kest::geometry

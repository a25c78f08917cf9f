#pragma once
// The plan line of straight segments: an ordered list of vertices and no bulges. Segment i
// runs from vertex i - 1 to vertex i; walks take the first segment that qualifies. Nothing is
// cached: every query computes from the vertices.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/LineServices.h"
#include "geometry/Point2d.h"
#include "geometry/Tol.h"
#include "geometry/Vector2d.h"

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
    // Nothing is derived from the vertices.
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
    // The y values of the segments that cover x, in segment order, consecutive repeats dropped;
    // the list is emptied first.
    bool GetY(double x, std::vector<double>& values) const override;
    // Appends the distance of every vertex; the list is not emptied first.
    bool GetDistances(std::vector<double>& distances) const override;

    const std::vector<CPoint2d>& GetPoints() const;
    void Append(const CPoint2d& point);
    // Closes the ring by repeating the first vertex unless it is closed already; false for
    // fewer than three vertices.
    bool CloseLine();
    // At least three vertices, the last equal to the first.
    bool IsClosed() const;
    bool HasCoincidentVertex(const CTol& tol) const;
    // Of the ring through the vertices, whether or not the last repeats the first.
    double GetArea() const;

private:
    std::unique_ptr<std::vector<CPoint2d>> m_points;
};

}  // namespace kest::geometry

#pragma once
// A second plan polyline with bulges behind the line interface, for the hot loops: each vertex
// keeps the centre, radius and included angle of the arc that starts there, and points,
// distances and closest points are computed from these numbers without curve objects. It
// covers the vertex edits and the distance and parameter queries; the other operations of the
// interface are inert (false, or nothing done). It reports itself as a polyline but is no
// CPolyline, so the operations that need one do not accept it.

#include <map>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/polyline2d/FastPolylineVertex.h"
#include "geometry/polyline2d/LineServices.h"
#include "geometry/polyline2d/imp/TrackedVertices.h"

namespace kest::geometry {

class CFastPolyline : public ILineServices {
public:
    CFastPolyline() = default;
    // Straight segments through the points.
    explicit CFastPolyline(const std::vector<CPoint2d>& points);
    CFastPolyline(const CFastPolyline& other) = default;
    CFastPolyline& operator=(const CFastPolyline& other) = default;
    ~CFastPolyline() override;

    Type GetType() const override;
    void AddVertex(const CPoint2d& point, const double& bulge, bool recalc) override;
    bool GetPointAt(unsigned index, CPoint2d& point) const override;
    bool SetPointAt(unsigned index, const CPoint2d& point, bool recalc) override;
    bool GetVertexInfo(unsigned index, CPoint2d& point, double& bulge) const override;
    // Recalculates at once.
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
    // A distance up to the global tolerance past the end extrapolates along the last segment.
    bool GetPointAtDist(double dist, CPoint2d& point) const override;
    void GetDistPointVec(std::vector<std::pair<double, CPoint2d>>& points) const override;

    // Inert: false, outputs untouched.
    bool GetParamAtPoint(const CPoint2d& point, double& param, const CTol& tol) const override;
    bool GetPointAtParam(double param, CPoint2d& point) const override;
    bool GetFirstDeriv(double param, CVector2d& deriv, const CTol& tol) const override;
    bool GetFirstDeriv(const CPoint2d& point, CVector2d& deriv, const CTol& tol) const override;
    bool GetFirstDerivByDist(const double& dist, CVector2d& deriv) const override;
    bool GetSecondDeriv(const CPoint2d& point, CVector2d& deriv) const override;
    bool GetBounds(CExtents& extents) const override;
    bool IntersectWith(const CPolyline& line, std::vector<CPoint2d>& points,
                       const CTol& tol) const override;
    bool IntersectWith(const CSegmentLine2d& line, std::vector<CPoint2d>& points,
                       const CTol& tol) const override;
    bool IsOn(const CPoint2d& point, const CTol& tol) const override;
    bool GetBulgeAtPoint(const CPoint2d& point, double& bulge, const CTol& tol) const override;
    bool GetBulgeToPoint(const CPoint2d& point, double& bulge, const CTol& tol) const override;
    bool GetBulgeBetweenPoints(const CPoint2d& first, const CPoint2d& second, double& bulge,
                               const CTol& tol) const override;
    bool SetBulgeAt(unsigned index, double bulge) override;
    bool IsEqualTo(const ILineServices& other, const CTol& tol) const override;
    bool GetY(double x, std::vector<double>& values) const override;
    bool GetDistances(std::vector<double>& distances) const override;
    bool GetSegmentType(const CPoint2d& first, const CPoint2d& second,
                        SegType& type) const override;

    // Inert: nothing done.
    void GetDistPointMap(std::map<double, CPoint2d>& points) const override;
    void DoTransformBy(const CMatrix2d& m) override;
    void DoTranslateBy(const CVector2d& v) override;
    void DoRotateBy(double angle, const CPoint2d& centre) override;
    void DoMirror(const CLine2d& line) override;
    void DoScaleBy(double factor, const CPoint2d& centre) override;
    void SetSize(unsigned count) override;

    // The stored numbers of every vertex, as the last Recalc left them.
    const std::vector<FastPolylineVertex>& Vertices() const { return *m_vertices; }

private:
    // The running lengths and the segment boxes follow every edit.
    TrackedVertices<FastPolylineVertex> m_vertices;
};

}  // namespace kest::geometry

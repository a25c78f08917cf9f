#pragma once
// The plan polyline: an open chain of points whose segments are straight or circular arcs,
// each arc given by the bulge of its first vertex. Distances run from vertex 0 along the
// segments; a parameter is the segment index plus the fraction of that segment. The class
// keeps nothing but its vertices, so every query measures afresh and only reads them.

#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ge/LinearEnt2d.h"
#include "platform/ge/Matrix2d.h"

namespace geometry {

class polyline2d {
public:
    using Vertex = std::pair<AcGePoint2d, double>;
    using Vertexes = std::vector<Vertex>;

    polyline2d() = default;
    explicit polyline2d(const AcGePoint2dArray& points);
    explicit polyline2d(const AcDbPolyline* polyline);

    void AddVertex(AcGePoint2d point, const double& bulge);
    void Clear();
    // All segments straight.
    void setPoints(const AcGePoint2dArray& points);
    // The vertices that can be read; the closing segment, widths and plane are not taken.
    void setPoints(const AcDbPolyline* polyline);
    void getPoints(AcGePoint2dArray& points) const;
    // The other's vertices follow the last one; a shared end point is repeated.
    void Append(const polyline2d& other);

    int GetVertexCount() const;
    const Vertexes& GetVertexes() const { return m_vertexes; }
    bool GetPointAt(int index, AcGePoint2d& point) const;
    bool SetPointAt(int index, const AcGePoint2d& point);
    bool GetBulgeAt(int index, double& bulge) const;
    bool SetBulgeAt(int index, const double& bulge);
    bool RemoveVertexAt(int index);
    bool GetStartPoint(AcGePoint2d& point) const;
    bool GetEndPoint(AcGePoint2d& point) const;
    // Every arc keeps its place and runs the other way.
    void Reverse();
    // The points move; bulges stay.
    void transformBy(const AcGeMatrix2d& matrix);

    double GetLength() const;
    bool GetPointAtDist(double dist, AcGePoint2d& point) const;
    bool GetPointAtParam(double param, AcGePoint2d& point) const;
    bool GetParamAtDist(const double& dist, double& param) const;
    // On failure `param` holds the number of segments passed.
    bool GetParamAtPoint(const AcGePoint2d& point, double& param) const;
    bool GetDistAtPoint(const AcGePoint2d& point, double& dist) const;
    bool GetDistAtParam(double param, double& dist) const;
    bool getClosestPointTo(const AcGePoint2d& point, AcGePoint2d& closest) const;
    bool distanceTo(const AcGePoint2d& point, double& distance) const;
    // The unit tangent at a point of the polyline, in the order of the vertices.
    bool getFirstDeriv(const AcGePoint2d& point, AcGeVector2d& direction) const;

    // Points where the segments meet, each once, in the order of the segments.
    bool intersectWith(const polyline2d& other, AcGePoint2dArray& points) const;
    // The same over the chords of the segments, within the tolerance.
    bool intersectWith(const polyline2d& other, AcGePoint2dArray& points, const AcGeTol& tol) const;
    // Adds where the segments meet the three consecutive sides; true when `points` holds
    // any point afterwards. Safe to call from several threads on one polyline.
    bool intersectWithTriang(const AcGeLineSeg2d* sides, AcGePoint2dArray& points,
                             const AcGeTol& tol) const;

    // A new drawing polyline outside any database that the caller owns, or null.
    AcDbPolyline* GetAcDbPolyline() const;
    // The target's vertices are replaced; false with fewer than two vertices.
    bool GetAcDbPolyline(AcDbPolyline* target) const;
    // Adds the polyline to model space with the colour (0 to 255) and layer ("0" keeps the
    // default); eInvalidInput with fewer than two vertices.
    Acad::ErrorStatus Draw(AcDbObjectId& id, int color, const CString& layer) const;

private:
    int segmentCount() const;
    bool hasIndex(int index) const;

    Vertexes m_vertexes;
};

// Where segment a0-a1 meets segment b0-b1. The crossing of the two lines is written to
// `point` whenever they are not parallel, also when it lies outside the segments.
bool intersect(const AcGePoint2d& a0, const AcGePoint2d& a1, const AcGePoint2d& b0,
               const AcGePoint2d& b1, AcGePoint2d& point);

}  // namespace geometry

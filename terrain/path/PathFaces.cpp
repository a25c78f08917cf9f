#include "terrain/path/PathFaces.h"

#include <algorithm>

#include "plinth/geometry2d/Triang2d.h"

namespace dtm {

namespace {

int SegmentCount(const geometry::polyline2d& path) {
    return std::max(0, path.GetVertexCount() - 1);
}

// The segments from `first` to `last` as a polyline of their own.
geometry::polyline2d Piece(const geometry::polyline2d& path, int first, int last) {
    geometry::polyline2d piece;
    for (int i = first; i <= last + 1; ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        path.GetPointAt(i, point);
        path.GetBulgeAt(i, bulge);
        piece.AddVertex(point, i <= last ? bulge : 0.0);
    }
    return piece;
}

// The faces whose grid cells lie within a cell's length of points a cell apart along the
// segment: no stretch of the segment between two such points lies farther from the first.
void FacesNearSegment(const SurfaceLayer& layer, const geometry::polyline2d& segment,
                      std::vector<int>& faces) {
    const double step = layer.grid.Cell();
    const double length = segment.GetLength();
    const AcGeVector2d reach(step, step);
    AcGePoint2d at;
    for (double distance = 0.0; segment.GetPointAtDist(std::min(distance, length), at);
         distance += step) {
        layer.grid.InBox(at - reach, at + reach, faces);
        if (distance >= length) break;
    }
}

}  // namespace

std::vector<FaceNearPath> FacesNearPath(const SurfaceLayer& layer,
                                        const geometry::polyline2d& path) {
    const int segments = SegmentCount(path);
    std::vector<FaceNearPath> near;
    if (segments == 0) return near;
    if (!layer.grid.Serves(layer.faces.size())) {
        for (std::size_t f = 0; f < layer.faces.size(); ++f)
            near.push_back(FaceNearPath{static_cast<int>(f), {{0, segments - 1}}});
        return near;
    }
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> faces;
    for (int s = 0; s < segments; ++s) {
        faces.clear();
        FacesNearSegment(layer, Piece(path, s, s), faces);
        for (const int f : faces) pairs.emplace_back(f, s);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (const auto& [face, segment] : pairs) {
        if (near.empty() || near.back().face != face) near.push_back(FaceNearPath{face, {}});
        auto& runs = near.back().runs;
        if (!runs.empty() && runs.back().second + 1 == segment)
            runs.back().second = segment;
        else
            runs.emplace_back(segment, segment);
    }
    return near;
}

void CrossFace(const FaceTriangle& face, const geometry::polyline2d& path, const FaceNearPath& near,
               AcGePoint2dArray& crossings) {
    const geometry::triang2d triangle(face.corners.data());
    const int segments = SegmentCount(path);
    for (const auto& [first, last] : near.runs) {
        AcGePoint2dArray points;
        if (first == 0 && last == segments - 1)
            triangle.intersectWith(path, points, AcGeContext::gTol);
        else
            triangle.intersectWith(Piece(path, first, last), points, AcGeContext::gTol);
        for (int i = 0; i < points.length(); ++i)
            if (!crossings.contains(points[i])) crossings.append(points[i]);
    }
}

}  // namespace dtm

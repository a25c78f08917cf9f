#include "terrain/path/PathFaces.h"

#include <algorithm>
#include <cstdint>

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
    std::vector<AcGePoint2d> along;
    AcGePoint2d at;
    for (double distance = 0.0; segment.GetPointAtDist(std::min(distance, length), at);
         distance += step) {
        along.push_back(at);
        if (distance >= length) break;
    }
    layer.grid.NearPoints(along, step, faces);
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
    // Each face and segment as one number, the face in the high half, so that one sort of
    // plain numbers orders them by face, then segment.
    std::vector<std::uint64_t> pairs;
    std::vector<int> faces;
    for (int s = 0; s < segments; ++s) {
        faces.clear();
        FacesNearSegment(layer, Piece(path, s, s), faces);
        for (const int f : faces)
            pairs.push_back(static_cast<std::uint64_t>(f) << 32 | static_cast<std::uint32_t>(s));
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (const std::uint64_t pair : pairs) {
        const int face = static_cast<int>(pair >> 32);
        const int segment = static_cast<int>(pair & 0xffffffffu);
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

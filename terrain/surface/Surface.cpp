/*
 * Finds which face of a surface lies at a plan point and how high it is there. Candidate faces
 * come from AnyFaceNear, which uses a layer's grid when it serves and scans the faces otherwise;
 * the exact test and the height follow. Faces must be read before a layer is indexed.
 */
#include "terrain/surface/Surface.h"

#include "terrain/marks/PlanGeometry.h"

namespace dtm {

Surface EmptySurface(const std::vector<CString>& layers) {
    Surface surface;
    surface.reserve(layers.size());
    for (const CString& name : layers) surface.push_back(SurfaceLayer{name, {}, {}});
    return surface;
}

std::optional<double> FaceHeight(const AcGePoint2d& point, const FaceTriangle& face) {
    const AcGePoint3d& a = face.corners[0];
    const AcGePoint3d& b = face.corners[1];
    const AcGePoint3d& c = face.corners[2];
    const double d = PlanDeterminant(face);
    if (d == 0.0) return std::nullopt;
    const double nx = (c.z - a.z) * (b.y - a.y) - (c.y - a.y) * (b.z - a.z);
    const double ny = -((c.z - a.z) * (b.x - a.x) - (c.x - a.x) * (b.z - a.z));
    // For corners (0,0,1), (10,0,11), (0,10,21) and point (2,3): d = 100, nx = -100, ny = -200, so
    // the height is 1 + (200 + 600) / 100 = 9.
    return a.z + (nx * (a.x - point.x) + ny * (a.y - point.y)) / d;
}

bool FaceHolds(const FaceTriangle& face, const AcGePoint2d& point) {
    const AcGePoint3d& a = face.corners[0];
    const AcGePoint3d& b = face.corners[1];
    const AcGePoint3d& c = face.corners[2];
    return PointInTriangle(point.x, point.y, a.x, a.y, b.x, b.y, c.x, c.y);
}

void IndexSurface(Surface& surface) {
    for (SurfaceLayer& layer : surface) IndexLayer(layer);
}

// Index again after any change to the faces: the grid is matched by face count alone, so a moved
// corner goes unnoticed.
void IndexLayer(SurfaceLayer& layer) { layer.grid = FaceGrid(layer.faces); }

bool MarkAtPoint(const Surface& surface, const AcGePoint2d& point, double& mark, CString& layer) {
    for (const SurfaceLayer& surfaceLayer : surface) {
        const FaceTriangle* holder = nullptr;
        AnyFaceNear(surfaceLayer, point, [&](const FaceTriangle& face) {
            holder = FaceHolds(face, point) ? &face : nullptr;
            return holder != nullptr;
        });
        if (holder == nullptr) continue;
        const std::optional<double> height = FaceHeight(point, *holder);
        // Ends the search without trying later layers, and leaves `mark` and `layer` as they were.
        if (!height) return false;
        mark = *height;
        layer = surfaceLayer.name;
        return true;
    }
    return false;
}

std::vector<std::vector<int>> PointsNearFaces(const SurfaceLayer& layer,
                                              const AcGePoint2dArray& points) {
    std::vector<std::vector<int>> near(layer.faces.size());
    for (int i = 0; i < points.length(); ++i)
        AnyFaceNear(layer, points[i], [&](const FaceTriangle& face) {
            // The index comes from the address, so the callback must receive the element of
            // `layer.faces` itself, not a copy.
            near[&face - layer.faces.data()].push_back(i);
            return false;
        });
    return near;
}

}  // namespace dtm

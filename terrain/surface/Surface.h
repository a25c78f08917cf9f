#pragma once
// A terrain surface: for each layer of its list, in list order, the triangular 3D faces read
// from that layer, in world coordinates of the host drawing.

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "terrain/surface/FaceGrid.h"
#include "terrain/surface/FaceTriangle.h"

namespace dtm {

struct SurfaceLayer {
    CString name;
    std::vector<FaceTriangle> faces;
    // Built once the faces are read; a layer without one is searched face by face.
    FaceGrid grid;
};

using Surface = std::vector<SurfaceLayer>;

// Builds the grid of each layer over the faces it holds now.
void IndexSurface(Surface& surface);
void IndexLayer(SurfaceLayer& layer);

// Calls `visit` with each face of the layer that may hold the point or lie within 1e-3 of
// it, in face order, until it returns true; whether it did.
template <class Visit>
bool AnyFaceNear(const SurfaceLayer& layer, const AcGePoint2d& point, Visit visit) {
    if (!layer.grid.Serves(layer.faces.size()))
        return std::any_of(layer.faces.begin(), layer.faces.end(), visit);
    return layer.grid.AnyNear(point, [&](int face) { return visit(layer.faces[face]); });
}

// For each face of the layer, the indices of the points that may lie on it or within 1e-3
// of it, in point order.
std::vector<std::vector<int>> PointsNearFaces(const SurfaceLayer& layer,
                                              const AcGePoint2dArray& points);

// One empty layer record per name, in order; a repeated name gets a record of its own.
Surface EmptySurface(const std::vector<CString>& layers);

// The height at a plan point of the plane through the face's corners; none when the face
// has no plan area. Whether the point lies in the face is not asked.
std::optional<double> FaceHeight(const AcGePoint2d& point, const FaceTriangle& face);

// Edges and corners count as inside, either winding, no tolerance.
bool FaceHolds(const FaceTriangle& face, const AcGePoint2d& point);

// The mark of the first face, layer by layer, that holds the point, and that face's layer;
// false when none does or that face has no plan area.
bool MarkAtPoint(const Surface& surface, const AcGePoint2d& point, double& mark, CString& layer);

}  // namespace dtm

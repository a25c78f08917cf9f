#pragma once
// The faces of a layer a plan path may cross, found through the layer's grid, and where the
// path crosses one of them: the same points, in the same order, as the face's intersection
// with the whole path gives.

#include <utility>
#include <vector>

#include "platform/ge/Array.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "terrain/surface/Surface.h"

namespace dtm {

struct FaceNearPath {
    int face = 0;
    // Runs of consecutive path segments, first and last, that may meet the face.
    std::vector<std::pair<int, int>> runs;
};

// In face order; every face with every segment where the layer has no grid.
std::vector<FaceNearPath> FacesNearPath(const SurfaceLayer& layer,
                                        const geometry::polyline2d& path);

// Where the path's runs cross the face's sides, each point once.
void CrossFace(const FaceTriangle& face, const geometry::polyline2d& path, const FaceNearPath& near,
               AcGePoint2dArray& crossings);

}  // namespace dtm

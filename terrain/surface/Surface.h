#pragma once
// A terrain surface: for each layer of its list, in list order, the triangular 3D faces read
// from that layer, in world coordinates of the host drawing.

#include <array>
#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace dtm {

struct FaceTriangle {
    std::array<AcGePoint3d, 3> corners;
};

struct SurfaceLayer {
    CString name;
    std::vector<FaceTriangle> faces;
};

using Surface = std::vector<SurfaceLayer>;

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

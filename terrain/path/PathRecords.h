#pragma once
// The working records of one mark collection along a path or a contour; none outlives it.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"
#include "terrain/surface/Surface.h"

namespace dtm {

// A point of the path with the ground height as z, and how far along the path it lies.
struct PathSample {
    AcGePoint3d point;
    double distance = 0.0;
};

struct LayerSamples {
    CString name;
    std::vector<PathSample> samples;
};

// Runs of consecutive samples along which the path stays on the layer's faces.
struct LayerClusters {
    CString name;
    std::vector<AcArray<AcGePoint3d>> clusters;
};

// The stretches (from, to) of distance along the path that a layer supplies.
struct LayerCover {
    CString name;
    std::vector<std::pair<double, double>> intervals;
};

struct FaceCorner {
    AcGePoint3d corner;
    const FaceTriangle* face = nullptr;
};

// How far along the path or contour a plan point lies; none when it lies off it.
using DistanceAt = std::function<std::optional<double>(const AcGePoint2d&)>;

}  // namespace dtm

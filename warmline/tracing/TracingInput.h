#pragma once
// The pipe of one network along one trace edge, laid from the edge's cross-section: the
// points of the pipe's bottom (plan x, y in drawing units, z in metres) and the objects put on
// it before it becomes a tracing graph. The device pointers point into the plan model's trace
// cuts, which outlive the run; the sliding supports' records are the builder's.

#include <cstddef>
#include <utility>
#include <vector>

#include "bom/tracing/devices/DeviceKinds.h"
#include "geometry/core/Point3d.h"
#include "platform/base/strings/CString.h"

namespace wl {

class TraceCutDevice;

struct TracingInput {
    std::vector<kest::geometry::CPoint3d> points;
    std::size_t edge = 0;
    // Without it the run gives no graph content.
    const TraceCutDevice* pipeDevice = nullptr;
    // Null for the drainage run.
    const std::vector<TraceCutDevice>* devices = nullptr;
    const TraceCutDevice* supportDevice = nullptr;
    // Metres from a point's z up to the pipe's axis.
    double heightOffset = 0.0;
    std::vector<std::pair<kest::geometry::CPoint3d, const tracing::SupportInfo*>> slidingSupports;
    // The device keys name devices of the drawing's catalogue.
    std::vector<std::pair<kest::geometry::CPoint3d, CString>> fixedSupports;
    std::vector<std::pair<kest::geometry::CPoint3d, CString>> compensators;
};

}  // namespace wl

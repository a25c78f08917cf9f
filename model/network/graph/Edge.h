#pragma once
// An edge of the trace graph: one route segment and the flow along it.

#include <memory>
#include <string>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "model/network/HeatMainSegment.h"

namespace wl {

class CTraceGraph;

class CEdge {
public:
    // The edge refers to the caller's segment itself, not to a copy: what the graph sets
    // reaches the caller, and the edge stays valid wherever the caller moves the segment.
    explicit CEdge(CHeatMainSegment& segment);

    const CHeatMainSegment& GetSegment() const { return *segment; }
    CHeatMainSegment& GetSegment4M() { return *segment; }

    // The flow direction: end minus start, negated when the flow runs against the drawing.
    kest::geometry::CVector2d GetDirectoin() const;
    bool IsPointInEdge(const kest::geometry::CPoint2d& point) const;
    void ReversDirection() { reversed = true; }

    // Adds the names not held yet, in list order.
    void UpdateNets(const std::vector<std::wstring>& names);
    const std::vector<std::wstring>& GetNets() const { return nets; }

private:
    friend class CTraceGraph;

    std::shared_ptr<CHeatMainSegment> segment;
    bool reversed = false;
    std::vector<std::wstring> nets;
};

}  // namespace wl

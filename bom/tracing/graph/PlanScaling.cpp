/*
 * Scales the plan coordinates of a graph in place, first on the vertices and then on the edges.
 * Only points change: the plan, real and trace lengths stored on an edge keep their values.
 */
#include "bom/tracing/graph/PlanScaling.h"

#include <vector>

namespace tracing {

namespace {

// Leaves z alone: with a factor of 0.001, the point (2000, 500, 3) becomes (2, 0.5, 3).
void Scale(AcGePoint3d& point, double factor) {
    point.x *= factor;
    point.y *= factor;
}

void Scale(PointDevice& device, double factor) {
    Scale(device.pos, factor);
    for (auto& [name, point] : device.points) Scale(point, factor);
}

}  // namespace

void ScalePlan(CTracingGraph& graph, double factor) {
    std::vector<PointDevice> devices;
    for (auto& [index, vertex] : graph.GetVertexMap4M()) {
        AcGePoint3d position = vertex.GetPos();
        Scale(position, factor);
        vertex.SetPos(position);
        if (vertex.GetPointDevVec().empty()) continue;
        // A copy is scaled because SetPointDevices clears the vertex's own list before it reads
        // its argument.
        devices = vertex.GetPointDevVec();
        for (PointDevice& device : devices) Scale(device, factor);
        // The open points are found again from the devices moved.
        vertex.SetPointDevices(devices);
    }
    for (auto& [index, edge] : graph.GetEdgesMap4M()) {
        // The edge hands these four points out as const, so each is copied, scaled and set back
        // through its own pair of accessors.
        for (const auto& [get, set] :
             {std::pair{&CNetEdge::GetPipeStart, &CNetEdge::SetPipeStart},
              std::pair{&CNetEdge::GetPipeEnd, &CNetEdge::SetPipeEnd},
              std::pair{&CNetEdge::GetStartPoint, &CNetEdge::SetStartPoint},
              std::pair{&CNetEdge::GetEndPoint, &CNetEdge::SetEndPoint}}) {
            AcGePoint3d point = (edge.*get)();
            Scale(point, factor);
            (edge.*set)(point);
        }
        for (LineDevice& device : edge.GetLineDevices()) {
            Scale(device.start, factor);
            Scale(device.end, factor);
        }
        for (PointDevice& device : edge.GetPointDevices()) Scale(device, factor);
        for (DeviceOnNet& device : edge.GetDevicesOnNet()) {
            Scale(device.pos, factor);
            if (device.points.empty()) continue;
            for (auto& [name, point] : device.points) Scale(point, factor);
        }
    }
}

}  // namespace tracing

/*
 * Keeps a vertex's devices together with the connection points still open at it. The open points
 * depend on the order in which devices arrive, so replacing the devices empties both lists and
 * replays the new ones through AddPointDevice.
 */
#include "bom/tracing/graph/NetVertex.h"

#include <algorithm>

#include "platform/ge/Tol.h"

namespace tracing {

namespace {

// The position, then the far connection points a device has.
std::vector<AcGePoint3d> ConnectionPoints(const PointDevice& device) {
    // The position goes first, so it is the first point tried for a join.
    std::vector<AcGePoint3d> points{device.pos};
    for (const wchar_t* anchor : {L"D2", L"D3"}) {
        const auto found = device.points.find(anchor);
        if (found != device.points.end()) points.push_back(found->second);
    }
    return points;
}

AcGeTol PointTolerance() {
    AcGeTol tolerance;
    tolerance.setEqualPoint(0.0001);
    return tolerance;
}

}  // namespace

void CNetVertex::SetPointDevices(const std::vector<PointDevice>& devices) {
    m_extremePoints.removeAll();
    m_pointDevices.clear();
    for (const PointDevice& device : devices) AddPointDevice(device);
}

void CNetVertex::AddPointDevice(const PointDevice& device) {
    std::vector<AcGePoint3d> points = ConnectionPoints(device);
    if (m_extremePoints.isEmpty()) {
        for (const AcGePoint3d& point : points) m_extremePoints.append(point);
    } else {
        static const AcGeTol tolerance = PointTolerance();
        for (auto candidate = points.begin(); candidate != points.end(); ++candidate) {
            const auto open = std::find_if(
                m_extremePoints.begin(), m_extremePoints.end(),
                [&](const AcGePoint3d& point) { return candidate->isEqualTo(point, tolerance); });
            // Only the first match joins: with P and Q open, a device with points Q and R leaves P
            // and R open.
            if (open == m_extremePoints.end()) continue;
            m_extremePoints.removeAt(static_cast<int>(open - m_extremePoints.begin()));
            // The erase invalidates candidate, so the loop has to end once the remaining points
            // are appended.
            points.erase(candidate);
            for (const AcGePoint3d& point : points) m_extremePoints.append(point);
            break;
        }
    }
    // While points are open, a device that meets none of them is still stored and leaves them
    // unchanged.
    m_pointDevices.push_back(device);
}

PointDevice* CNetVertex::EditDevice(const CString& name) {
    const auto found = std::find(m_pointDevices.begin(), m_pointDevices.end(), name);
    return found == m_pointDevices.end() ? nullptr : &*found;
}

}  // namespace tracing

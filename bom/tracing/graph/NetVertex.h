#pragma once
// A node of the tracing graph: a trace point of the network with the devices placed at it.
// It keeps the open connection points of those devices, the points where the next fitting of
// a chain joins.

#include <cstdint>
#include <limits>
#include <vector>

#include "bom/tracing/devices/Placements.h"
#include "platform/ge/Point3d.h"

namespace tracing {

class CNetVertex {
public:
    using Index = std::uint64_t;

    const AcGePoint3d& GetPos() const { return m_pos; }
    void SetPos(const AcGePoint3d& pos) { m_pos = pos; }
    double GetPipeMark() const { return m_pipeMark; }
    void SetPipeMark(double mark) { m_pipeMark = mark; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // The host's trace point the vertex stands for; all bits set for none.
    Index GetSourceIndex() const { return m_sourceIndex; }
    void SetSourceIndex(Index index) { m_sourceIndex = index; }
    bool NeedTracing() const { return m_needTracing; }
    void SetNeedTracing(bool need) { m_needTracing = need; }

    const std::vector<PointDevice>& GetPointDevVec() const { return m_pointDevices; }
    // Replaces the devices and rebuilds the open points from them, in order.
    void SetPointDevices(const std::vector<PointDevice>& devices);
    // A device sharing an open point closes it and opens its other connection points.
    void AddPointDevice(const PointDevice& device);
    // The first device of that kind, for change; null when none.
    PointDevice* EditDevice(const CString& name);

    const AcGePoint3dArray& GetExtremePoints() const { return m_extremePoints; }
    void AddExtremePoint(const AcGePoint3d& point) { m_extremePoints.append(point); }

private:
    AcGePoint3d m_pos;
    double m_pipeMark = 0.0;
    CString m_name;
    Index m_sourceIndex = std::numeric_limits<Index>::max();
    std::vector<PointDevice> m_pointDevices;
    bool m_needTracing = true;
    AcGePoint3dArray m_extremePoints;
};

}  // namespace tracing

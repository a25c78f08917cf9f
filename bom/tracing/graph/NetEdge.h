#pragma once
// A section of the tracing graph: the pipe between two nodes with its insulation and the
// devices placed along it. The pipe's own ends move inwards as fittings take the section's
// ends.

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "bom/tracing/devices/Placements.h"
#include "bom/tracing/devices/SharedText.h"
#include "bom/tracing/graph/BaseEdge.h"
#include "platform/ge/Point3d.h"

namespace tracing {

class CNetEdge : public CBaseEdge {
public:
    using Index = std::uint64_t;
    enum NetType : std::int32_t { kModelNet = 0, kOtherNet = 1 };

    explicit CNetEdge(double traceLength) : m_traceLength(traceLength) {}
    CNetEdge(const CNetEdge&) = default;
    CNetEdge& operator=(const CNetEdge&) = default;
    // An edge moves into its graph with the supports on it.
    CNetEdge(CNetEdge&&) noexcept = default;
    CNetEdge& operator=(CNetEdge&&) noexcept = default;
    ~CNetEdge() = default;

    // The trace length in metres, by which the graph walks order the sections.
    double GetLength() const override { return m_traceLength; }

    const std::vector<LineDevice>& GetLineDevices() const { return m_lineDevices; }
    std::vector<LineDevice>& GetLineDevices() { return m_lineDevices; }
    void SetLineDevices(const std::vector<LineDevice>& devices) { m_lineDevices = devices; }
    void AddLineDevice(const LineDevice& device) { m_lineDevices.push_back(device); }
    // Valid until the line devices change; null when there are none.
    LineDevice* GetLastLineDevice() {
        return m_lineDevices.empty() ? nullptr : &m_lineDevices.back();
    }
    const std::vector<PointDevice>& GetPointDevices() const { return m_pointDevices; }
    std::vector<PointDevice>& GetPointDevices() { return m_pointDevices; }
    void AddPointDevice(const PointDevice& device) { m_pointDevices.push_back(device); }
    const std::vector<DeviceOnNet>& GetDevicesOnNet() const { return m_devicesOnNet; }
    std::vector<DeviceOnNet>& GetDevicesOnNet() { return m_devicesOnNet; }
    void AddDeviceOnNet(DeviceOnNet device) { m_devicesOnNet.push_back(std::move(device)); }

    const PipeInfo& GetPipeInfo() const { return m_pipe; }
    void SetPipeInfo(const PipeInfo& pipe) { m_pipe = pipe; }
    const CoverInfo& GetCoverInfo() const { return m_cover; }
    void SetCoverInfo(const CoverInfo& cover) { m_cover = cover; }

    const AcGePoint3d& GetPipeStart() const { return m_pipeStart; }
    void SetPipeStart(const AcGePoint3d& point) { m_pipeStart = point; }
    const AcGePoint3d& GetPipeEnd() const { return m_pipeEnd; }
    void SetPipeEnd(const AcGePoint3d& point) { m_pipeEnd = point; }
    const AcGePoint3d& GetStartPoint() const { return m_startPoint; }
    void SetStartPoint(const AcGePoint3d& point) { m_startPoint = point; }
    const AcGePoint3d& GetEndPoint() const { return m_endPoint; }
    void SetEndPoint(const AcGePoint3d& point) { m_endPoint = point; }

    double GetPlanEdgeLen() const { return m_planLength; }
    void SetPlanEdgeLen(double length) { m_planLength = length; }
    double GetRealEdgeLen() const { return m_realLength; }
    void SetRealEdgeLen(double length) { m_realLength = length; }
    double GetTraceLen() const { return m_traceLength; }
    void SetTraceLen(double length) { m_traceLength = length; }
    NetType GetNetType() const { return m_netType; }
    void SetNetType(NetType type) { m_netType = type; }
    const CString& GetName() const { return m_name.Get(); }
    // Sections of one host segment share their name.
    void SetName(const SharedText& name) { m_name = name; }
    // The host's segment the section stands for; all bits set for none.
    Index GetSourceEdgeIndex() const { return m_sourceEdgeIndex; }
    void SetSourceEdgeIndex(Index index) { m_sourceEdgeIndex = index; }

private:
    std::vector<LineDevice> m_lineDevices;
    std::vector<PointDevice> m_pointDevices;
    std::vector<DeviceOnNet> m_devicesOnNet;
    PipeInfo m_pipe;
    CoverInfo m_cover;
    AcGePoint3d m_pipeStart;
    AcGePoint3d m_pipeEnd;
    AcGePoint3d m_startPoint;
    AcGePoint3d m_endPoint;
    double m_planLength = 0.0;
    double m_realLength = 0.0;
    double m_traceLength;
    NetType m_netType = kOtherNet;
    SharedText m_name;  // most sections go unnamed, and a copied graph shares the names
    Index m_sourceEdgeIndex = std::numeric_limits<Index>::max();
};

}  // namespace tracing

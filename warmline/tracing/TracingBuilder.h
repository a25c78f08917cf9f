#pragma once
// Turns a complete plan model into the tracing model: first a pipe run per network along
// every trace edge that has a cross-section, joined at the turns and carrying the supports
// and compensators of the plan; then a tracing graph per network from its runs.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector2d.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "warmline/tracing/SupportRecords.h"
#include "warmline/tracing/TracingInput.h"

namespace tracing {
class CTracingGraph;
struct GDevice;
}  // namespace tracing

namespace wl {

class CPlanModel;
class CTracingModel;
class TraceCutDevice;

inline constexpr const wchar_t* kDrainageNetwork = L"Дренаж";

class CTracingBuilder {
public:
    // Each network's runs in the order of their trace edges.
    using Runs = std::map<CString, std::vector<TracingInput>>;
    // A network's pipe where the cross line through a plan point meets its run.
    using PipePoints = std::map<CString, AcGePoint3d>;

    CTracingBuilder() = default;
    // The runs' sliding supports point to this builder's records.
    CTracingBuilder(const CTracingBuilder&) = delete;
    CTracingBuilder& operator=(const CTracingBuilder&) = delete;

    // False unless the model is complete, or when its runs cannot be laid; the model's
    // graphs are made otherwise, also when a graph ends early at a missing trace edge.
    bool Build(const CPlanModel& model, CTracingModel& out);

    // The pipe runs: false without a complete model and its trace graph, at a segment end
    // off the graph, or at a net of a cross-section without its pipe.
    bool CollectRuns(const CPlanModel& model);
    // Moves the ends of each network's runs on adjacent edges to where their chords meet;
    // false where it had to stop.
    bool JoinRunsAtTurns(const CPlanModel& model);

    PipePoints GetPipePointsAt(const CPlanModel& model, const AcGePoint2d& point) const;
    void AddFixedSupports(const CPlanModel& model);
    // The sliding supports drawn on the plan; each failing one is told and passed over.
    void AddSlidingSupports(const CPlanModel& model);
    // Sliding supports spread along every edge at the supports file's spacing, in place of
    // the drawn ones.
    void ArrangeSlidingSupports(const CPlanModel& model);
    void AddCompensators(const CPlanModel& model);
    void BuildGraphs(const CPlanModel& model, CTracingModel& out) const;

    const Runs& GetRuns() const { return m_runs; }
    Runs& GetRuns() { return m_runs; }

private:
    void AddDrainageRun(const CPlanModel& model, const std::vector<std::size_t>& vertices,
                        const kest::geometry::CVector2d& normal, const TraceCutDevice& drainage,
                        std::size_t edge, int scale);

    Runs m_runs;
    // The sliding supports' records, one per support device, which the runs' supports share.
    SupportRecords m_supportRecords;
};

}  // namespace wl

#pragma once
// Stand-ins for the plan model of the project's networks and its tracing model, with their
// builders, until the network model build lands: the models hold nothing and every build
// gives false, so whatever asks for a model goes its failure way.

#include <cstddef>
#include <map>
#include <vector>

#include "bom/tracing/devices/PipeInfo.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

class CProfInfo;

namespace wl {

class CTraceGraph;

class CPlanModel {
public:
    // None while the model holds no graph.
    const CTraceGraph* GetTraceGraph() const { return nullptr; }
    // The pipes of each network that the trace at the point carries.
    bool GetNetPipesAt(const AcGePoint2d& /*point*/,
                       std::map<CString, std::vector<AcDbObjectId>>& /*pipes*/) const {
        return false;
    }
    // The pipe of each network of the trace cut at the point and, when asked, the greatest
    // support height of the cut.
    bool GetNetPipesAt(const AcGePoint2d& /*point*/,
                       std::map<CString, tracing::PipeInfo>& /*pipes*/,
                       double* /*supportHeight*/ = nullptr) const {
        return false;
    }
    // The marks at the two points of the edge, and the entities between them.
    bool GetMarksBetween(std::size_t /*edge*/, const AcGePoint2d& /*first*/,
                         const AcGePoint2d& /*second*/, double& /*startMark*/, double& /*endMark*/,
                         std::vector<AcDbObjectId>& /*between*/) const {
        return false;
    }
};

class CTracingModel {
public:
    bool RunTracing() { return false; }
};

// Draws the tracing model's graphs; the empty model has none.
inline void DrawTracingGraphs(const CTracingModel& /*tracing*/) {}

class CPlanModelBuilder {
public:
    bool CollectObjects(CPlanModel&) { return false; }
    // A null name stands for every profile.
    bool BuildGraph(CPlanModel&, const CString* /*profileName*/) { return false; }
    bool BuildFullModel(CPlanModel&, const CString* /*profileName*/) { return false; }
    bool BuildWithTraceCuts(CPlanModel&) { return false; }
    // Along the trace-graph edges of a picked path through its plan points, into a second
    // model and the profile's geometry.
    bool BuildProfileModel(const CPlanModel& /*complete*/,
                           const std::vector<std::size_t>& /*pathEdges*/,
                           const AcArray<AcGePoint2d>& /*pathPoints*/, CPlanModel& /*profile*/,
                           CProfInfo& /*info*/) {
        return false;
    }
};

class CTracingBuilder {
public:
    bool Build(const CPlanModel& /*complete*/, CTracingModel&) { return false; }
};

}  // namespace wl

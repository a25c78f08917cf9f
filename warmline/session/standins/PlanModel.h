#pragma once
// Stand-ins for the plan model of the project's networks and its tracing model, with their
// builders, until the network model build lands: the models hold nothing and every build
// gives false, so whatever asks for a model goes its failure way.

#include <cstddef>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

class CProfInfo;

namespace wl {

class CPlanModel {};

class CTracingModel {
public:
    bool RunTracing() { return false; }
};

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

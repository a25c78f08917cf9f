#pragma once
// What the diagram builder gathers per trace fragment (an edge of the trace graph): the net
// record and the records of the network's objects on it, all keyed by edge id.

#include <cstddef>
#include <map>
#include <vector>

#include "geometry/core/Point2d.h"
#include "warmline/scheme/charpoint/SchCharPoint.h"
#include "warmline/scheme/compensator/SchCompensator.h"
#include "warmline/scheme/fixsup/SchFixSup.h"
#include "warmline/scheme/net/SchNetData.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tunit/SchTUnit.h"

namespace wl::scheme {

template <class Record>
using PerEdge = std::map<std::size_t, std::vector<Record>>;

struct SchemeRecords {
    // Only the edges whose section names a trace cut.
    std::map<std::size_t, SchNetData> nets;
    PerEdge<SchFixSupInfo> fixedSupports;
    // Turned left or right; those turned up or down are drop points.
    PerEdge<SchCompensatorInfo> compensators;
    PerEdge<SchCharPointInfo> charPoints;
    PerEdge<kest::geometry::CPoint2d> dropPoints;
    PerEdge<SchTUnitInfo> thermalUnits;
    PerEdge<SchSCompensatorInfo> bellows;
};

}  // namespace wl::scheme

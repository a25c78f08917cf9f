/*
 * Looks up both heat networks by class name; an output whose key is absent keeps its old value, so
 * callers set defaults first.
 */
#include "warmline/collisions/MinDistances.h"

#include "warmline/plan-commands/topo/TopoClassifier.h"

namespace wl {

void GetMinDistances(const MinDistanceEntry& entry, double& channel, double& channelless) {
    if (const auto found = entry.find(plan::kHeatNetworkInChannelClass); found != entry.end())
        channel = found->second;
    if (const auto found = entry.find(plan::kHeatNetworkClass); found != entry.end())
        channelless = found->second;
}

}  // namespace wl

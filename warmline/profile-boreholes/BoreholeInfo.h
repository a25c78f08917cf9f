#pragma once
// A borehole's marking and its ground layers, as the borehole command collects them and the
// borehole object keeps them.

#include <set>

#include "platform/base/strings/CString.h"

namespace wl::profile {

struct BoreGroundInfo {
    CString name;
    // Of the layer's bottom below the borehole's top, in metres.
    double depth = 0.0;
};

// Layers by depth; a layer at a depth already held is not taken in.
struct ByDepth {
    bool operator()(const BoreGroundInfo& a, const BoreGroundInfo& b) const {
        return a.depth < b.depth;
    }
};
using BoreGrounds = std::set<BoreGroundInfo, ByDepth>;

struct BoreholeInfo {
    CString mark;
    BoreGrounds grounds;
};

}  // namespace wl::profile

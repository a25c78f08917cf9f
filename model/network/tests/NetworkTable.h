/*
 * Holds one network as plain data: the segments to build it from and the results expected of it.
 * The records refer to vertices and segments by their position in the lists, so reordering either
 * list would break them.
 */
#pragma once
// The random networks that make_networks.py wrote, with what networkx computed for them.

#include <cstddef>
#include <string>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/tests/TestNetwork.h"

namespace wl::test {

struct NetworkTable {
    struct TreeRow {
        std::size_t vertex = 0;
        bool reached = false;
        // Meaningful only when reached is true, as is the path.
        double distance = 0.0;
        Indices path;
    };
    struct PathRow {
        std::size_t from = 0;
        std::size_t to = 0;
        bool found = false;
        Indices vertices;
    };
    struct WalkRow {
        std::size_t start = 0;
        Indices order;
    };

    std::string name;
    std::vector<SegmentEnds> segments;
    std::vector<CPoint2d> vertices;
    std::size_t source = 0;
    std::vector<TreeRow> tree;
    // One flag per segment, in the same order; true means that the flow runs from the drawn end to
    // the drawn start.
    std::vector<bool> flowReversed;
    std::vector<PathRow> paths;
    std::vector<WalkRow> dfsVertices;
    std::vector<WalkRow> dfsEdges;
    std::vector<WalkRow> bfsVertices;
    std::vector<WalkRow> bfsEdges;
};

// The names of the committed tables.
std::vector<std::string> NetworkTableNames();
// Takes the name without folder or extension and throws std::runtime_error when the file cannot be
// opened.
NetworkTable ReadNetworkTable(const std::string& name);

}  // namespace wl::test

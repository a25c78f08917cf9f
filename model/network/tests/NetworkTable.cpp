/*
 * Reads network tables from text files in the test data folder. Each line is one record, a keyword
 * followed by fields in a fixed order, and ReadNetworkTable appends it to the list for that
 * keyword. The order of the lines therefore decides the indices. Lines with an unknown keyword,
 * blank ones included, add nothing.
 */
#include "model/network/tests/NetworkTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wl::test {

namespace {

const std::filesystem::path kFolder = std::filesystem::path(KEST_TEST_DATA) / "networks";

Indices ReadIndices(std::istream& in) {
    Indices indices;
    // Reads until extraction fails, at the end of the line or at the first thing that is not a
    // number. An index list must therefore be the last field of its record; with nothing left it
    // is empty.
    for (std::size_t index = 0; in >> index;) indices.push_back(index);
    return indices;
}

NetworkTable::WalkRow ReadWalk(std::istream& in) {
    NetworkTable::WalkRow row;
    in >> row.start;
    // Must follow the read of the start, or that number would become the first of the order: "3 3
    // 1 0" gives start 3 and order 3, 1, 0.
    row.order = ReadIndices(in);
    return row;
}

}  // namespace

std::vector<std::string> NetworkTableNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    // A directory is listed in no specified order; sorting keeps the order of the tests stable.
    std::sort(names.begin(), names.end());
    return names;
}

NetworkTable ReadNetworkTable(const std::string& name) {
    std::ifstream file(kFolder / (name + ".txt"));
    if (!file) throw std::runtime_error("cannot read the network table " + name);
    NetworkTable table;
    table.name = name;
    for (std::string line; std::getline(file, line);) {
        // A stream per line keeps a short record from taking fields of the next one.
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "segment") {
            SegmentEnds ends;
            in >> ends.start.x >> ends.start.y >> ends.end.x >> ends.end.y;
            table.segments.push_back(ends);
        } else if (key == "vertex") {
            // Read only to get past it. The vertex goes to the end of the list, so these lines
            // must come in index order, as must the flow lines below.
            std::size_t index = 0;
            CPoint2d point;
            in >> index >> point.x >> point.y;
            table.vertices.push_back(point);
        } else if (key == "source") {
            in >> table.source;
        } else if (key == "tree") {
            NetworkTable::TreeRow row;
            in >> row.vertex >> row.reached;
            // The flag is written as 0 or 1. After a 0 the distance and path keep their defaults,
            // 0 and empty.
            if (row.reached) {
                in >> row.distance;
                row.path = ReadIndices(in);
            }
            table.tree.push_back(row);
        } else if (key == "flow") {
            std::size_t edge = 0;
            bool reversed = false;
            in >> edge >> reversed;
            table.flowReversed.push_back(reversed);
        } else if (key == "path") {
            NetworkTable::PathRow row;
            in >> row.from >> row.to >> row.found;
            row.vertices = ReadIndices(in);
            table.paths.push_back(row);
        } else if (key == "dfs-vertices") {
            table.dfsVertices.push_back(ReadWalk(in));
        } else if (key == "dfs-edges") {
            table.dfsEdges.push_back(ReadWalk(in));
        } else if (key == "bfs-vertices") {
            table.bfsVertices.push_back(ReadWalk(in));
        } else if (key == "bfs-edges") {
            table.bfsEdges.push_back(ReadWalk(in));
        }
    }
    return table;
}

}  // namespace wl::test

#pragma once
// Reads the reference tables in tests/data: one case per line, '#' lines are comments.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kest::geometry::test {

using Row = std::vector<double>;

inline std::vector<Row> readTable(const std::string& name, std::size_t columns) {
    const std::string path = std::string(KEST_TEST_DATA) + "/" + name;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Row row;
        for (double value; fields >> value;) row.push_back(value);
        if (row.size() != columns) throw std::runtime_error("bad row in " + path + ": " + line);
        rows.push_back(row);
    }
    if (rows.empty()) throw std::runtime_error("no rows in " + path);
    return rows;
}

}  // namespace kest::geometry::test

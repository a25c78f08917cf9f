#pragma once
// Which row of a table of cases a loop is at, for SCOPED_TRACE: "row 3 of 7".

#include <iterator>
#include <string>

namespace kest::testing {

template <class Table, class Case>
std::string RowOf(const Table& table, const Case& row) {
    const auto index = &row - std::data(table);
    return "row " + std::to_string(index + 1) + " of " + std::to_string(std::size(table));
}

}  // namespace kest::testing

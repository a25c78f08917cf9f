/*
 * Constructing a Table parses the whole file at once, so a malformed table throws before the first
 * case runs. The header is turned into name-to-position spans, and each data line is then checked
 * against their total width and stored as a Row. Rows look names up through a pointer to the spans
 * inside their Table, so the Table must outlive its rows, including copies of them.
 */
#pragma once
// Reads the reference tables in tests/data. The first line names the columns
// ("# start(2) end(2) bulge": a name, and in brackets how many values it spans); further '#'
// lines are comments; then one case per line. Tests read values by column name, and each row
// knows where it came from, for the failure message.

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry::test {

struct Columns {
    struct Span {
        std::size_t first = 0;
        std::size_t width = 1;
    };
    // The transparent comparator std::less<> lets find() take a string_view without building a
    // std::string.
    std::map<std::string, Span, std::less<>> spans;
    // The sum of all widths: while the header is read it is the start of the next column,
    // afterwards the number of values a data line must have.
    std::size_t count = 0;
};

class Row {
public:
    Row(const Columns& columns, std::vector<double> values, std::string where)
        : m_columns(&columns), m_values(std::move(values)), m_where(std::move(where)) {}

    // The value of a one-wide column.
    double operator[](std::string_view column) const { return at(column, 0); }

    // The k-th value of a column.
    double at(std::string_view column, std::size_t k) const {
        const auto found = m_columns->spans.find(column);
        if (found == m_columns->spans.end())
            throw std::runtime_error(m_where + ": no column " + std::string(column));
        // Without this check, index 2 of a two-wide column would quietly read the first value of
        // its neighbour.
        if (k >= found->second.width)
            throw std::runtime_error(m_where + ": column " + std::string(column) + " has " +
                                     std::to_string(found->second.width) + " values");
        return m_values[found->second.first + k];
    }

    // "file:line: the line", for SCOPED_TRACE.
    const std::string& where() const { return m_where; }

private:
    // Points into the owning Table, not at a copy.
    const Columns* m_columns;
    std::vector<double> m_values;
    std::string m_where;
};

class Table {
public:
    explicit Table(const std::string& name) {
        const std::string path = std::string(KEST_TEST_DATA) + "/" + name;
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot open " + path);
        std::string line;
        // rfind with position 0 only matches at the start of the line, so this is a prefix test.
        if (!std::getline(in, line) || line.rfind("# ", 0) != 0)
            throw std::runtime_error(path + ": the first line must name the columns");
        readHeader(line.substr(2), path);
        for (int number = 2; std::getline(in, line); ++number) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::vector<double> values;
            // Extraction stops at the first text that is not a number. A bad field in the middle
            // thus leaves too few values, which the count check below reports.
            for (double value; fields >> value;) values.push_back(value);
            const std::string where = name + ":" + std::to_string(number) + ": " + line;
            if (values.size() != m_columns.count)
                throw std::runtime_error(where + ": " + std::to_string(values.size()) +
                                         " values where the header names " +
                                         std::to_string(m_columns.count));
            m_rows.emplace_back(m_columns, std::move(values), where);
        }
        // A loop over no rows would let a test pass without checking anything.
        if (m_rows.empty()) throw std::runtime_error("no rows in " + path);
    }
    // Copied rows would still point at the columns of the table they came from.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    void readHeader(const std::string& header, const std::string& path) {
        std::istringstream names(header);
        for (std::string token; names >> token;) {
            // For "start(2) end(2) bulge" the spans are {0, 2}, {2, 2} and {4, 1}, and the count
            // ends at 5.
            Columns::Span span{m_columns.count, 1};
            if (const std::size_t open = token.find('('); open != std::string::npos) {
                // std::stoul reads the digits and stops at the closing bracket, so "2)" gives 2;
                // it throws when no digits follow.
                span.width = std::stoul(token.substr(open + 1));
                token.resize(open);
            }
            // emplace keeps an existing entry and reports false, which is how a repeated name is
            // noticed.
            if (!m_columns.spans.emplace(token, span).second)
                throw std::runtime_error(path + ": column " + token + " named twice");
            m_columns.count += span.width;
        }
    }

    Columns m_columns;
    std::vector<Row> m_rows;
};

// Points and vectors of two- and three-wide columns.
inline CPoint2d point2d(const Row& row, std::string_view column) {
    // A column narrower than two throws in at() instead of giving a point with a borrowed
    // coordinate.
    return {row.at(column, 0), row.at(column, 1)};
}
inline CVector2d vector2d(const Row& row, std::string_view column) {
    return {row.at(column, 0), row.at(column, 1)};
}
inline CPoint3d point3d(const Row& row, std::string_view column) {
    return {row.at(column, 0), row.at(column, 1), row.at(column, 2)};
}
inline CVector3d vector3d(const Row& row, std::string_view column) {
    return {row.at(column, 0), row.at(column, 1), row.at(column, 2)};
}

}  // namespace kest::geometry::test

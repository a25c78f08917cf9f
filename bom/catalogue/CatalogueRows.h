#pragma once
// The records in which the device catalogue holds its tables, and the turning of a
// catalogue row into a parameter map and back.

#include <map>
#include <vector>

#include "bom/shared/ParamMap.h"

namespace spec {

// One cell: the column header and the cell text.
struct RowData {
    CString key;
    CString value;
    bool operator==(const RowData&) const = default;
};

using CatalogueRow = std::vector<RowData>;

// One table: the worksheet (or database table) name and its rows, top to bottom.
struct StrTablePair {
    CString name;
    std::vector<CatalogueRow> rows;
    bool operator==(const StrTablePair&) const = default;
};

// A document's time stamp and its tables in sheet order.
struct DocTables {
    CString check;
    std::vector<StrTablePair> tables;
    bool operator==(const DocTables&) const = default;
};

using Docs = std::map<CString, DocTables>;
// By device kind, the product name of the specification configuration.
using DevicesMap = std::map<CString, Docs>;

// Appends one cell per entry, in map order.
void ConvertMapToVec(const ParamMap& map, CatalogueRow& row);
// Inserts the cells in row order; of equal keys the first wins.
void ConvertVecToMap(const CatalogueRow& row, ParamMap& map);

// Finds a cell of a row by its column name; keeps a reference to the name.
class CRowDataFinder {
public:
    explicit CRowDataFinder(const CString& key) : m_key(key) {}
    bool operator()(const RowData& cell) const { return cell.key == m_key; }

private:
    const CString& m_key;
};

}  // namespace spec

#pragma once
// The description of the catalogue tables kept in a database: for every table, where it is
// filed in the catalogue, which workbook table it was made from, the database table and its
// columns.

#include <map>
#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "platform/base/strings/CString.h"

namespace database {

struct ColumnFormat {
    enum DataType { String = 0, Int = 1, Double = 2 };

    CString name;    // the column in the database table
    CString header;  // the catalogue column title, the key of its cells
    DataType type = String;
    int prec = 0;  // decimals of a Double column

    // A Double's text is read back and printed with `prec` decimals; others, and an empty
    // text, stay as they are.
    void MakeRowData(const CString& text, spec::RowData& cell) const;
};

struct TableFormat {
    CString name;  // the device kind the table is filed under
    CString doc;   // the table's name inside its workbook
    std::vector<ColumnFormat> columns;
    CString tname;  // the database table
};

// By document key.
using TFormat = std::map<CString, TableFormat>;

// Adds the tables of the file to `format`, keeping entries already there; false only when
// the file is no XML document.
bool ReadDatabaseXML(const CString& path, TFormat& format);

}  // namespace database

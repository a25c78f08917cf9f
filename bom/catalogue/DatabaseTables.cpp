/*
 * Fills the devices map from an ODBC source with one SELECT for each described table.
 * ReadDatabaseTables opens the connection and walks the description, ReadTable turns records into
 * rows, and FieldText turns each value into text for the column's description to parse. A table
 * enters the store only after it has been read to its end, so a failure partway leaves that
 * document's earlier rows in place.
 */
#include "bom/catalogue/DatabaseTables.h"

#include "common/text/NumberText.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/Recordset.h"

namespace database {

namespace {

// Doubles with a point, whatever the locale, so that MakeRowData reads them back whole.
CString FieldText(const CDBVariant& field, int decimals) {
    switch (field.m_dwType) {
        case DBVT_SHORT:
            return CString(std::to_wstring(field.m_iVal));
        case DBVT_LONG:
            return CString(std::to_wstring(field.m_lVal));
        case DBVT_DOUBLE:
            return cmnCommonFuncs::double2string(field.m_dblVal, decimals, 0.0, false, false);
        case DBVT_STRING:
        case DBVT_ASTRING:
        case DBVT_WSTRING:
            return field.m_string;
        default:
            // Null fields and the types not listed above become an empty text.
            return CString();
    }
}

bool ReadTable(CDatabase& database, const TableFormat& table, spec::StrTablePair& read) {
    CRecordset records(&database);
    records.Open(CRecordset::forwardOnly, L"SELECT * FROM " + QuoteIdentifier(table.tname));
    // The source must have one column more than the description: its first, which the loop below
    // skips. Five described columns need six fields, and field 1 goes with columns[0].
    if (records.GetODBCFieldCount() != static_cast<short>(table.columns.size() + 1)) return false;
    read.name = table.tname;
    for (; !records.IsEOF(); records.MoveNext()) {
        spec::CatalogueRow& row = read.rows.emplace_back();
        for (short field = 1; field < records.GetODBCFieldCount(); ++field) {
            const ColumnFormat& column = table.columns[field - 1];
            CDBVariant value;
            records.GetFieldValue(field, value);
            column.MakeRowData(FieldText(value, column.prec), row.emplace_back());
        }
    }
    return true;
}

}  // namespace

CString QuoteIdentifier(const CString& name) {
    CString quoted = L"\"";
    for (const wchar_t ch : name.str()) quoted += ch == L'"' ? CString(L"\"\"") : CString(ch);
    return quoted + L"\"";
}

bool ReadDatabaseTables(const CString& connect, const TFormat& format, spec::DevicesMap& store) {
    CDatabase database;
    try {
        database.OpenEx(connect);
        for (const auto& [document, table] : format) {
            spec::StrTablePair read;
            if (!ReadTable(database, table, read)) return false;
            // The kind comes from table.name, while table.tname names the table in the source.
            spec::DocTables& tables = store[table.name][document];
            tables.check.Empty();
            tables.tables = {std::move(read)};
        }
    } catch (CDBException* error) {
        if (database.InTransaction()) database.Rollback();
        AfxMessageBox(error->m_strError);
        // The exception arrives by pointer, and the catcher frees it once its text has been used.
        error->Delete();
        return false;
    }
    return true;
}

}  // namespace database

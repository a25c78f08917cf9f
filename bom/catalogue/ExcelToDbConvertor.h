#pragma once
// Copies the tables of one catalogue workbook into a database, one table per sheet as the
// database description says, so that the catalogue can later be read from there.

#include <vector>

#include "bom/catalogue/TableDescription.h"

class CDatabase;
class CDBVariant;
class CStdioFile;

class CExcelToDbConvertor {
public:
    // The description must outlive the converter.
    CExcelToDbConvertor(const CString& path, const database::TFormat& format);

    // True when every sheet was converted; each statement is logged before it runs. A
    // failing statement ends the conversion with the database's exception.
    bool Convert(const CString& connect, CStdioFile& log);

private:
    struct Statement {
        CString sql;
        std::vector<CDBVariant> parameters;
    };

    bool CreateTable(const spec::StrTablePair& table, const database::TableFormat& format,
                     const CString& tableName, CDatabase& database, CStdioFile& log);
    bool FormCreateTableStr(const database::TableFormat& format, const CString& tableName,
                            CString& statement) const;
    bool FillTable(const spec::StrTablePair& table, const database::TableFormat& format,
                   const CString& tableName, CDatabase& database, CStdioFile& log);
    bool FormInsertRowStr(const database::TableFormat& format, const spec::CatalogueRow& row,
                          int number, const CString& tableName, Statement& statement) const;
    CString GetFileName() const;
    bool IsTableExist(const CString& tableName, CDatabase& database) const;
    const database::TableFormat* RuleFor(const CString& document, const CString& sheet) const;

    CString m_path;
    const database::TFormat& m_format;
};

// The connection string with the value of its password keyword hidden.
CString MaskedConnectString(const CString& connect);
// The SQL type of a column; false for a type without one.
bool FormDataTypeStr(database::ColumnFormat::DataType type, CString& text);
// An empty number cell as the number zero.
CString CreateZeroSymbol(const CString& text, database::ColumnFormat::DataType type);

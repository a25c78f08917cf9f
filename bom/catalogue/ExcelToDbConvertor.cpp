#include "bom/catalogue/ExcelToDbConvertor.h"

#include <cwchar>

#include "bom/catalogue/Catalog.h"
#include "bom/catalogue/DatabaseTables.h"
#include "common/text/NumberText.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/StdioFile.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"

namespace {

using database::ColumnFormat;

void LogLine(CStdioFile& log, const CString& text) {
    log.WriteString(text + L"\n\r");
    log.Flush();
}

// A value the column's type can hold goes as that type; any other as the text it is, so
// that the database decides, as it would for the text in the statement.
CDBVariant Parameter(const CString& text, ColumnFormat::DataType type) {
    wchar_t* end = nullptr;
    if (type == ColumnFormat::Int) {
        const long value = std::wcstol(text.GetString(), &end, 10);
        if (!text.IsEmpty() && *end == L'\0') return CDBVariant(value);
    } else if (type == ColumnFormat::Double) {
        const double value = std::wcstod(text.GetString(), &end);
        if (!text.IsEmpty() && *end == L'\0') return CDBVariant(value);
    }
    return CDBVariant(text);
}

CString LiteralOf(const CDBVariant& value) {
    switch (value.m_dwType) {
        case DBVT_LONG:
            return CString(std::to_wstring(value.m_lVal));
        case DBVT_DOUBLE:
            return cmnCommonFuncs::double2stringTrim0(value.m_dblVal, 8, 0.0, false, false);
        default: {
            CString quoted = value.m_string;
            quoted.Replace(L"'", L"''");
            return L"'" + quoted + L"'";
        }
    }
}

// The statement with its parameter values, as the log shows it.
CString LogText(const CString& sql, const std::vector<CDBVariant>& parameters) {
    if (parameters.empty()) return sql;
    CString text = sql + L" [";
    for (std::size_t index = 0; index < parameters.size(); ++index)
        text += (index > 0 ? L", " : L"") + LiteralOf(parameters[index]);
    return text + L"]";
}

}  // namespace

CString MaskedConnectString(const CString& connect) {
    CString masked;
    int start = 0;
    while (start <= connect.GetLength()) {
        int end = connect.Find(L';', start);
        if (end < 0) end = connect.GetLength();
        CString part = connect.Mid(start, end - start);
        const int equals = part.Find(L'=');
        if (equals >= 0) {
            CString key = part.Left(equals);
            if (key.Trim().CompareNoCase(L"PWD") == 0) part = part.Left(equals + 1) + L"*****";
        }
        masked += part;
        if (end < connect.GetLength()) masked += L";";
        start = end + 1;
    }
    return masked;
}

bool FormDataTypeStr(ColumnFormat::DataType type, CString& text) {
    switch (type) {
        case ColumnFormat::String:
            text = L"varchar(255)";
            return true;
        case ColumnFormat::Int:
            text = L"int";
            return true;
        case ColumnFormat::Double:
            text = L"float";
            return true;
    }
    return false;
}

CString CreateZeroSymbol(const CString& text, ColumnFormat::DataType type) {
    switch (type) {
        case ColumnFormat::String:
            return text;
        case ColumnFormat::Int:
            return text.IsEmpty() ? CString(L"0") : text;
        case ColumnFormat::Double:
            return text.IsEmpty() ? CString(L"0.0") : text;
    }
    return L"0";
}

CExcelToDbConvertor::CExcelToDbConvertor(const CString& path, const database::TFormat& format)
    : m_path(path), m_format(format) {}

bool CExcelToDbConvertor::Convert(const CString& connect, CStdioFile& log) {
    LogLine(log, MaskedConnectString(connect));
    CCatalog catalog(m_path, false, 0.0, false, false);
    LogLine(log, L"Open Excel");
    std::vector<spec::StrTablePair> tables;
    if (!catalog.GetData(tables)) return false;
    LogLine(log, L"Close Excel");
    const CString name = GetFileName();
    for (const spec::StrTablePair& table : tables) {
        const database::TableFormat* rule = RuleFor(name, table.name);
        if (rule == nullptr) {
            LogLine(log, L"Error in XML-rule " + table.name);
            return false;
        }
        CDatabase database;
        database.OpenEx(connect);
        LogLine(log, L"DatabaseOpen");
        if (!CreateTable(table, *rule, rule->tname, database, log) ||
            !FillTable(table, *rule, rule->tname, database, log)) {
            database.Close();
            return false;
        }
        database.Close();
    }
    LogLine(log, L"Convert complete " + m_path);
    return true;
}

const database::TableFormat* CExcelToDbConvertor::RuleFor(const CString& document,
                                                          const CString& sheet) const {
    const auto rule = m_format.find(document);
    return rule != m_format.end() && rule->second.doc == sheet ? &rule->second : nullptr;
}

CString CExcelToDbConvertor::GetFileName() const {
    const std::wstring_view name = platform::SplitPath(m_path.str()).name;
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring_view::npos ? CString() : CString(name.substr(0, dot));
}

bool CExcelToDbConvertor::IsTableExist(const CString& tableName, CDatabase& database) const {
    try {
        database.ExecuteSQL(L"SELECT * FROM " + database::QuoteIdentifier(tableName));
        return true;
    } catch (CDBException* error) {
        error->Delete();
        return false;
    }
}

bool CExcelToDbConvertor::FormCreateTableStr(const database::TableFormat& format,
                                             const CString& tableName, CString& statement) const {
    statement =
        L"CREATE TABLE " + database::QuoteIdentifier(tableName) + L" (\"Id\" int PRIMARY KEY";
    for (const ColumnFormat& column : format.columns) {
        CString type;
        if (!FormDataTypeStr(column.type, type)) return false;
        statement += L", " + database::QuoteIdentifier(column.name) + L" " + type;
    }
    statement += L")";
    return true;
}

bool CExcelToDbConvertor::CreateTable(const spec::StrTablePair&,
                                      const database::TableFormat& format, const CString& tableName,
                                      CDatabase& database, CStdioFile& log) {
    CString statement;
    if (!FormCreateTableStr(format, tableName, statement)) return false;
    if (IsTableExist(tableName, database)) {
        if (AfxMessageBox(L"Таблица \"" + tableName + L"\" уже существует. Заменить?",
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        database.ExecuteSQL(L"DROP TABLE " + database::QuoteIdentifier(tableName));
    }
    LogLine(log, statement);
    database.ExecuteSQL(statement);
    LogLine(log, L"ОК");
    return true;
}

bool CExcelToDbConvertor::FormInsertRowStr(const database::TableFormat& format,
                                           const spec::CatalogueRow& row, int number,
                                           const CString& tableName, Statement& statement) const {
    CString names = L"\"Id\"";
    CString marks = L"?";
    statement.parameters = {CDBVariant(static_cast<long>(number))};
    for (std::size_t index = 0; index < format.columns.size(); ++index) {
        const ColumnFormat& column = format.columns[index];
        CString type;
        if (!FormDataTypeStr(column.type, type)) return false;
        CString value = CreateZeroSymbol(row[index].value, column.type);
        if (column.type == ColumnFormat::Double) value = cmnCommonFuncs::CorrectDataStr(value);
        names += L", " + database::QuoteIdentifier(column.name);
        marks += L", ?";
        statement.parameters.push_back(Parameter(value, column.type));
    }
    statement.sql = L"INSERT INTO " + database::QuoteIdentifier(tableName) + L" (" + names +
                    L") VALUES (" + marks + L")";
    return true;
}

bool CExcelToDbConvertor::FillTable(const spec::StrTablePair& table,
                                    const database::TableFormat& format, const CString& tableName,
                                    CDatabase& database, CStdioFile& log) {
    if (!database.BeginTrans()) return false;
    try {
        int number = 0;
        for (const spec::CatalogueRow& row : table.rows) {
            ++number;
            Statement statement;
            if (row.size() != format.columns.size()) {
                AfxMessageBox(L"Найдено расхождение между данными xml-файла и файлом Excel!",
                              MB_OK);
                database.Rollback();
                return false;
            }
            if (!FormInsertRowStr(format, row, number, tableName, statement)) {
                database.Rollback();
                return false;
            }
            LogLine(log, LogText(statement.sql, statement.parameters));
            database.ExecuteSQL(statement.sql, statement.parameters);
            LogLine(log, L"ОК");
        }
    } catch (CDBException*) {
        // Rows half inserted must not stay behind the caller's back.
        database.Rollback();
        throw;
    }
    return database.CommitTrans();
}

/*
 * Turns a table name or a statement into one executed query and keeps its current row in memory.
 * Open runs the statement, stores the column descriptions and fetches the first row; MoveNext
 * fetches the next. Each fetch reads the whole row into m_record and then runs the derived set's
 * field exchange over it. Field access is answered from m_record, so fields can be read repeatedly
 * and in any order, and m_eof guards both access and movement.
 */
#include "platform/odbc/Recordset.h"

#include <cstdio>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"

namespace {

// A misuse of the record set, reported as the driver manager reports its own.
[[noreturn]] void ThrowMisuse(const wchar_t* text) { throw new CDBException(-1, text, L""); }

}  // namespace

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}

CRecordset::~CRecordset() = default;

BOOL CRecordset::Open(UINT openType, const CString& sql, DWORD /*options*/) {
    return Open(openType, sql, std::vector<CDBVariant>{});
}

BOOL CRecordset::Open(UINT openType, LPCWSTR sql, DWORD options) {
    // Ends in the virtual overload, so a derived set that overrides it sees these calls too. A
    // null text becomes an empty one, which stands for GetDefaultSQL.
    return Open(openType, CString(sql != nullptr ? sql : L""), options);
}

CString CRecordset::GetDefaultConnect() { return L"ODBC;"; }

CString CRecordset::GetDefaultSQL() { return CString(); }

void CRecordset::DoFieldExchange(CFieldExchange*) {}

// Only the first letters decide, without regard to case or leading blanks: " select a" is returned
// as given, while the table items with the bound columns Id and name becomes "SELECT Id, name FROM
// items". Names go in unquoted, so any quotes must be part of the names themselves.
CString CRecordset::StatementFor(const CString& sql) {
    const CString given = sql.IsEmpty() ? GetDefaultSQL() : sql;
    CString head = given;
    head.TrimLeft();
    head = head.Left(6);
    head.MakeUpper();
    if (head == L"SELECT" || head.Left(5) == L"{CALL") return given;
    CFieldExchange names(CFieldExchange::Name);
    DoFieldExchange(&names);
    CString columns;
    for (const CString& column : names.m_columns)
        columns += (columns.IsEmpty() ? L"" : L", ") + column;
    return L"SELECT " + (columns.IsEmpty() ? CString(L"*") : columns) + L" FROM " + given;
}

BOOL CRecordset::Open(UINT openType, const CString& sql,
                      const std::vector<CDBVariant>& parameters) {
    Close();
    const UINT type = openType == AFX_DB_USE_DEFAULT_TYPE ? m_nDefaultType : openType;
    if (type == dynamic) ThrowMisuse(L"Dynamic record sets are not supported.");
    if (m_pDatabase == nullptr) {
        m_ownDatabase = std::make_unique<CDatabase>();
        m_ownDatabase->OpenEx(GetDefaultConnect(), CDatabase::noOdbcDialog);
        // Set only after the connection succeeded, so a failed Open tries to connect again next
        // time, while a later one reuses this database.
        m_pDatabase = m_ownDatabase.get();
    }
    platform::odbc::Statement statement =
        platform::odbc::Execute(*m_pDatabase, StatementFor(sql), parameters);
    // Read while the statement is still local: a failure here frees it and leaves the set closed.
    const auto columns = platform::odbc::Guarded([&] { return statement.Columns(); });
    m_statement.emplace(std::move(statement));
    for (const auto& column : columns)
        m_fields.push_back({CString(platform::Utf8ToWide(column.name)), column.sqlType,
                            column.precision, column.scale, column.nullability});
    // Makes IsEOF meaningful right after Open; an empty result still opens and returns TRUE.
    Fetch();
    return TRUE;
}

void CRecordset::Close() {
    m_statement.reset();
    m_fields.clear();
    m_record.clear();
    // With the end flag set, MoveNext and Field refuse a closed set before touching the released
    // statement or row. A database the set made itself stays connected.
    m_eof = true;
}

void CRecordset::MoveNext() {
    if (m_eof) ThrowMisuse(L"Attempt to move past the end.");
    Fetch();
}

void CRecordset::Fetch() {
    m_record.clear();
    // A statement without columns, such as an INSERT, has no cursor to fetch from and is at its
    // end at once.
    m_eof = m_fields.empty() || !platform::odbc::Guarded([&] { return m_statement->Fetch(); });
    if (m_eof) return;
    // Left to right, the order every driver supports for reading column data.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const unsigned long type = platform::odbc::FieldTypeOf(m_fields[i].m_nSQLType);
        m_record.push_back(platform::odbc::FromValue(
            platform::odbc::Guarded([&] { return m_statement->Read(static_cast<int>(i), type); })));
    }
    CFieldExchange fields(CFieldExchange::Fetch, &m_record);
    // Not reached at the end, so bound members keep the last record's values.
    DoFieldExchange(&fields);
}

void CRecordset::GetODBCFieldInfo(short index, CODBCFieldInfo& info) const {
    if (index < 0 || index >= GetODBCFieldCount()) ThrowMisuse(L"No such field.");
    info = m_fields[index];
}

// The reference holds only until the next fetch or Close, both of which clear m_record.
const CDBVariant& CRecordset::Field(short index) const {
    if (m_eof) ThrowMisuse(L"No current record.");
    if (index < 0 || index >= GetODBCFieldCount()) ThrowMisuse(L"No such field.");
    return m_record[index];
}

void CRecordset::GetFieldValue(short index, CDBVariant& value) const { value = Field(index); }

void CRecordset::GetFieldValue(short index, CString& value) const {
    value = platform::odbc::FieldText(Field(index));
}

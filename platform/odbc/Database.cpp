/*
 * Carries wide-text statements and typed parameters down to one driver connection, converting them
 * to UTF-8 and plain values first. Driver calls that can fail run inside Guarded. A transaction is
 * autocommit switched off and later on again, with m_inTransaction deciding whether a begin or an
 * end is allowed at all.
 */
#include "platform/odbc/Database.h"

#include "platform/base/strings/Utf8.h"
#include "platform/odbc/DBException.h"

namespace platform::odbc {

Statement Execute(const CDatabase& database, const CString& sql,
                  const std::vector<CDBVariant>& parameters) {
    std::vector<Value> values;
    for (const CDBVariant& parameter : parameters) values.push_back(ToValue(parameter));
    return Guarded([&] { return Statement(database.Connection(), WideToUtf8(sql.str()), values); });
}

}  // namespace platform::odbc

BOOL CDatabase::OpenEx(const CString& connect, DWORD /*options*/) {
    Close();
    const std::wstring& text = connect.str();
    // "ODBC;DRIVER=X" becomes "DRIVER=X"; the prefix is matched in capitals only.
    const std::wstring usable = text.starts_with(L"ODBC;") ? text.substr(5) : text;
    platform::odbc::Guarded([&] { m_connection.Open(platform::WideToUtf8(usable)); });
    m_connect = connect;
    return TRUE;
}

void CDatabase::Close() {
    m_connection.Close();
    m_inTransaction = false;
    m_connect.Empty();
}

void CDatabase::ExecuteSQL(const CString& sql) { ExecuteSQL(sql, {}); }

void CDatabase::ExecuteSQL(const CString& sql, const std::vector<CDBVariant>& parameters) {
    platform::odbc::Execute(*this, sql, parameters);
}

BOOL CDatabase::BeginTrans() {
    // Transactions do not nest: a second begin returns FALSE and leaves the first one running.
    if (!IsOpen() || m_inTransaction) return FALSE;
    platform::odbc::Guarded([&] { m_connection.SetAutocommit(false); });
    m_inTransaction = true;
    return TRUE;
}

BOOL CDatabase::CommitTrans() { return EndTransaction(true); }

BOOL CDatabase::Rollback() { return EndTransaction(false); }

BOOL CDatabase::EndTransaction(bool commit) {
    if (!m_inTransaction) return FALSE;
    m_inTransaction = false;
    platform::odbc::Guarded([&] {
        m_connection.EndTransaction(commit);
        // Must follow the end of the transaction: ODBC commits open work when autocommit is
        // switched on, which would defeat a rollback.
        m_connection.SetAutocommit(true);
    });
    return TRUE;
}

CString CDatabase::QuoteName(const CString& name) const {
    const std::wstring quote = platform::Utf8ToWide(
        platform::odbc::Guarded([&] { return m_connection.IdentifierQuote(); }));
    if (quote.empty()) return name;
    std::wstring quoted = quote;
    for (const wchar_t ch : name.str()) {
        quoted += ch;
        // With the quote ", the name a"b becomes "a""b".
        if (quote.size() == 1 && ch == quote.front()) quoted += ch;
    }
    return CString(quoted + quote);
}

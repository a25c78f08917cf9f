#pragma once
// A connection to an ODBC data source, as MFC's CDatabase: opened by connection string
// ("DRIVER=SQLite3;Database=..."), statements run directly or with bound parameters, and
// transactions. Every failure throws a new CDBException with the driver's text.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "platform/odbc/DBVariant.h"
#include "platform/odbc/OdbcCalls.h"

class CDatabase {
public:
    enum DbOpenOptions : DWORD {
        openExclusive = 0x0001,
        openReadOnly = 0x0002,
        useCursorLib = 0x0004,
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,
    };

    CDatabase() = default;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    virtual ~CDatabase() { Close(); }

    // The drivers are never asked to prompt, whatever the options say. MFC's leading "ODBC;"
    // is taken off.
    virtual BOOL OpenEx(const CString& connect, DWORD options = 0);
    // Rolls back what was not committed.
    virtual void Close();
    BOOL IsOpen() const { return m_connection.IsOpen(); }
    const CString& GetConnect() const { return m_connect; }

    void ExecuteSQL(const CString& sql);
    // `parameters` fill the statement's "?" marks in order; their text is never part of it.
    void ExecuteSQL(const CString& sql, const std::vector<CDBVariant>& parameters);

    BOOL CanTransact() const { return IsOpen(); }
    // Until CommitTrans or Rollback, statements stay uncommitted.
    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();
    bool InTransaction() const { return m_inTransaction; }
    // `name` as an identifier in the driver's quotes, each quote inside doubled; unquoted for
    // a driver without quotes.
    CString QuoteName(const CString& name) const;

    const platform::odbc::Connection& Connection() const { return m_connection; }

private:
    BOOL EndTransaction(bool commit);

    platform::odbc::Connection m_connection;
    CString m_connect;
    bool m_inTransaction = false;
};

namespace platform::odbc {

// Runs `sql` on `database` with `parameters` bound; the statement stays open for its results.
Statement Execute(const CDatabase& database, const CString& sql,
                  const std::vector<CDBVariant>& parameters);

}  // namespace platform::odbc

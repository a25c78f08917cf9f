/*
 * Wraps the driver manager's C calls in owned handles, typed values and exceptions. A Connection
 * takes an environment handle and then a connection handle; each Statement takes its own handle
 * from the connection, binds its parameters and executes in its constructor, after which rows are
 * fetched and read column by column. Results pass through Check, which turns a failed call into a
 * Failure with the driver's diagnostics, and handles free themselves when an exception unwinds.
 * Allocate and HandleFree keep one shared count of open handles.
 */
#include "platform/odbc/OdbcCalls.h"

#include <sql.h>
#include <sqlext.h>

#include <atomic>

namespace platform::odbc {

namespace {

// Shared by all connections and statements of the process, hence atomic.
std::atomic<long> g_openHandles{0};

// Must be called before any other call on the same handle, because the next call replaces the
// diagnostic records read here. SQL_SUCCESS_WITH_INFO counts as success, so warnings and cut-off
// output do not throw.
void Check(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle) {
    if (SQL_SUCCEEDED(result)) return;
    std::string text;
    std::string first;
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
    SQLSMALLINT length = 0;
    // Records are numbered from 1, and the loop ends at the first number the driver manager has no
    // record for. A null handle has no records and goes straight to the general text below.
    for (SQLSMALLINT record = 1; handle != SQL_NULL_HANDLE &&
                                 SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, state, &native,
                                                             message, sizeof message, &length));
         ++record) {
        if (record == 1)
            first = "State:" + std::string(reinterpret_cast<char*>(state)) +
                    ",Native:" + std::to_string(native);
        if (!text.empty()) text += '\n';
        text += reinterpret_cast<char*>(message);
    }
    if (text.empty()) text = "ODBC call failed.";
    throw Failure(result, text, first);
}

// Takes a handle of `type` under `parent` and returns it owned. The count rises only after
// success, so it matches the one decrement HandleFree makes for each handle.
Handle Allocate(SQLSMALLINT type, SQLHANDLE parent) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    const SQLRETURN result = SQLAllocHandle(type, parent, &handle);
    if (!SQL_SUCCEEDED(result)) {
        if (parent == SQL_NULL_HANDLE) throw Failure(result, "Cannot allocate an ODBC handle.", "");
        // No new handle exists to ask, so the diagnostics are on the parent: the connection for a
        // statement, the environment for a connection. An environment has no parent, which is why
        // it gets a fixed text above.
        Check(result, type == SQL_HANDLE_STMT ? SQL_HANDLE_DBC : SQL_HANDLE_ENV, parent);
    }
    ++g_openHandles;
    return Handle(handle, HandleFree{type});
}

// ODBC declares its input text as non-const, so callers pass a copy of their own.
SQLCHAR* Sql(std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

// Parameter values live until the statement ran: the driver keeps their addresses.
struct Bound {
    std::string text;
    SQLBIGINT integer = 0;
    double number = 0.0;
    SQLLEN length = 0;
};

// Copies `value` into `bound` and gives the driver the address of that copy. `bound` must
// therefore neither move nor die before the statement is executed. `number` counts from 1.
void Bind(SQLHSTMT statement, SQLUSMALLINT number, const Value& value, Bound& bound) {
    SQLRETURN result = SQL_SUCCESS;
    switch (value.type) {
        case DBVT_NULL:
            // A null is told by the length indicator alone; the type and size beside it only
            // satisfy the call.
            bound.length = SQL_NULL_DATA;
            result = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                      1, 0, nullptr, 0, &bound.length);
            break;
        case DBVT_LONG:
            bound.integer = value.integer;
            result = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT,
                                      0, 0, &bound.integer, 0, nullptr);
            break;
        case DBVT_DOUBLE:
            bound.number = value.number;
            result = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE,
                                      0, 0, &bound.number, 0, nullptr);
            break;
        case DBVT_STRING:
        case DBVT_ASTRING:
        case DBVT_WSTRING:
            bound.text = value.text;
            // The indicator leaves the terminator out while the column size and the buffer size
            // count it: "abc" gives 3, 4 and 4. Empty text thus still has a column size of 1.
            bound.length = static_cast<SQLLEN>(bound.text.size());
            result = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                      bound.text.size() + 1, 0, bound.text.data(), bound.length + 1,
                                      &bound.length);
            break;
        default:
            // Kinds such as a date, a boolean or binary data are refused here, before the
            // statement runs.
            throw Failure(SQL_ERROR, "Unsupported parameter type.", "");
    }
    Check(result, SQL_HANDLE_STMT, statement);
}

// Whole, however long: the driver hands long data over in pieces. False for a null.
bool ReadBytes(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, std::string& out) {
    out.clear();
    char piece[4096];
    // For text the driver ends each piece with a zero, which takes one byte of the buffer; binary
    // data fills it whole.
    const SQLLEN terminator = cType == SQL_C_CHAR ? 1 : 0;
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result = SQLGetData(statement, column, cType, piece, sizeof piece, &length);
        // Nothing is left to hand over, so what has been gathered is the whole value.
        if (result == SQL_NO_DATA) return true;
        Check(result, SQL_HANDLE_STMT, statement);
        if (length == SQL_NULL_DATA) return false;
        const SQLLEN room = static_cast<SQLLEN>(sizeof piece) - terminator;
        // `length` is what remained before this call, not what was copied. A text of 10000 bytes
        // reports 10000, 5905 and 1810, so pieces of 4095, 4095 and 1810 are appended.
        // SQL_NO_TOTAL means the driver cannot tell the rest, and the loop asks again.
        const bool more = length == SQL_NO_TOTAL || length > room;
        out.append(piece, more ? room : length);
        if (!more) return true;
    }
}

template <typename T>
bool ReadFixed(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, T& out) {
    SQLLEN length = 0;
    Check(SQLGetData(statement, column, cType, &out, sizeof out, &length), SQL_HANDLE_STMT,
          statement);
    return length != SQL_NULL_DATA;
}

}  // namespace

// Runs when a Handle is reset or destroyed, never for a null one, since unique_ptr skips its
// deleter then.
void HandleFree::operator()(void* handle) const {
    SQLFreeHandle(type, handle);
    --g_openHandles;
}

long OpenHandles() { return g_openHandles; }

unsigned long FieldTypeOf(short sqlType) {
    switch (sqlType) {
        case SQL_BIT:
            return DBVT_BOOL;
        case SQL_TINYINT:
            return DBVT_UCHAR;
        case SQL_SMALLINT:
            return DBVT_SHORT;
        case SQL_INTEGER:
            return DBVT_LONG;
        case SQL_REAL:
            return DBVT_SINGLE;
        // SQL_FLOAT is double precision in ODBC, unlike SQL_REAL, so it must not be narrowed to a
        // single.
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return DBVT_DOUBLE;
        // Dates and times have one set of codes from ODBC 2 and another from ODBC 3; both are
        // accepted.
        case SQL_DATE:
        case SQL_TIME:
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
        case SQL_TYPE_TIMESTAMP:
            return DBVT_DATE;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            return DBVT_BINARY;
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_WLONGVARCHAR:
            return DBVT_WSTRING;
        default:
            return DBVT_STRING;  // text, and numbers wider than a long, as MFC gives them
    }
}

// Works on local handles and stores them only after the driver has accepted the string. When any
// call throws, the locals are freed, connection before environment, and the object stays closed.
void Connection::Open(const std::string& connect) {
    Close();
    Handle environment = Allocate(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    // The version has to be declared before a connection can be allocated from the environment.
    Check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION,
                        reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, environment.get());
    Handle connection = Allocate(SQL_HANDLE_DBC, environment.get());
    std::string text = connect;
    SQLCHAR completed[1024] = {};
    SQLSMALLINT length = 0;
    Check(SQLDriverConnect(connection.get(), nullptr, Sql(text), SQL_NTS, completed,
                           sizeof completed, &length, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, connection.get());
    m_environment = std::move(environment);
    m_connection = std::move(connection);
}

// Does nothing on a closed connection, so it may be called repeatedly. Results are ignored because
// there is no way to report them from here.
void Connection::Close() noexcept {
    if (m_connection == nullptr) return;
    // SQLDisconnect refuses while a transaction is open, so the rollback comes first.
    SQLEndTran(SQL_HANDLE_DBC, m_connection.get(), SQL_ROLLBACK);
    SQLDisconnect(m_connection.get());
    // The environment cannot be freed while a connection still belongs to it, so this order
    // matters.
    m_connection.reset();
    m_environment.reset();
}

std::string Connection::IdentifierQuote() const {
    SQLCHAR quote[8] = {};
    SQLSMALLINT length = 0;
    Check(SQLGetInfo(m_connection.get(), SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &length),
          SQL_HANDLE_DBC, m_connection.get());
    const std::string text(reinterpret_cast<const char*>(quote));
    // ODBC reports a single space when the driver does not support quoted identifiers.
    return text == " " ? std::string() : text;
}

void Connection::SetAutocommit(bool on) {
    Check(SQLSetConnectAttr(
              m_connection.get(), SQL_ATTR_AUTOCOMMIT,
              reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
          SQL_HANDLE_DBC, m_connection.get());
}

void Connection::EndTransaction(bool commit) {
    Check(SQLEndTran(SQL_HANDLE_DBC, m_connection.get(), commit ? SQL_COMMIT : SQL_ROLLBACK),
          SQL_HANDLE_DBC, m_connection.get());
}

Statement::Statement(const Connection& connection, const std::string& sql,
                     const std::vector<Value>& parameters) {
    // Without this check Allocate would get a null parent and report only that it cannot allocate
    // a handle.
    if (!connection.IsOpen()) throw Failure(SQL_ERROR, "The database is not open.", "");
    m_statement = Allocate(SQL_HANDLE_STMT, connection.Raw());
    // Sized once and never grown, so the addresses given to the driver hold until the execution
    // below.
    std::vector<Bound> bound(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i)
        Bind(m_statement.get(), static_cast<SQLUSMALLINT>(i + 1), parameters[i], bound[i]);
    std::string text = sql;
    const SQLRETURN result = SQLExecDirect(m_statement.get(), Sql(text), SQL_NTS);
    // An UPDATE or DELETE that matches no row returns SQL_NO_DATA, which Check would take for a
    // failure.
    if (result != SQL_NO_DATA) Check(result, SQL_HANDLE_STMT, m_statement.get());
}

// Gives an empty list for a statement without a result set, such as an INSERT. ODBC numbers
// columns from 1, so entry 0 describes column 1.
std::vector<Column> Statement::Columns() const {
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(m_statement.get(), &count), SQL_HANDLE_STMT, m_statement.get());
    std::vector<Column> columns(count);
    for (SQLSMALLINT i = 0; i < count; ++i) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0;
        SQLULEN precision = 0;
        Column& column = columns[i];
        Check(SQLDescribeCol(m_statement.get(), static_cast<SQLUSMALLINT>(i + 1), name, sizeof name,
                             &nameLength, &column.sqlType, &precision, &column.scale,
                             &column.nullability),
              SQL_HANDLE_STMT, m_statement.get());
        column.name = reinterpret_cast<char*>(name);
        column.precision = precision;
    }
    return columns;
}

bool Statement::Fetch() {
    const SQLRETURN result = SQLFetch(m_statement.get());
    if (result == SQL_NO_DATA) return false;
    Check(result, SQL_HANDLE_STMT, m_statement.get());
    return true;
}

// Meant to be called once for each column of a row: the driver hands data out progressively, and a
// second read of a finished column finds nothing left.
Value Statement::Read(int index, unsigned long type) {
    SQLHSTMT statement = m_statement.get();
    const auto column = static_cast<SQLUSMALLINT>(index + 1);
    Value value;
    bool present = false;
    switch (type) {
        case DBVT_BOOL: {
            unsigned char bit = 0;
            present = ReadFixed(statement, column, SQL_C_BIT, bit);
            value.boolean = bit != 0;
            break;
        }
        case DBVT_UCHAR:
            present = ReadFixed(statement, column, SQL_C_UTINYINT, value.byte);
            break;
        case DBVT_SHORT:
            present = ReadFixed(statement, column, SQL_C_SSHORT, value.shortInteger);
            break;
        case DBVT_LONG: {
            // SQL_C_SLONG fills 32 bits while value.integer has 64. Going through SQLINTEGER
            // carries the sign over, so -1 stays -1.
            SQLINTEGER integer = 0;
            present = ReadFixed(statement, column, SQL_C_SLONG, integer);
            value.integer = integer;
            break;
        }
        case DBVT_SINGLE:
            present = ReadFixed(statement, column, SQL_C_FLOAT, value.single);
            break;
        case DBVT_DOUBLE:
            present = ReadFixed(statement, column, SQL_C_DOUBLE, value.number);
            break;
        case DBVT_DATE: {
            SQL_TIMESTAMP_STRUCT stamp{};
            present = ReadFixed(statement, column, SQL_C_TYPE_TIMESTAMP, stamp);
            // The fraction of a second is dropped, as TimeStamp has no place for it.
            value.stamp = {stamp.year, stamp.month,  stamp.day,
                           stamp.hour, stamp.minute, stamp.second};
            break;
        }
        case DBVT_BINARY: {
            std::string bytes;
            present = ReadBytes(statement, column, SQL_C_BINARY, bytes);
            value.binary.assign(bytes.begin(), bytes.end());
            break;
        }
        default:
            present = ReadBytes(statement, column, SQL_C_CHAR, value.text);
            break;
    }
    // A fresh Value drops whatever the read left behind, so a null has the type DBVT_NULL and
    // default members.
    if (!present) return Value{};
    value.type = type;
    return value;
}

}  // namespace platform::odbc

#pragma once
// The only door to the ODBC driver manager, in standard types: the driver manager's headers
// declare Windows types of their own, so no source that sees ours may include them.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/odbc/DBVariantType.h"

namespace platform::odbc {

// A failed call, with every diagnostic record's text (UTF-8), one a line.
struct Failure : std::runtime_error {
    Failure(short code, const std::string& text, std::string state)
        : std::runtime_error(text), code(code), state(std::move(state)) {}
    short code;
    std::string state;  // "State:42000,Native:1" of the first record
};

struct TimeStamp {
    short year = 0;
    unsigned short month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// One value in or out; only the member of `type` counts. Text is UTF-8.
struct Value {
    unsigned long type = DBVT_NULL;
    bool boolean = false;
    unsigned char byte = 0;
    short shortInteger = 0;
    long long integer = 0;
    float single = 0.0f;
    double number = 0.0;
    TimeStamp stamp;
    std::string text;
    std::vector<unsigned char> binary;
};

struct Column {
    std::string name;
    short sqlType = 0;
    unsigned long precision = 0;
    short scale = 0;
    short nullability = 0;
};

struct HandleFree {
    short type;
    void operator()(void* handle) const;
};
using Handle = std::unique_ptr<void, HandleFree>;

// The handles allocated and not yet freed, of every kind. The driver manager keeps each handle
// in lists of its own, so a leak checker never reports one left open; tests count them here.
long OpenHandles();

// The field type MFC gives a column of this SQL type.
unsigned long FieldTypeOf(short sqlType);

class Connection {
public:
    // The drivers are never asked to prompt: a string lacking what they need fails.
    void Open(const std::string& connect);
    void Close() noexcept;  // rolls back what was not committed
    bool IsOpen() const { return m_connection != nullptr; }
    void SetAutocommit(bool on);
    void EndTransaction(bool commit);
    // The driver's quote for identifiers (SQL_IDENTIFIER_QUOTE_CHAR); empty when it has none.
    std::string IdentifierQuote() const;
    void* Raw() const { return m_connection.get(); }

private:
    Handle m_environment;
    Handle m_connection;
};

class Statement {
public:
    // Runs `sql` with `parameters` bound to its "?" marks in order.
    Statement(const Connection& connection, const std::string& sql,
              const std::vector<Value>& parameters);
    std::vector<Column> Columns() const;
    // False at the end.
    bool Fetch();
    // Column `index` (0-based) of the fetched row, read as `type`; a null gives DBVT_NULL.
    Value Read(int index, unsigned long type);

private:
    Handle m_statement;
};

}  // namespace platform::odbc

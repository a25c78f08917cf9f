#pragma once
// MFC's record field exchange: a record set's DoFieldExchange names its output columns in
// order with RFX_Text and RFX_Double; the record set asks it once for the columns to select,
// then after every fetch to move the record's fields into the bound members.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "platform/odbc/DBVariant.h"

class CFieldExchange {
public:
    enum Operation { Name, Fetch };
    enum FieldType { noFieldType = -1, outputColumn = 0 };

    // For Fetch, `record` holds the fetched fields in the order of the columns.
    explicit CFieldExchange(Operation operation, const std::vector<CDBVariant>* record = nullptr)
        : m_nOperation(operation), m_record(record) {}

    void SetFieldType(UINT type) { m_nFieldType = type; }

    Operation m_nOperation;
    UINT m_nFieldType = outputColumn;
    // The columns named so far, as the exchange gave them.
    std::vector<CString> m_columns;

    // The field of the next column, counted from the first; null past the record's end.
    const CDBVariant* NextField(const wchar_t* column);

private:
    const std::vector<CDBVariant>* m_record;
    std::size_t m_next = 0;
};

// SQL types MFC passes for a text column.
inline constexpr int SQL_VARCHAR_TYPE = 12;

// A text column of at most `maxLength` characters; a null field gives empty text.
void RFX_Text(CFieldExchange* exchange, const wchar_t* column, CString& value, int maxLength = 255,
              int columnType = SQL_VARCHAR_TYPE, short scale = 0);
// A real column; a null field leaves the value as it was.
void RFX_Double(CFieldExchange* exchange, const wchar_t* column, double& value);

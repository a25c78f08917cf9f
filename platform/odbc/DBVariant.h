#pragma once
// One field's value, typed as the ODBC classes hand it over; also a statement's parameter.

#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/odbc/DBVariantType.h"
#include "platform/odbc/OdbcCalls.h"

// Only the member of m_dwType holds a value; text of all three string kinds is in m_string.
class CDBVariant {
public:
    CDBVariant() = default;
    explicit CDBVariant(long value) : m_dwType(DBVT_LONG), m_lVal(value) {}
    explicit CDBVariant(double value) : m_dwType(DBVT_DOUBLE), m_dblVal(value) {}
    explicit CDBVariant(CString value) : m_dwType(DBVT_STRING), m_string(std::move(value)) {}

    void Clear() { *this = CDBVariant(); }

    unsigned long m_dwType = DBVT_NULL;
    bool m_boolVal = false;
    unsigned char m_chVal = 0;
    short m_iVal = 0;
    long m_lVal = 0;
    float m_fltVal = 0.0f;
    double m_dblVal = 0.0;
    platform::odbc::TimeStamp m_date;
    CString m_string;
    std::vector<unsigned char> m_binary;
};

namespace platform::odbc {

Value ToValue(const CDBVariant& variant);
CDBVariant FromValue(const Value& value);
// The field as text; a null field gives empty text.
CString FieldText(const CDBVariant& field);

}  // namespace platform::odbc

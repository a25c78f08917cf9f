#include "platform/odbc/DBVariant.h"

#include "platform/base/strings/Utf8.h"

namespace platform::odbc {

Value ToValue(const CDBVariant& variant) {
    Value value;
    value.type = variant.m_dwType;
    value.integer = variant.m_lVal;
    value.number = variant.m_dblVal;
    value.text = WideToUtf8(variant.m_string.str());
    return value;
}

CDBVariant FromValue(const Value& value) {
    CDBVariant variant;
    variant.m_dwType = value.type;
    variant.m_boolVal = value.boolean;
    variant.m_chVal = value.byte;
    variant.m_iVal = value.shortInteger;
    variant.m_lVal = static_cast<long>(value.integer);
    variant.m_fltVal = value.single;
    variant.m_dblVal = value.number;
    variant.m_date = value.stamp;
    variant.m_string = CString(Utf8ToWide(value.text));
    variant.m_binary = value.binary;
    return variant;
}

}  // namespace platform::odbc

/*
 * Converts between the MFC-style CDBVariant and the platform's Value, and turns a variant into
 * display text. Strings are UTF-8 in a Value and wide in a variant, so both directions recode
 * them.
 */
#include "platform/odbc/DBVariant.h"

#include <cstdio>
#include <string>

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

// Copies the members without looking at the type, so a reader has to go by m_dwType to know which
// one counts.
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

CString FieldText(const CDBVariant& field) {
    switch (field.m_dwType) {
        case DBVT_NULL:
            return CString();
        case DBVT_BOOL:
            return CString(field.m_boolVal ? L"1" : L"0");
        case DBVT_UCHAR:
            // Written as a number, not as a character: 65 gives "65".
            return CString(std::to_wstring(field.m_chVal));
        case DBVT_SHORT:
            return CString(std::to_wstring(field.m_iVal));
        case DBVT_LONG:
            return CString(std::to_wstring(field.m_lVal));
        case DBVT_SINGLE:
        case DBVT_DOUBLE: {
            char text[64];
            // Fifteen significant digits hide binary rounding, so a double 0.1 gives "0.1", where
            // 17 digits would give 0.10000000000000001.
            std::snprintf(text, sizeof text, "%.15g",
                          field.m_dwType == DBVT_SINGLE ? field.m_fltVal : field.m_dblVal);
            return CString(text);
        }
        default:
            return field.m_string;
    }
}

}  // namespace platform::odbc

#pragma once
// MFC's variant: a typed value of one of the automation types the property grid shows.
// Only the field of the current type is meaningful.

#include "platform/base/CString.h"
#include "platform/ui/WinTypes.h"

using VARTYPE = unsigned short;
using VARIANT_BOOL = short;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_INT = 22;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

class COleVariant {
public:
    COleVariant() = default;
    COleVariant(const wchar_t* text) : vt(VT_BSTR), bstrVal(text) {}
    COleVariant(const CString& text) : vt(VT_BSTR), bstrVal(text) {}
    // VT_I4, or VT_BOOL (non-zero is VARIANT_TRUE) when asked.
    COleVariant(long value, VARTYPE type = VT_I4);
    COleVariant(int value, VARTYPE type = VT_I4) : COleVariant(static_cast<long>(value), type) {}
    COleVariant(short value, VARTYPE type = VT_I2);
    COleVariant(double value) : vt(VT_R8), dblVal(value) {}

    VARTYPE vt = VT_EMPTY;
    LONG lVal = 0;
    SHORT iVal = 0;
    double dblVal = 0.0;
    VARIANT_BOOL boolVal = VARIANT_FALSE;
    CString bstrVal;

    // Equal type and equal value of that type (a NaN equals nothing).
    friend bool operator==(const COleVariant& a, const COleVariant& b);
};

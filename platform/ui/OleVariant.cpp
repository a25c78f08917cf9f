/*
 * Builds variants from integers and compares variants, the type tag alone deciding which field is
 * written or read.
 */
#include "platform/ui/OleVariant.h"

// Any type but VT_BOOL is stored as VT_I4, so asking for VT_R8 still gives an integer.
COleVariant::COleVariant(long value, VARTYPE type) : vt(type == VT_BOOL ? VT_BOOL : VT_I4) {
    if (vt == VT_BOOL)
        boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else
        lVal = static_cast<LONG>(value);
}

COleVariant::COleVariant(short value, VARTYPE type) : vt(type == VT_BOOL ? VT_BOOL : VT_I2) {
    if (vt == VT_BOOL)
        boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else
        iVal = value;
}

bool operator==(const COleVariant& a, const COleVariant& b) {
    // No conversion is tried: a VT_I2 of 5 and a VT_I4 of 5 are unequal.
    if (a.vt != b.vt) return false;
    switch (a.vt) {
        case VT_EMPTY:
            return true;
        case VT_I2:
            return a.iVal == b.iVal;
        case VT_I4:
        case VT_INT:
        case VT_UI4:
            return a.lVal == b.lVal;
        case VT_R4:
        case VT_R8:
            return a.dblVal == b.dblVal;
        case VT_BOOL:
            return a.boolVal == b.boolVal;
        case VT_BSTR:
            return a.bstrVal == b.bstrVal;
        // A type without a case above is unequal even to itself.
        default:
            return false;
    }
}

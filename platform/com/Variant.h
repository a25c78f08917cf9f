#pragma once
// The automation variant: a type tag and one value of that type. A variant owns its
// string (and holds one reference to its interface); VariantClear gives them back.

#include <cstdint>

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using FLOAT = float;
using DOUBLE = double;
using INT = int;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_INT = 22;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// VariantChangeType: flags as "True" / "False" rather than "-1" / "0".
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        INT intVal;
        ULONG ulVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
    };
};
using VARIANT = tagVARIANT;
using VARIANTARG = tagVARIANT;
using LPVARIANT = VARIANT*;

// VT_EMPTY, value cleared.
void VariantInit(VARIANTARG* variant);
// Frees what the variant owns and leaves it VT_EMPTY; DISP_E_BADVARTYPE for a type this
// layer does not know (the variant is then left alone).
HRESULT VariantClear(VARIANTARG* variant);
// Clears `destination`, then gives it its own copy of `source` (a new string, one more
// reference). E_OUTOFMEMORY leaves `destination` VT_EMPTY.
HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source);
// Converts `source` to `type` into `destination` (which may be `source` itself). Numbers
// are read and written in the C locale; reals go to integers by rounding half to even.
// A text that is no number and any pair of types without a conversion give
// DISP_E_TYPEMISMATCH, a value out of the target's range DISP_E_OVERFLOW; on failure
// `destination` is left as it was.
HRESULT VariantChangeType(VARIANTARG* destination, const VARIANTARG* source, USHORT flags,
                          VARTYPE type);

/*
 * Gives a VARIANT value semantics: constructors tag and store a value, copies go through
 * VariantCopy and so own their content, and moves take the raw fields and leave the source empty.
 * Text is held as an allocated string, and running out of memory is raised as std::bad_alloc. Each
 * constructor first delegates to the default one or takes over a whole variant, then sets the type
 * tag together with the matching field.
 */
#include "platform/com/OleVariant.h"

#include <new>
#include <utility>

namespace {

BSTR CopyText(const wchar_t* text, std::size_t length) {
    BSTR copy = SysAllocStringLen(text, static_cast<UINT>(length));
    // A null source text would still be allocated, zero-filled, so null here can only mean no
    // memory.
    if (copy == nullptr) throw std::bad_alloc();
    return copy;
}

}  // namespace

COleVariant::COleVariant(const wchar_t* text) : COleVariant() {
    const CString value(text);
    vt = VT_BSTR;
    bstrVal = CopyText(value, static_cast<std::size_t>(value.GetLength()));
}

COleVariant::COleVariant(const CString& text) : COleVariant() {
    vt = VT_BSTR;
    bstrVal = CopyText(text, static_cast<std::size_t>(text.GetLength()));
}

// Types other than VT_BOOL and VT_INT are stored as VT_I4. For VT_BOOL any nonzero value, such as
// 5, becomes VARIANT_TRUE.
COleVariant::COleVariant(long value, VARTYPE type) : COleVariant() {
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        vt = type == VT_INT ? VT_INT : VT_I4;
        lVal = static_cast<LONG>(value);
    }
}

COleVariant::COleVariant(short value, VARTYPE type) : COleVariant() {
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        vt = VT_I2;
        iVal = value;
    }
}

COleVariant::COleVariant(double value) : COleVariant() {
    vt = VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(const VARIANT& other) : COleVariant() {
    if (VariantCopy(this, &other) == E_OUTOFMEMORY) throw std::bad_alloc();
}

// The source is reinitialised, not cleared: clearing would free the string or object that this
// variant now holds.
COleVariant::COleVariant(COleVariant&& other) noexcept : tagVARIANT(other) { VariantInit(&other); }

COleVariant& COleVariant::operator=(const COleVariant& other) {
    if (VariantCopy(this, &other) == E_OUTOFMEMORY) throw std::bad_alloc();
    return *this;
}

COleVariant& COleVariant::operator=(COleVariant&& other) noexcept {
    // Without this test, moving a variant onto itself would clear the value before copying it.
    if (this != &other) {
        VariantClear(this);
        static_cast<tagVARIANT&>(*this) = other;
        VariantInit(&other);
    }
    return *this;
}

// Ownership goes with the returned value: this variant forgets its content, and the receiver has
// to clear it.
VARIANT COleVariant::Detach() {
    const VARIANT value = *this;
    VariantInit(this);
    return value;
}

// Types are not converted, so a VT_I2 of 1 differs from a VT_I4 of 1. Types without a case compare
// unequal, even a VT_DISPATCH variant with itself.
bool operator==(const COleVariant& a, const COleVariant& b) {
    if (a.vt != b.vt) return false;
    switch (a.vt) {
        case VT_EMPTY:
            return true;
        case VT_I2:
            return a.iVal == b.iVal;
        case VT_I4:
        case VT_INT:
        case VT_UI4:
            // The three types share the same 32 bits, so comparing them as signed gives the right
            // answer for VT_UI4 too.
            return a.lVal == b.lVal;
        case VT_R4:
            return a.fltVal == b.fltVal;
        case VT_R8:
            return a.dblVal == b.dblVal;
        case VT_BOOL:
            return a.boolVal == b.boolVal;
        case VT_BSTR:
            return CString(a.bstrVal, static_cast<int>(SysStringLen(a.bstrVal))) ==
                   CString(b.bstrVal, static_cast<int>(SysStringLen(b.bstrVal)));
        default:
            return false;
    }
}

#pragma once
// MFC's variant: the automation VARIANT itself with the ownership of its string done by
// construction, copy and destruction.

#include "platform/base/strings/CString.h"
#include "platform/com/Variant.h"

class COleVariant : public tagVARIANT {
public:
    COleVariant() { VariantInit(this); }
    COleVariant(const wchar_t* text);
    COleVariant(const CString& text);
    // VT_I4, VT_INT, or VT_BOOL (non-zero is VARIANT_TRUE) when asked.
    COleVariant(long value, VARTYPE type = VT_I4);
    COleVariant(int value, VARTYPE type = VT_I4) : COleVariant(static_cast<long>(value), type) {}
    COleVariant(short value, VARTYPE type = VT_I2);
    COleVariant(double value);
    COleVariant(const VARIANT& other);
    COleVariant(const COleVariant& other) : COleVariant(static_cast<const VARIANT&>(other)) {}
    COleVariant(COleVariant&& other) noexcept;
    COleVariant& operator=(const COleVariant& other);
    COleVariant& operator=(COleVariant&& other) noexcept;
    ~COleVariant() { VariantClear(this); }

    void Clear() { VariantClear(this); }
    // Converts in place; on failure the value stays and the result code is returned.
    HRESULT ChangeType(VARTYPE type) { return VariantChangeType(this, this, 0, type); }
    // Gives up the value to the caller, which then owns it; this variant is left empty.
    VARIANT Detach();

    // Equal type and equal value of that type (a NaN equals nothing).
    friend bool operator==(const COleVariant& a, const COleVariant& b);
};

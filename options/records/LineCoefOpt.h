#pragma once
// The line coefficients of the options, kept in their string form as the options file
// holds them.

#include "platform/base/strings/CString.h"

class CLineCoefOpt {
public:
    virtual ~CLineCoefOpt() = default;

    virtual void Clear() { text.Empty(); }
    virtual CString ToString() const { return text; }
    virtual void FromString(const CString& value) { text = value; }

    CString text;
};

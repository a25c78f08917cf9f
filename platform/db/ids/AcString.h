#pragma once
// The CAD program's wide string class, as far as the drawing interface hands it out.

#include <string>

#include "platform/db/ids/Handle.h"

class AcString {
public:
    AcString() = default;
    AcString(const ACHAR* text) : m_text(text != nullptr ? text : L"") {}
    AcString(std::wstring text) : m_text(std::move(text)) {}
    // The handle's hexadecimal text.
    explicit AcString(const AcDbHandle& handle);

    const ACHAR* kwszPtr() const { return m_text.c_str(); }
    const ACHAR* constPtr() const { return m_text.c_str(); }
    operator const ACHAR*() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    bool isEmpty() const { return m_text.empty(); }
    unsigned int length() const { return static_cast<unsigned int>(m_text.size()); }

    enum {
        kParseZero = 0,
        kParseMinus1 = 1,
        kParseAssert = 2,
        kParseExcept = 4,
        kParseNoEmpty = 8,
        kParseDefault = kParseAssert
    };
    // The text read as a hexadecimal handle; text that is not one gives the null handle
    // (there is no assertion to raise here).
    AcDbHandle asAcDbHandle(int flags = kParseDefault) const;

    bool operator==(const AcString& other) const { return m_text == other.m_text; }

private:
    std::wstring m_text;
};

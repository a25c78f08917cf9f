#pragma once
// A drawing object's handle: a 64-bit number unique in its drawing and kept across saves,
// written as hexadecimal text.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ge/Adesk.h"

class AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(Adesk::UInt64 value) : m_value(value) {}
    AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high)
        : m_value((static_cast<Adesk::UInt64>(high) << 32) | low) {}
    // Hexadecimal text; text that is not a handle gives the null handle.
    explicit AcDbHandle(const ACHAR* text);

    AcDbHandle& operator=(const ACHAR* text);
    AcDbHandle& operator=(Adesk::UInt64 value);

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(m_value); }
    Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(m_value >> 32); }
    void setLow(Adesk::UInt32 low);
    void setHigh(Adesk::UInt32 high);
    Adesk::UInt64 value() const { return m_value; }
    explicit operator Adesk::UInt64() const { return m_value; }

    AcDbHandle& operator++();
    AcDbHandle operator++(int);
    void increment() { ++m_value; }
    void decrement() { --m_value; }
    AcDbHandle operator+(const AcDbHandle& other) const { return m_value + other.m_value; }
    AcDbHandle& operator+=(const AcDbHandle& other);

    // Upper-case hexadecimal without leading zeros ("0" for the null handle); `buffer`
    // holds at least 17 characters, or `length` when given.
    bool getIntoAsciiBuffer(ACHAR* buffer, size_t length = 17) const;

    auto operator<=>(const AcDbHandle&) const = default;
    bool operator==(const AcDbHandle&) const = default;

private:
    Adesk::UInt64 m_value = 0;
};

namespace platform::db {

// Upper-case hexadecimal text of the handle.
std::wstring HandleText(const AcDbHandle& handle);
// The same digits written into the 16 characters before `end`; where they start.
char* WriteHandleDigits(const AcDbHandle& handle, char* end);
// False for text that is empty, too long or holds a character that is not a hex digit.
bool ParseHandle(std::wstring_view text, AcDbHandle& handle);

}  // namespace platform::db

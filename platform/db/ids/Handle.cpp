#include "platform/db/ids/Handle.h"

#include <algorithm>
#include <iterator>

namespace platform::db {

char* WriteHandleDigits(const AcDbHandle& handle, char* end) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    Adesk::UInt64 value = handle.value();
    do {
        *--end = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    return end;
}

std::wstring HandleText(const AcDbHandle& handle) {
    char digits[16];
    return std::wstring(WriteHandleDigits(handle, std::end(digits)), std::end(digits));
}

bool ParseHandle(std::wstring_view text, AcDbHandle& handle) {
    if (text.empty() || text.size() > 16) return false;
    Adesk::UInt64 value = 0;
    for (const wchar_t ch : text) {
        int digit = 0;
        if (ch >= L'0' && ch <= L'9')
            digit = ch - L'0';
        else if (ch >= L'A' && ch <= L'F')
            digit = ch - L'A' + 10;
        else if (ch >= L'a' && ch <= L'f')
            digit = ch - L'a' + 10;
        else
            return false;
        value = (value << 4) | static_cast<Adesk::UInt64>(digit);
    }
    handle = value;
    return true;
}

}  // namespace platform::db

AcDbHandle::AcDbHandle(const ACHAR* text) { *this = text; }

AcDbHandle& AcDbHandle::operator=(const ACHAR* text) {
    AcDbHandle parsed;
    if (text == nullptr || !platform::db::ParseHandle(text, parsed)) parsed.setNull();
    m_value = parsed.m_value;
    return *this;
}

AcDbHandle& AcDbHandle::operator=(Adesk::UInt64 value) {
    m_value = value;
    return *this;
}

void AcDbHandle::setLow(Adesk::UInt32 low) { m_value = (m_value & 0xFFFFFFFF00000000ull) | low; }

void AcDbHandle::setHigh(Adesk::UInt32 high) {
    m_value = (m_value & 0xFFFFFFFFull) | (static_cast<Adesk::UInt64>(high) << 32);
}

AcDbHandle& AcDbHandle::operator++() {
    ++m_value;
    return *this;
}

AcDbHandle AcDbHandle::operator++(int) {
    AcDbHandle before = *this;
    ++m_value;
    return before;
}

AcDbHandle& AcDbHandle::operator+=(const AcDbHandle& other) {
    m_value += other.m_value;
    return *this;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t length) const {
    // Without a string of its own: every object written asks for its handle's text.
    char digits[16];
    const char* const first = platform::db::WriteHandleDigits(*this, std::end(digits));
    const auto size = static_cast<size_t>(std::end(digits) - first);
    if (buffer == nullptr || length <= size) return false;
    *std::copy(first, std::cend(digits), buffer) = L'\0';
    return true;
}

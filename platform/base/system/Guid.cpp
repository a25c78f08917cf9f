/*
 * Turns GUIDs into their braced text and back, and makes new ones. Each of these passes through a
 * 16-byte array in the order the text shows: writing spreads the fields into it, while reading and
 * creation gather the fields from it, so the result does not depend on the machine's byte order.
 * One list of dash positions steers both the writer and the reader, which keeps the two in step.
 */
#include "platform/base/system/Guid.h"

#include <uuid/uuid.h>

#include <cstring>
#include <cwchar>
#include <string_view>

#include "platform/base/system/HResult.h"
#include "platform/base/system/SystemMemory.h"

namespace {

// 32 digits, 4 dashes and 2 braces, without the terminator; a buffer needs 39 characters.
constexpr int kTextLength = 38;
// Where the text form has its dashes; every other pair of digits is one byte.
constexpr int kGroupDashes[] = {9, 14, 19, 24};

bool IsDash(int position) {
    for (const int dash : kGroupDashes)
        if (dash == position) return true;
    return false;
}

int HexValue(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    return -1;
}

// The 16 bytes in the order the text shows them (the fields big-endian).
void TextOrderBytes(const GUID& guid, BYTE out[16]) {
    // Highest byte first: 0x12345678 gives 12, 34, 56, 78.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>(guid.Data1 >> (24 - 8 * i));
    out[4] = static_cast<BYTE>(guid.Data2 >> 8);
    out[5] = static_cast<BYTE>(guid.Data2);
    out[6] = static_cast<BYTE>(guid.Data3 >> 8);
    out[7] = static_cast<BYTE>(guid.Data3);
    std::memcpy(out + 8, guid.Data4, 8);
}

GUID FromTextOrderBytes(const BYTE in[16]) {
    GUID guid{};
    for (int i = 0; i < 4; ++i) guid.Data1 = guid.Data1 << 8 | in[i];
    guid.Data2 = static_cast<WORD>(in[4] << 8 | in[5]);
    guid.Data3 = static_cast<WORD>(in[6] << 8 | in[7]);
    std::memcpy(guid.Data4, in + 8, 8);
    return guid;
}

void WriteText(const GUID& guid, wchar_t* out) {
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    BYTE bytes[16];
    TextOrderBytes(guid, bytes);
    int position = 0;
    out[position++] = L'{';
    for (const BYTE byte : bytes) {
        // Dashes stand only between bytes: the first 4 bytes fill positions 1 to 8, so the first
        // dash falls due at 9.
        if (IsDash(position)) out[position++] = L'-';
        out[position++] = kDigits[byte >> 4];
        out[position++] = kDigits[byte & 0xF];
    }
    out[position++] = L'}';
    out[position] = 0;
}

bool ReadText(std::wstring_view text, GUID& guid) {
    if (text.size() != kTextLength || text.front() != L'{' || text.back() != L'}') return false;
    BYTE bytes[16];
    int count = 0;
    for (int position = 1; position < kTextLength - 1; ++position) {
        if (IsDash(position)) {
            if (text[position] != L'-') return false;
            continue;
        }
        const int high = HexValue(text[position]);
        // Each group has an even number of digits, so a pair that starts off a dash cannot run
        // into one, and a full pass fills exactly 16 bytes.
        const int low = HexValue(text[++position]);
        if (high < 0 || low < 0) return false;
        bytes[count++] = static_cast<BYTE>(high << 4 | low);
    }
    // Set only once the whole text has passed, so a failed read leaves guid untouched.
    guid = FromTextOrderBytes(bytes);
    return true;
}

}  // namespace

bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

HRESULT CoCreateGuid(GUID* guid) {
    if (guid == nullptr) return E_INVALIDARG;
    uuid_t bytes;
    ::uuid_generate_random(bytes);
    *guid = FromTextOrderBytes(bytes);
    return S_OK;
}

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text) {
    if (text == nullptr) return E_INVALIDARG;
    *text = static_cast<LPOLESTR>(CoTaskMemAlloc((kTextLength + 1) * sizeof(OLECHAR)));
    if (*text == nullptr) return E_OUTOFMEMORY;
    WriteText(clsid, *text);
    return S_OK;
}

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int capacity) {
    // A capacity of 38 is refused too, as the terminator needs the 39th place.
    if (buffer == nullptr || capacity <= kTextLength) return 0;
    WriteText(guid, buffer);
    return kTextLength + 1;
}

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
    if (clsid == nullptr) return E_INVALIDARG;
    *clsid = CLSID_NULL;
    if (text == nullptr) return S_OK;
    GUID read{};
    if (!ReadText(text, read)) return CO_E_CLASSSTRING;
    *clsid = read;
    return S_OK;
}

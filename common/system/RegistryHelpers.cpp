#include "common/system/RegistryHelpers.h"

#include <cstdio>
#include <string>

#include "platform/base/registry/UniqueHKey.h"

namespace cmnCommonFuncs {

namespace {

constexpr std::size_t kWorkingPathLength = 520;  // with its null
constexpr DWORD kSubkeyNameLength = 260;         // with its null
constexpr std::size_t kGuidTextLength = 64;
constexpr std::size_t kStringLength = 1000;

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// Opens parent\subKey, lets `query` read (answering a status), closes the
// key; true only when the query and the close both succeeded.
template <class Query>
bool ReadValue(HKEY parent, REGSAM access, LPCWSTR subKey, Query query) {
    platform::UniqueHKey key;
    if (RegOpenKeyExW(parent, subKey, 0, access, key.Receive()) != ERROR_SUCCESS) return false;
    const LSTATUS status = query(key.Get());
    const LSTATUS closed = key.Close();
    return status == ERROR_SUCCESS && closed == ERROR_SUCCESS;
}

template <class Number>
bool ReadNumber(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName, DWORD wanted,
                Number& value) {
    Number read = 0;
    const bool ok = ReadValue(parent, access, subKey, [&](HKEY key) -> LSTATUS {
        DWORD type = REG_NONE;
        DWORD size = sizeof read;
        const LSTATUS status =
            RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&read), &size);
        if (status != ERROR_SUCCESS) return status;
        return type == wanted && size == sizeof read ? ERROR_SUCCESS : ERROR_INVALID_DATA;
    });
    if (ok) value = read;
    return ok;
}

// Reads a text value into `buffer`; `size` gets its byte count.
LSTATUS QueryText(HKEY key, LPCWSTR valueName, wchar_t* buffer, std::size_t capacity, DWORD& size) {
    DWORD type = REG_NONE;
    size = static_cast<DWORD>(capacity * sizeof(wchar_t));
    const LSTATUS status =
        RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    if (status != ERROR_SUCCESS) return status;
    return IsText(type) ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

// A byte count of whole characters whose last one is the terminating null.
bool IsTerminated(const wchar_t* buffer, DWORD size) {
    return size != 0 && size % sizeof(wchar_t) == 0 && buffer[size / sizeof(wchar_t) - 1] == 0;
}

bool DeleteBranch(HKEY parent, std::wstring& path) {
    if (RegDeleteKeyW(parent, path.c_str()) == ERROR_SUCCESS) return true;
    platform::UniqueHKey key;
    const LSTATUS opened = RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, key.Receive());
    if (opened != ERROR_SUCCESS) {
        std::fputs(opened == ERROR_FILE_NOT_FOUND ? "Key not found.\n" : "Error opening key.\n",
                   stdout);
        return opened == ERROR_FILE_NOT_FOUND;
    }
    if (path.back() != L'\\') path += L'\\';
    const std::size_t prefix = path.size();
    while (true) {
        wchar_t name[kSubkeyNameLength];
        DWORD length = kSubkeyNameLength;
        if (RegEnumKeyExW(key.Get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        // A path that would not fit is not cut short: that would name another key.
        if (prefix + length + 1 > kWorkingPathLength) break;
        path.resize(prefix);
        path.append(name, length);
        if (!DeleteBranch(parent, path)) break;
    }
    path.resize(prefix - 1);
    key.Close();
    return RegDeleteKeyW(parent, path.c_str()) == ERROR_SUCCESS;
}

}  // namespace

bool GetRegDWORDValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName, DWORD& value) {
    return ReadNumber(parent, access, subKey, valueName, REG_DWORD, value);
}

bool GetRegQWORDValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName,
                      ULONGLONG& value) {
    return ReadNumber(parent, access, subKey, valueName, REG_QWORD, value);
}

bool GetRegGUIDValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName, GUID& value) {
    return ReadValue(parent, access, subKey, [&](HKEY key) -> LSTATUS {
        value = GUID_NULL;
        wchar_t text[kGuidTextLength];
        DWORD size = 0;
        const LSTATUS status = QueryText(key, valueName, text, kGuidTextLength, size);
        if (status != ERROR_SUCCESS) return status;
        if (!IsTerminated(text, size) || text[0] != L'{') return ERROR_INVALID_DATA;
        GUID read{};
        if (CLSIDFromString(text, &read) < 0) return ERROR_INVALID_DATA;
        value = read;
        return ERROR_SUCCESS;
    });
}

bool GetRegStringValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName,
                       CString& value) {
    std::wstring text(kStringLength, L'\0');
    const bool ok = ReadValue(parent, access, subKey, [&](HKEY key) -> LSTATUS {
        DWORD size = 0;
        const LSTATUS status = QueryText(key, valueName, text.data(), kStringLength, size);
        if (status != ERROR_SUCCESS) return status;
        if (size != 0 && !IsTerminated(text.data(), size)) return ERROR_INVALID_DATA;
        text.resize(size == 0 ? 0 : text.find(L'\0'));
        return ERROR_SUCCESS;
    });
    if (ok) value = CString(std::move(text));
    return ok;
}

bool RegDelNode(HKEY parent, LPCWSTR subKey) {
    if (subKey == nullptr || *subKey == 0) return false;
    std::wstring path = subKey;
    if (path.size() + 1 > kWorkingPathLength) return false;
    return DeleteBranch(parent, path);
}

}  // namespace cmnCommonFuncs

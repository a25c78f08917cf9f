// The value calls of the Win32 registry.

#include <cstring>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/RegistryAccess.h"
#include "platform/base/system/LastError.h"

using platform::registry::OpenKey;
using platform::registry::RegistryHive;
using platform::registry::RegistryKey;
using platform::registry::RegistryValue;

namespace {

// A null name and an empty one mean the same value. The view points at the caller's text, so it
// must not be kept after the call.
std::wstring_view NameOf(LPCWSTR valueName) {
    return valueName != nullptr ? std::wstring_view(valueName) : std::wstring_view();
}

// Answers the type and the bytes as RegQueryValueExW does.
LONG Answer(const RegistryValue& value, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    if (type != nullptr) *type = value.type;
    // Without a size there is nowhere to report one; the callers have already refused a buffer in
    // that case.
    if (dataSize == nullptr) return ERROR_SUCCESS;
    const auto needed = static_cast<DWORD>(value.data.size());
    if (data != nullptr) {
        // With 10 bytes stored and room for 4, the size becomes 10 and the buffer stays untouched.
        // A null buffer gets the same 10 with ERROR_SUCCESS, so a caller can ask for the size
        // first.
        if (*dataSize < needed) {
            *dataSize = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, value.data.data(), needed);
    }
    *dataSize = needed;
    return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize) {
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr))
        return ERROR_INVALID_PARAMETER;
    return platform::registry::ReadKey(
        key, KEY_QUERY_VALUE,
        [&](const OpenKey&, const RegistryHive&, const RegistryKey& open) -> LONG {
            const RegistryValue* value = open.FindValue(NameOf(valueName));
            if (value == nullptr) return ERROR_FILE_NOT_FOUND;
            return Answer(*value, type, data, dataSize);
        });
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize) {
    const std::wstring_view name = NameOf(valueName);
    // Null data is accepted with size 0 and stores an empty value. The name limit does not count
    // the terminator.
    if (reserved != 0 || (data == nullptr && dataSize != 0) ||
        name.size() > platform::registry::kMaxValueNameLength) {
        return ERROR_INVALID_PARAMETER;
    }
    // The bytes are taken as they are: a string sent without its terminator gets none added,
    // whatever `type` says.
    std::string bytes(reinterpret_cast<const char*>(data), data != nullptr ? dataSize : 0);
    return platform::registry::ChangeKey(
        key, KEY_SET_VALUE,
        [&](const OpenKey&, RegistryHive&, RegistryKey& open, bool& changed) -> LONG {
            platform::registry::SetValue(open, std::wstring(name), type, std::move(bytes),
                                         platform::registry::FileTimeNow());
            // Set without comparing, so storing the same bytes again counts as a change too.
            changed = true;
            return ERROR_SUCCESS;
        });
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    return platform::registry::ChangeKey(
        key, KEY_SET_VALUE,
        [&](const OpenKey&, RegistryHive&, RegistryKey& open, bool& changed) -> LONG {
            // `changed` doubles as the answer whether the value was found, so a missing one gives
            // an error and marks no change.
            changed = platform::registry::RemoveValue(open, NameOf(valueName),
                                                      platform::registry::FileTimeNow());
            return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
        });
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                      LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    if (valueName == nullptr || valueNameLength == nullptr || reserved != nullptr ||
        (data != nullptr && dataSize == nullptr)) {
        return ERROR_INVALID_PARAMETER;
    }
    return platform::registry::ReadKey(
        key, KEY_QUERY_VALUE,
        [&](const OpenKey&, const RegistryHive&, const RegistryKey& open) -> LONG {
            // Callers can count up from 0 until this result: with three values, index 3 ends the
            // loop.
            if (index >= open.values.size()) return ERROR_NO_MORE_ITEMS;
            const RegistryValue& value = open.values[index];
            // The length counts the terminator on the way in but not on the way out: the name Path
            // needs 5 and returns 4, so a caller must set it again before the next call.
            if (value.name.size() + 1 > *valueNameLength) return ERROR_MORE_DATA;
            std::wmemcpy(valueName, value.name.c_str(), value.name.size() + 1);
            *valueNameLength = static_cast<DWORD>(value.name.size());
            // A data buffer that is too small is found only here, when the name and its length are
            // already written.
            return Answer(value, type, data, dataSize);
        });
}

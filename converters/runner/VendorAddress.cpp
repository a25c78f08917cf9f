#include "converters/runner/VendorAddress.h"

#include <vector>

#include "platform/base/registry/UniqueHKey.h"

namespace zuluRunner {

const wchar_t* const kRunnerSettingsKey = L"Software\\Kest\\ZuluRunner";
const wchar_t* const kVendorAddressValue = L"VendorAddress";

CString ZuluVendorAddress() {
    const CString placeholder = L"https://zulu.vendor.example";
    platform::UniqueHKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunnerSettingsKey, 0, KEY_QUERY_VALUE, key.Receive()) !=
        ERROR_SUCCESS)
        return placeholder;
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), kVendorAddressValue, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ || size < sizeof(wchar_t))
        return placeholder;
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key.Get(), kVendorAddressValue, nullptr, &type,
                         reinterpret_cast<LPBYTE>(text.data()), &size) != ERROR_SUCCESS)
        return placeholder;
    return CString(text.data());
}

}  // namespace zuluRunner

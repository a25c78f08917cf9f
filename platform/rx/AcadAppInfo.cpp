/*
 * Stores and reloads an application's demand-loading record through the Windows registry
 * functions. Key paths are built from the product key and the application name, so every public
 * operation here first refuses an empty name. The writing methods create the keys they need, and
 * registry status codes are folded into the few AcadApp results. writeToRegistry also picks the
 * root that later command and group writes go to, so it should come before them.
 */
#include "platform/rx/AcadAppInfo.h"

#include "platform/base/registry/UniqueHKey.h"
#include "platform/db/objects/ProductKey.h"

namespace {

// With the name "Foo" and the sub-key "Commands" the path is <product
// key>\Applications\Foo\Commands; without a sub-key it stops at Foo.
std::wstring ApplicationKey(const std::wstring& appName, const wchar_t* subKey = nullptr) {
    std::wstring key = std::wstring(acrxProductKey()) + L"\\Applications\\" + appName;
    if (subKey != nullptr) key += std::wstring(L"\\") + subKey;
    return key;
}

HKEY Root(bool allUsers) { return allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// Every failure other than a missing key or value is reported as eRegAccessDenied, whatever its
// actual cause.
AcadApp::ErrorStatus Failed(LSTATUS status) {
    if (status == ERROR_SUCCESS) return AcadApp::eOk;
    return status == ERROR_FILE_NOT_FOUND ? AcadApp::eKeyNotFound : AcadApp::eRegAccessDenied;
}

// The size is in bytes and includes the terminating null, as REG_SZ data requires: "abc" counts as
// four wide characters.
LSTATUS SetText(HKEY key, const wchar_t* name, const std::wstring& text) {
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// Asks for the type and size first and fetches the data second. `text` is assigned only after both
// succeed, so on false the caller's value is unchanged.
bool ReadText(HKEY key, const wchar_t* name, std::wstring& text) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return false;
    // Stored strings may lack a terminator; the extra zeroed element supplies one, and taking
    // c_str() below drops everything from the first null on.
    std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return false;
    text = buffer.c_str();
    return true;
}

AcadApp::ErrorStatus WriteValue(HKEY root, const std::wstring& keyPath, const wchar_t* name,
                                const std::wstring& text) {
    platform::UniqueHKey key;
    // RegCreateKeyExW opens the key if it exists and otherwise creates it along with missing
    // parents, so no separate existence check is needed.
    if (const LSTATUS status = RegCreateKeyExW(root, keyPath.c_str(), 0, nullptr, 0, KEY_WRITE,
                                               nullptr, key.Receive(), nullptr);
        status != ERROR_SUCCESS)
        return Failed(status);
    return Failed(SetText(key.Get(), name, text));
}

}  // namespace

AcadApp::ErrorStatus AcadAppInfo::writeToRegistry(bool allUsers, bool writeLoader) {
    if (m_appName.empty()) return AcadApp::eInvalidName;
    // Remembered for the command and group writers, which use the current user's root until this
    // has been set.
    m_allUsers = allUsers;
    const HKEY root = Root(allUsers);
    platform::UniqueHKey key;
    if (const LSTATUS status = RegCreateKeyExW(root, ApplicationKey(m_appName).c_str(), 0, nullptr,
                                               0, KEY_WRITE, nullptr, key.Receive(), nullptr);
        status != ERROR_SUCCESS)
        return Failed(status);
    const DWORD reasons = static_cast<DWORD>(m_loadReason);
    if (const LSTATUS status = SetText(key.Get(), L"DESCRIPTION", m_appDesc);
        status != ERROR_SUCCESS)
        return Failed(status);
    if (const LSTATUS status =
            RegSetValueExW(key.Get(), L"LOADCTRLS", 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&reasons), sizeof(reasons));
        status != ERROR_SUCCESS)
        return Failed(status);
    if (writeLoader) return Failed(SetText(key.Get(), L"LOADER", m_moduleName));
    return AcadApp::eOk;
}

AcadApp::ErrorStatus AcadAppInfo::readFromRegistry() {
    if (m_appName.empty()) return AcadApp::eInvalidName;
    // The first key that opens decides the result, and the two roots are not merged. A value that
    // is absent or of another type leaves the matching member as it was, and the answer is still
    // eOk.
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        platform::UniqueHKey key;
        if (RegOpenKeyExW(root, ApplicationKey(m_appName).c_str(), 0, KEY_READ, key.Receive()) !=
            ERROR_SUCCESS)
            continue;
        ReadText(key.Get(), L"DESCRIPTION", m_appDesc);
        ReadText(key.Get(), L"LOADER", m_moduleName);
        DWORD reasons = 0;
        DWORD size = sizeof(reasons);
        DWORD type = 0;
        if (RegQueryValueExW(key.Get(), L"LOADCTRLS", nullptr, &type,
                             reinterpret_cast<BYTE*>(&reasons), &size) == ERROR_SUCCESS &&
            type == REG_DWORD)
            m_loadReason = static_cast<AcadApp::LoadReasons>(reasons);
        return AcadApp::eOk;
    }
    return AcadApp::eKeyNotFound;
}

AcadApp::ErrorStatus AcadAppInfo::writeCommandNameToRegistry(const ACHAR* globalName,
                                                             const ACHAR* localName) const {
    // An empty value name would address the key's default value, so it is refused along with null.
    if (m_appName.empty() || globalName == nullptr || *globalName == L'\0')
        return AcadApp::eInvalidName;
    return WriteValue(Root(m_allUsers), ApplicationKey(m_appName, L"Commands"), globalName,
                      localName != nullptr ? localName : globalName);
}

// The group name serves as both the value's name and its data.
AcadApp::ErrorStatus AcadAppInfo::writeGroupNameToRegistry(const ACHAR* groupName) const {
    if (m_appName.empty() || groupName == nullptr || *groupName == L'\0')
        return AcadApp::eInvalidName;
    return WriteValue(Root(m_allUsers), ApplicationKey(m_appName, L"Groups"), groupName, groupName);
}

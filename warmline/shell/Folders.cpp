#include "warmline/shell/Folders.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/files/SystemPath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/system/OsVersion.h"

namespace wl {

namespace {

constexpr const wchar_t* kProductFolder = L"Kestora\\Калорис 2.0\\";
constexpr const wchar_t* kMarkerFile = L"\\Bundle.Mode";
constexpr const wchar_t* kBundleResources = L"Resource\\ru\\";
constexpr const wchar_t* kBundleData = L"Data\\";
// 258 characters and the terminator.
constexpr DWORD kValueCharacters = 259;

HINSTANCE g_instance = nullptr;
CString g_dataRootPath;
CString g_defaultDataRoot;
CString g_registryPath;
CString g_installRootPath;

// The module's own file reads with either separator on this system.
CString CutAtLastSeparator(const CString& path) {
    const std::wstring_view text(path.GetString(), path.GetLength());
    return std::wstring(platform::SplitPath(text).FolderWithoutSeparator()).c_str();
}

bool ModuleFolder(CString& folder) {
    std::vector<wchar_t> buffer(1000);
    const DWORD length =
        GetModuleFileNameW(g_instance, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) return false;
    folder = CutAtLastSeparator(CString(buffer.data()));
    return true;
}

bool Exists(const CString& path) {
    return GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path.GetString());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Two levels above the module's folder when the marker lies beside the module.
bool BundleRoot(CString& root) {
    CString folder;
    if (!ModuleFolder(folder) || !Exists(folder + kMarkerFile)) return false;
    root = CutAtLastSeparator(CutAtLastSeparator(folder)) + L"\\";
    return true;
}

std::vector<CString> SplitAtBackslashes(const CString& path) {
    std::vector<CString> parts;
    int start = 0;
    for (;;) {
        const int end = path.Find(L'\\', start);
        parts.push_back(path.Mid(start, (end < 0 ? path.GetLength() : end) - start));
        if (end < 0) return parts;
        start = end + 1;
    }
}

// The text of a string value, when it is one that fits; an empty value counts as none.
bool ReadFolderValue(HKEY key, const CString& name, CString& value) {
    wchar_t buffer[kValueCharacters] = {};
    DWORD type = 0;
    DWORD size = sizeof(buffer);
    if (RegQueryValueExW(key, name.GetString(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer),
                         &size) != ERROR_SUCCESS)
        return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    if (size % sizeof(wchar_t) != 0 || size < 2 * sizeof(wchar_t)) return false;
    const DWORD characters = size / sizeof(wchar_t);
    if (buffer[characters - 1] != L'\0') return false;
    value = CString(buffer);
    if (value.IsEmpty()) return false;
    // File names are appended directly: a root without its backslash would glue them on.
    if (value[value.GetLength() - 1] != L'\\' && value[value.GetLength() - 1] != L'/')
        value += L"\\";
    return true;
}

}  // namespace

const wchar_t* const kRegistryDataPath = L"SOFTWARE\\Kestora\\WL\\DataFolderPath";

void SetModuleInstance(HINSTANCE instance) { g_instance = instance; }

CDataFolder::CDataFolder(const CString& base, const CString& relative)
    : m_base(base), m_relative(relative) {}

CString CDataFolder::GetPath() const { return g_dataRootPath + m_relative; }

void CDataFolder::SetDefaultRoot(const CString& folder) { g_defaultDataRoot = folder; }

void CDataFolder::SetRegistryPath(const CString& path) { g_registryPath = path; }

void CDataFolder::Reset() {
    g_dataRootPath.Empty();
    g_defaultDataRoot.Empty();
    g_registryPath.Empty();
    g_installRootPath.Empty();
}

bool CDataFolder::ReadRoot() {
    if (g_defaultDataRoot.IsEmpty() || g_registryPath.IsEmpty()) return false;
    const std::vector<CString> parts = SplitAtBackslashes(g_registryPath);
    if (parts.size() < 2) return false;
    CString keyPath;
    for (size_t i = 0; i + 1 < parts.size(); ++i) keyPath += (i == 0 ? L"" : L"\\") + parts[i];
    platform::UniqueHKey key;
    CString value;
    const bool found = RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.GetString(), 0, KEY_READ,
                                     key.Receive()) == ERROR_SUCCESS &&
                       ReadFolderValue(key.Get(), parts.back(), value);
    g_dataRootPath = found ? value : g_defaultDataRoot;
    return true;
}

bool CDataFolder::DetectBundleRoot() {
    CString root;
    if (!BundleRoot(root)) return false;
    const CString data = root + kBundleResources + kBundleData;
    if (!IsFolder(data)) return false;
    g_dataRootPath = data;
    return true;
}

CInstallFolder::CInstallFolder(const CString& defaultRoot, const CString& relative)
    : m_defaultRoot(defaultRoot), m_relative(relative) {}

CString CInstallFolder::GetPath() const { return g_installRootPath + m_subFolder + m_relative; }

void CInstallFolder::SetSubFolder(const CString& subFolder) { m_subFolder = subFolder; }

bool CInstallFolder::DetectRoot() {
    CString folder;
    if (!ModuleFolder(folder)) return false;
    CString root;
    m_bundle = BundleRoot(root);
    g_installRootPath = m_bundle ? root : m_defaultRoot;
    return true;
}

bool IsWindowsXP() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    return GetVersionExW(&info) && info.dwMajorVersion == 5 && info.dwMinorVersion == 1;
}

CString CommonApplicationFolder() {
    return cmnFileNameSkin::CSystemPath::GetCommonAppDataFolder() +
           (IsWindowsXP() ? L"\\Application Data\\" : L"\\") + kProductFolder;
}

CDataFolder g_dataRoot(L"", L"");
CDataFolder g_menuFolder(L"", L"Меню\\");
CDataFolder g_templateFolder(L"", L"Шаблоны\\");
CDataFolder g_catalogueFolder(L"", L"Каталог изделий\\");
CDataFolder g_viewConstructionFolder(L"", L"Конструктор видов\\");
CDataFolder g_modelFolder(L"", L"Модель\\");
CDataFolder g_reportsFolder(L"", L"Отчеты\\");
CDataFolder g_crossSectionFolder(L"", L"Разрезы трасс\\");
CInstallFolder g_installRoot(L"C:\\Program Files\\Kestora\\Калорис 2.0\\", L"");
CInstallFolder g_helpFolder(L"C:\\Program Files\\Kestora\\Калорис 2.0\\", L"Help\\");

}  // namespace wl

#include "startup/registry/LoaderRegistry.h"

#include <exception>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/SystemErrorTexts.h"
#include "startup/registry/PathList.h"
#include "startup/registry/RegistryKey.h"

using startup::RegistryKey;

namespace {

const wchar_t kVendorKey[] = L"SOFTWARE\\Kestora";
constexpr DWORD kSettingCapacity = 1000;
constexpr DWORD kProductValueCapacity = 100;
constexpr DWORD kKeyNameCapacity = 100;
// "ACAD" may take 4096 bytes of UTF-16 text.
constexpr DWORD kSupportPathCapacity = 4096 / 2;
constexpr DWORD kTrustedPathCapacity = 4096;
constexpr DWORD kUiLanguageCapacity = 4096;
constexpr int kFirstYearWithUiLanguages = 2010;

bool OpenOrCreate(RegistryKey& key, HKEY parent, const CString& path) {
    return key.Open(parent, path, KEY_WRITE) == ERROR_SUCCESS ||
           key.Create(parent, path) == ERROR_SUCCESS;
}

}  // namespace

CString CLoaderRegistry::Text(int number, const wchar_t* builtIn) const {
    return m_config->languages.Text(number, builtIn);
}

CString CLoaderRegistry::SettingsPath() const { return m_config->regKey; }

bool CLoaderRegistry::ReadSettings(LoaderSettings& settings) const {
    try {
        RegistryKey vendor, key;
        if (vendor.Open(HKEY_CURRENT_USER, kVendorKey, KEY_READ) != ERROR_SUCCESS) return false;
        if (key.Open(vendor.Get(), SettingsPath(), KEY_READ) != ERROR_SUCCESS) return false;
        CString checkUpdates;
        const std::pair<const wchar_t*, CString*> required[] = {{L"cad", &settings.cad},
                                                                {L"param", &settings.param},
                                                                {L"workDir", &settings.workDir},
                                                                {L"check_updates", &checkUpdates}};
        for (const auto& [name, value] : required)
            if (key.QueryString(name, *value, kSettingCapacity) != ERROR_SUCCESS) return false;
        settings.checkUpdates = checkUpdates != L"false";
        CString language;
        if (key.QueryString(L"cur_language", language, kSettingCapacity) == ERROR_SUCCESS)
            m_config->languages.SetLanguage(language);
        key.QueryString(L"add_params", settings.addParams, kSettingCapacity);
        if (key.QueryString(L"product", settings.product, kSettingCapacity) != ERROR_SUCCESS)
            settings.product.Empty();
        return true;
    } catch (const std::exception&) {
        AfxMessageBox(Text(700, L"Отказано в доступе."));
        return false;
    }
}

bool CLoaderRegistry::WriteSettings(const LoaderSettings& settings) const {
    try {
        RegistryKey vendor, key;
        if (!OpenOrCreate(vendor, HKEY_CURRENT_USER, kVendorKey)) return false;
        if (!OpenOrCreate(key, vendor.Get(), SettingsPath())) return false;
        const std::pair<const wchar_t*, CString> values[] = {
            {L"cad", settings.cad},
            {L"param", settings.param},
            {L"workDir", settings.workDir},
            {L"check_updates", settings.checkUpdates ? L"true" : L"false"},
            {L"cur_language", m_config->languages.GetCurrent()},
            {L"add_params", settings.addParams},
            {L"product", settings.product}};
        for (const auto& [name, value] : values)
            if (key.SetString(name, value) != ERROR_SUCCESS) {
                AfxMessageBox(Text(701, L"Отказано в доступе к системному реестру."));
                return false;
            }
        return true;
    } catch (const std::exception&) {
        AfxMessageBox(Text(701, L"Отказано в доступе к системному реестру."));
        return false;
    }
}

bool CLoaderRegistry::ReadUiLanguage() const {
    RegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\MuiCached", KEY_READ) !=
        ERROR_SUCCESS)
        return false;
    CString tag;
    if (key.QueryString(L"MachinePreferredUILanguages", tag, kUiLanguageCapacity, true) !=
            ERROR_SUCCESS ||
        tag.IsEmpty())
        return false;
    m_config->languages.SetDefaultFromUiLanguage(tag);
    return true;
}

bool CLoaderRegistry::FindInstalledProducts(std::vector<CAcadProduct>& products) const {
    try {
        RegistryKey root;
        if (const LSTATUS status = root.Open(HKEY_LOCAL_MACHINE, m_config->acadRegPath, KEY_READ);
            status != ERROR_SUCCESS) {
            CString title;
            title.Format(L"Ошибка! - %d", static_cast<int>(status));
            const wchar_t* text = platform::FindSystemErrorText(static_cast<DWORD>(status));
            MessageBoxW(nullptr, text != nullptr ? text : L"", title, MB_OK | MB_ICONINFORMATION);
            return false;
        }
        CString releaseName;
        for (DWORD index = 0; root.EnumKey(index, releaseName, kKeyNameCapacity) == ERROR_SUCCESS;
             ++index) {
            const CString releasePath = m_config->acadRegPath + L"\\" + releaseName;
            RegistryKey release;
            if (release.Open(HKEY_LOCAL_MACHINE, releasePath, KEY_READ) != ERROR_SUCCESS) continue;
            CCadRelease configured;
            if (!m_config->FindReleaseByCode(releaseName, configured)) continue;
            for (DWORD productIndex = 0;; ++productIndex) {
                CAcadProduct product;
                product.releaseKey = releaseName;
                product.langParam = configured.langParam;
                product.year = configured.year;
                const LSTATUS status = ReadProduct(productIndex, releasePath, release, product);
                if (status == ERROR_NO_MORE_ITEMS) break;
                if (status == ERROR_SUCCESS && !product.executable.IsEmpty() && product.year > 0)
                    products.push_back(product);
            }
        }
    } catch (const std::exception&) {
        ShowRegistryError();
    }
    return !products.empty();
}

LSTATUS CLoaderRegistry::ReadProduct(DWORD index, const CString& releasePath,
                                     const RegistryKey& release, CAcadProduct& product) const {
    CString name;
    if (const LSTATUS status = release.EnumKey(index, name, kKeyNameCapacity);
        status != ERROR_SUCCESS)
        return status;
    if (name.Find(L':') < 0) return ERROR_INVALID_DATA;
    product.productKey = name;
    const CString productPath = releasePath + L"\\" + name;
    RegistryKey key;
    if (const LSTATUS status = key.Open(HKEY_LOCAL_MACHINE, productPath, KEY_READ);
        status != ERROR_SUCCESS)
        return status;
    CString location;
    if (key.QueryString(L"AcadLocation", location, kProductValueCapacity) == ERROR_SUCCESS)
        product.executable = location + L"\\acad.exe";
    key.QueryString(L"Language", product.language, kProductValueCapacity);
    key.QueryString(L"LocaleId", product.localeId, kProductValueCapacity);
    key.QueryString(L"ProductName", product.name, kProductValueCapacity);
    key.QueryString(L"ProductId", product.productId, kProductValueCapacity);
    LSTATUS status = key.QueryString(L"Release", product.release, kProductValueCapacity);
    if (product.year >= kFirstYearWithUiLanguages) {
        RegistryKey languages;
        status =
            languages.Open(HKEY_LOCAL_MACHINE, productPath + L"\\InstalledUILanguages", KEY_READ);
        if (status == ERROR_SUCCESS)
            status = languages.QueryString(nullptr, product.uiLanguage, kProductValueCapacity);
    }
    return status;
}

CString CLoaderRegistry::ProductPath(const CAcadProduct& product) const {
    return m_config->acadRegPath + L"\\" + product.releaseKey + L"\\" + product.productKey;
}

bool CLoaderRegistry::IsProductStarted(const CAcadProduct& product) const {
    RegistryKey key;
    return key.Open(HKEY_CURRENT_USER, ProductPath(product), KEY_READ) == ERROR_SUCCESS;
}

bool CLoaderRegistry::GetCurrentProfile(const CAcadProduct& product, CString& profile) const {
    RegistryKey profiles;
    if (profiles.Open(HKEY_CURRENT_USER, ProductPath(product) + L"\\Profiles", KEY_READ) !=
        ERROR_SUCCESS)
        return false;
    CString first;
    if (profiles.EnumKey(0, first, kKeyNameCapacity) != ERROR_SUCCESS) return false;
    return profiles.QueryString(nullptr, profile, kProductValueCapacity) == ERROR_SUCCESS;
}

bool CLoaderRegistry::PrepareProfile(const CAcadProduct& product, const CString& workDir) const {
    try {
        CString profile;
        if (!GetCurrentProfile(product, profile)) return false;
        const CString profileKey = ProductPath(product) + L"\\Profiles\\" + profile;
        RegistryKey key;
        if (key.Open(HKEY_CURRENT_USER, profileKey, KEY_WRITE) != ERROR_SUCCESS) return false;
        return AddSupportPath(profileKey, workDir) && AddTrustedPath(profileKey, product, workDir);
    } catch (const std::exception&) {
        ShowRegistryError();
        return false;
    }
}

bool CLoaderRegistry::AddSupportPath(const CString& profileKey, const CString& folder) const {
    RegistryKey general;
    if (general.Open(HKEY_CURRENT_USER, profileKey + L"\\General", KEY_ALL_ACCESS) != ERROR_SUCCESS)
        return false;
    CString paths, updated;
    if (general.QueryString(L"ACAD", paths, kSupportPathCapacity) != ERROR_SUCCESS) return false;
    if (!UpdatePathList(folder, paths, updated)) return true;
    return general.SetString(L"ACAD", updated, REG_EXPAND_SZ) == ERROR_SUCCESS;
}

bool CLoaderRegistry::AddTrustedPath(const CString& profileKey, const CAcadProduct& product,
                                     const CString& folder) const {
    CCadRelease release;
    if (!m_config->FindReleaseByCode(product.releaseKey, release) || !release.writeLocation)
        return true;
    RegistryKey variables;
    if (variables.Open(HKEY_CURRENT_USER, profileKey + L"\\Variables", KEY_ALL_ACCESS) !=
        ERROR_SUCCESS)
        return false;
    CString paths, updated;
    if (variables.QueryString(L"TRUSTEDPATHS", paths, kTrustedPathCapacity) != ERROR_SUCCESS)
        return false;
    if (!UpdatePathList(folder, paths, updated)) return true;
    return variables.SetString(L"TRUSTEDPATHS", updated) == ERROR_SUCCESS;
}

void CLoaderRegistry::ShowRegistryError() const {
    MessageBoxW(nullptr, Text(700, L"Отказано в доступе."), Text(703, L"Системный реестр"),
                MB_OK | MB_ICONERROR);
}

#pragma once
// What the loader keeps in and learns from the registry: its settings, the machine's
// interface language, the installed CAD products and the user's CAD profile.

#include <vector>

#include "platform/base/registry/Registry.h"
#include "startup/config/LoaderConfig.h"
#include "startup/registry/AcadProduct.h"

namespace startup {
class RegistryKey;
}

// The loader's saved settings.
struct LoaderSettings {
    CString cad;
    CString param;
    CString workDir;
    CString addParams;
    bool checkUpdates = true;
    // The chosen product's key (CAcadProduct::Key), kept beside its executable's path; empty
    // in settings saved before it was kept.
    CString product;
};

class CLoaderRegistry {
public:
    explicit CLoaderRegistry(CLoaderConfig* config) : m_config(config) {}

    // False when the key or one of "cad", "param", "workDir", "check_updates" is missing;
    // the values read before it stay assigned. A saved language becomes current; "product"
    // and "add_params" may be missing.
    bool ReadSettings(LoaderSettings& settings) const;
    bool WriteSettings(const LoaderSettings& settings) const;
    bool ReadUiLanguage() const;
    // True when the list is not empty.
    bool FindInstalledProducts(std::vector<CAcadProduct>& products) const;
    LSTATUS ReadProduct(DWORD index, const CString& releasePath,
                        const startup::RegistryKey& release, CAcadProduct& product) const;
    bool IsProductStarted(const CAcadProduct& product) const;
    // Adds the folder to the profile's support paths, and to its trusted paths when the
    // release asks for it.
    bool PrepareProfile(const CAcadProduct& product, const CString& workDir) const;
    void ShowRegistryError() const;

private:
    CString SettingsPath() const;
    CString ProductPath(const CAcadProduct& product) const;
    bool GetCurrentProfile(const CAcadProduct& product, CString& profile) const;
    bool AddSupportPath(const CString& profileKey, const CString& folder) const;
    bool AddTrustedPath(const CString& profileKey, const CAcadProduct& product,
                        const CString& folder) const;
    CString Text(int number, const wchar_t* builtIn) const;

    CLoaderConfig* m_config;
};

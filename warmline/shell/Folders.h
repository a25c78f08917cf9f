#pragma once
// The two roots of the plug-in, the install folder (its help) and the data folder (its
// configuration, options and log), and the named locations below them. Every root and every
// relative folder ends with a backslash, so paths are joined by plain concatenation.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace wl {

// The module whose file decides bundle mode; null stands for the program itself.
void SetModuleInstance(HINSTANCE instance);

class CDataFolder {
public:
    CDataFolder(const CString& base, const CString& relative);

    CString GetPath() const;

    static void SetDefaultRoot(const CString& folder);
    static void SetRegistryPath(const CString& path);
    // The data root from the current user's registry, else the default root; false when the
    // default root or the registry path is not configured.
    static bool ReadRoot();
    // The bundle's "Resource\ru\Data\" two levels above the module's folder, when the marker
    // lies beside the module and that folder exists.
    static bool DetectBundleRoot();
    // Empties the roots; for a fresh start-up in the same process.
    static void Reset();

private:
    CString m_base;
    CString m_relative;
};

class CInstallFolder {
public:
    CInstallFolder(const CString& defaultRoot, const CString& relative);

    CString GetPath() const;
    void SetSubFolder(const CString& subFolder);
    // False when the module's own file cannot be read.
    bool DetectRoot();
    bool IsBundleMode() const { return m_bundle; }

private:
    CString m_subFolder;
    CString m_defaultRoot;
    CString m_relative;
    bool m_bundle = false;
};

bool IsWindowsXP();
// The machine's folder of the product's shared files, the default data root.
CString CommonApplicationFolder();

extern const wchar_t* const kRegistryDataPath;

extern CDataFolder g_dataRoot;
extern CDataFolder g_menuFolder;
extern CDataFolder g_templateFolder;
extern CDataFolder g_catalogueFolder;
extern CDataFolder g_viewConstructionFolder;
extern CDataFolder g_modelFolder;
extern CDataFolder g_reportsFolder;
extern CDataFolder g_crossSectionFolder;
extern CInstallFolder g_installRoot;
extern CInstallFolder g_helpFolder;

}  // namespace wl

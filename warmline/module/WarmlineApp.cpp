// The plug-in's application object: at initialisation it finds its folders, opens its log,
// loads its sibling modules and offers its commands, configuration and menus; at unload it
// saves its options and takes everything down again in the order it builds on itself. The
// log gets its closing lines when the module leaves: at the end of the unload, or of an
// initialisation that failed once the log was open.

#include <omp.h>

#include <exception>

#include "common/system/Localization.h"
#include "options/editors/OptLanguage.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/ArxApp.h"
#include "platform/rx/LispFunctions.h"
#include "plinth/common/PlinthLanguage.h"
#include "project/model/ProjectMessages.h"
#include "project/model/ProjectTexts.h"
#include "terrain/language/DtmLanguage.h"
#include "warmline/module/App.h"
#include "warmline/module/CommandTable.h"
#include "warmline/module/ContextMenu.h"
#include "warmline/module/DemandLoad.h"
#include "warmline/module/Menus.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/module/SiblingModules.h"
#include "warmline/objects/ImpliedObject.h"
#include "warmline/session/ReactorBase.h"
#include "warmline/shell/CommandRunner.h"
#include "warmline/shell/Folders.h"
#include "warmline/shell/LogFile.h"

namespace {

constexpr const wchar_t* kSeparator =
    L"---------------------------------------------------#########-----";

// Outside bundle mode the data, menu and template folders must be there before anything
// is written; in bundle mode the data folder must be there too, or the log and the options
// would land in whatever the current folder is.
bool InitFolders() {
    wl::g_installRoot.DetectRoot();
    if (wl::g_installRoot.IsBundleMode()) {
        wl::g_helpFolder = wl::g_installRoot;
        wl::g_helpFolder.SetSubFolder(L"Resource\\ru\\");
        if (wl::CDataFolder::DetectBundleRoot()) return true;
        acutPrintf(L"\nНе найден каталог данных.");
        return false;
    }
    wl::CDataFolder::SetDefaultRoot(wl::CommonApplicationFolder());
    wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
    struct FolderCheck {
        const wl::CDataFolder& folder;
        const wchar_t* missing;
    };
    const FolderCheck checks[] = {
        {wl::g_dataRoot, L"\nНе найден каталог данных."},
        {wl::g_menuFolder, L"\nНе найден каталог меню."},
        {wl::g_templateFolder, L"\nНе найден каталог шаблонов."},
    };
    for (const FolderCheck& check : checks) {
        if (!wl::CDataFolder::ReadRoot() ||
            GetFileAttributesW(check.folder.GetPath().GetString()) == INVALID_FILE_ATTRIBUTES) {
            acutPrintf(L"%ls", check.missing);
            return false;
        }
    }
    return true;
}

void LogFolders() {
    CStdioFile* log = wl::GetLogFile();
    wl::WriteLog(log, L"Constant Init.");
    wl::WriteLog(log, L"Instal folder: " + wl::g_installRoot.GetPath());
    wl::WriteLog(log, L"Help folder: " + wl::g_helpFolder.GetPath());
    wl::WriteLog(log, L"Data folder: " + wl::g_dataRoot.GetPath());
    wl::WriteLog(log, L"Menu folder: " + wl::g_menuFolder.GetPath());
    wl::WriteLog(log, L"Template folder: " + wl::g_templateFolder.GetPath());
}

void SelectLanguages() {
    const auto russian = languagePack::Localization::Russian;
    languagePack::InitPlinthLanguage(russian);
    languagePack::InitOptLanguage(russian);
    languagePack::InitDTMLanguage(russian);
    kest::project::InitLanguage(russian);
    kest::project::InitLanguageUI(russian);
}

class CWarmlineApp : public AcRxArxApp {
public:
    CWarmlineApp() : AcRxArxApp(true, true, &wl::WarmlineInstance) {}
    ~CWarmlineApp() override { wl::CloseLog(&m_log); }

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        m_quitting = false;
        if (!InitFolders()) return AcRx::kRetError;
        wl::OpenLog(&m_log, wl::g_dataRoot.GetPath() + L"Warmline.log");
        wl::SetLogFile(&m_log);
        LogFolders();
        wl::SetApp(&m_app);
        if (!wl::LoadModules()) {
            // The module leaves the process now: the log gets its closing lines while the
            // libraries that write it are all still there.
            wl::CloseLog(&m_log);
            return AcRx::kRetError;
        }
        SelectLanguages();
        const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
        wl::RegisterCommands(wl::WarmlineInstance());
        m_app.Start();
        m_app.GetConfig().CreateHolders();
        m_app.GetConfig().LoadAll();
        m_app.StartProjects();
        wl::RegisterClasses();
        wl::LoadMenus(wl::g_installRoot.IsBundleMode(), m_contextMenu, pkt);
        wl::RegisterDemandLoad();
        wl::WriteLog(&m_log, kSeparator);
        wl::WriteLog(&m_log, L"Thread count: ", omp_get_num_procs());
        return result;
    }

    // The options are saved before anything is taken down, so that a refused save leaves
    // the plug-in whole. When the program quits the module goes whatever it answers: the
    // failed save is said and the rest taken down all the same, while the program's
    // services are still there.
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        wl::WriteLog(&m_log, kSeparator);
        m_app.GetConfig().GetOptions().Load(L"", false);
        m_app.DestroyPalettes();
        if (!m_app.GetConfig().SaveOptions() && !m_quitting) return AcRx::kRetError;
        wl::UnloadMenus(wl::g_installRoot.IsBundleMode(), m_contextMenu);
        wl::UnregisterClasses();
        m_app.Stop();
        const AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pkt);
        wl::RemoveCommands();
        wl::UnloadModules();
        wl::CloseLog(&m_log);
        return result;
    }

    AcRx::AppRetCode On_kLoadDwgMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxArxApp::On_kLoadDwgMsg(pkt);
        acedDefun(L"CHECK_OBJ", 0);
        return result;
    }

    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        return static_cast<AcRx::AppRetCode>(wl::CheckObjectFunction());
    }

    AcRx::AppRetCode On_kQuitMsg(void*) override {
        m_quitting = true;
        wl::UnloadPartialMenu();
        return AcRx::kRetOK;
    }

    void RegisterServerComponents() override {}

private:
    // First, so that it goes last: the editor may hold it until the end.
    wl::CContextMenu m_contextMenu;
    CStdioFile m_log;
    wl::CApp m_app;
    bool m_quitting = false;
};

CWarmlineApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    // Nothing the plug-in throws may reach the host.
    try {
        return theApp.acrxEntryPoint(msg, appId);
    } catch (const std::exception& error) {
        wl::ReportFailure(platform::Utf8ToWide(error.what()).c_str());
        return AcRx::kRetError;
    }
}

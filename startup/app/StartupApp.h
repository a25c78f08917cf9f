#pragma once
// The start-up program: reads its files, checks for updates in a worker, finds the CAD
// products and either starts the saved one at once ("/q") or lets the user choose in
// the settings sheet, prepares the profile and starts the CAD program with the modules.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/modules/WinApp.h"
#include "startup/cad/VersionInfo.h"
#include "startup/config/LoaderConfig.h"
#include "startup/registry/LoaderRegistry.h"
#include "startup/update/UpdateInfo.h"

class CtevStartupApp : public CWinAppEx {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sleep = std::function<void(std::chrono::milliseconds)>;
    static constexpr std::chrono::seconds kWorkerWait{30};

    CtevStartupApp();
    ~CtevStartupApp() override;

    // Always FALSE: the program ends when the start-up is over.
    BOOL InitInstance() override;
    // The program's exit code: non-zero when it could not read its configuration or started
    // no CAD program.
    int ExitInstance() override;
    bool IsQuietStart() const;
    // True when the worker finished; false after a little more than 30 seconds of waiting.
    bool WaitForWorkers(const CUpdateInfo& update) const;
    static void ShowLaunchError(int code);
    void ReadProductVersion(CVersionInfo& version) const;
    static void ReadFileVersion(const CString& file, CString& version, CString& specialBuild);

    // The clock and the pause of the wait (a steady clock and a real pause unless set).
    void SetWaitClock(Clock now, Sleep sleep);
    CLoaderConfig& Config() { return *m_config; }

private:
    struct Launch;
    void QuickStart(Launch& launch);
    void ShowSheet(Launch& launch);
    // The product's profile prepared, the CAD program started, its failure told; a product
    // never run is told and not started.
    void Start(const CLoaderRegistry& registry, const CAcadProduct& product,
               const LoaderSettings& settings);

    std::unique_ptr<CLoaderConfig> m_config;
    bool m_configMissing = false;
    bool m_started = false;
    Clock m_now;
    Sleep m_sleep;
};

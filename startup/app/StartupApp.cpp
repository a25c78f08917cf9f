/*
 * Starts the chosen CAD program and looks for updates beside it. InitInstance loads the
 * configuration, starts the update worker, gathers products and saved settings in a Launch, and
 * passes it to QuickStart or ShowSheet; both can end in Start, which runs the program and records
 * whether it did. The worker and the main thread share one CUpdateInfo: WaitForWorkers watches it,
 * and UpdateWorker's destructor sets its abort flag.
 */
#include "startup/app/StartupApp.h"

#include <thread>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/interaction/ShellExecute.h"
#include "platform/ui/controls/CommonControls.h"
#include "startup/sheet/AllControlsSheet.h"
#include "startup/update/UpdateCheck.h"

namespace {

// The pause between two looks at the worker; a wait can overrun its limit by about this much.
constexpr std::chrono::milliseconds kWaitPoll{100};

// Texts for failure codes of ShellExecuteW, found by code, so the order of the rows is free. A
// code without a row shows no message.
constexpr struct {
    int code;
    const wchar_t* text;
} kLaunchErrors[] = {
    {0, L"Недостаточно памяти или ресурсов операционной системы."},
    {2, L"Нужный файл не найден. Для устранения ошибки переустановите программу."},
    {3, L"Нужный путь не найден. Для устранения ошибки переустановите программу."},
    {11, L".exe файл - нерабочий (не Microsoft Win32 .exe или ошибка в .exe файле)."},
    {5, L"Операциоонная система отказала в доступе к нужному файлу."},
    {27, L"Привязка имени файла неполная или неправильная."},
    {30,
     L"Dynamic Data Exchange (DDE) транзакция не может быть завершена, поскольку "
     L"обрабатываются другие DDE транзакции."},
    {29, L"DDE транзакция потерпела неудачу."},
    {28, L"DDE транзакция не может быть завершена, поскольку истекло время запроса."},
    {32, L"Нужная DLL не найдена."},
    {31,
     L"Нету приложения связаного с требуемым расширением имени файла. Эта ошибка возможна "
     L"из-за попытки печати непечатаемого файла."},
    {8, L"Недостаточно памяти для завершения операции."},
    {26, L"Ошыбка совместного доступа."},
};

// The update worker, given up and joined when the start-up is over, so that it never
// outlives the record it writes.
class UpdateWorker {
public:
    // The thread starts inside the initialiser list, so the record must be filled in before the
    // worker is made.
    explicit UpdateWorker(CUpdateInfo& update)
        : m_update(update), m_thread(UpdateThreadProc, &update) {}
    ~UpdateWorker() {
        m_update.abort.store(true, std::memory_order_release);
        m_thread.join();
    }
    UpdateWorker(const UpdateWorker&) = delete;
    UpdateWorker& operator=(const UpdateWorker&) = delete;

private:
    CUpdateInfo& m_update;
    std::thread m_thread;
};

// The product the settings name: the one of the kept key, or for settings saved without a key
// the first at the path; null when none is installed.
const CAcadProduct* SavedProduct(const std::vector<CAcadProduct>& products,
                                 const LoaderSettings& settings) {
    // With a kept key the path alone is not enough. The pointer goes into products and holds only
    // while that vector is unchanged.
    for (const CAcadProduct& each : products)
        if (each.executable == settings.cad &&
            (settings.product.IsEmpty() || each.Key() == settings.product))
            return &each;
    return nullptr;
}

}  // namespace

// What a start-up gathers, passed by reference from InitInstance onwards. It owns all but update,
// which InitInstance keeps because the worker is already using it.
struct CtevStartupApp::Launch {
    CLoaderRegistry registry;
    std::vector<CAcadProduct> products;
    LoaderSettings settings;
    CUpdateInfo& update;
    CVersionInfo version;
};

CtevStartupApp::CtevStartupApp()
    : CWinAppEx(TRUE),
      m_config(std::make_unique<CLoaderConfig>()),
      m_now([] { return std::chrono::steady_clock::now(); }),
      m_sleep([](std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }) {}

CtevStartupApp::~CtevStartupApp() = default;

void CtevStartupApp::SetWaitClock(Clock now, Sleep sleep) {
    m_now = std::move(now);
    m_sleep = std::move(sleep);
}

// The command line must be exactly /q; with anything beside it the start is not quiet.
bool CtevStartupApp::IsQuietStart() const { return CString(m_lpCmdLine) == L"/q"; }

// False only when the worker still runs after kWorkerWait; with no worker running it is true at
// once, without sleeping.
bool CtevStartupApp::WaitForWorkers(const CUpdateInfo& update) const {
    const auto start = m_now();
    while (update.IsRunning()) {
        if (m_now() - start > kWorkerWait) return false;
        m_sleep(kWaitPoll);
    }
    return true;
}

void CtevStartupApp::ShowLaunchError(int code) {
    for (const auto& row : kLaunchErrors)
        if (row.code == code) AfxMessageBox(row.text, MB_OK);
}

void CtevStartupApp::ReadProductVersion(CVersionInfo& version) const {
    // The namespace is spelled out because the bare name would find this member function first.
    startup::ReadProductVersion(*m_config, version);
}

void CtevStartupApp::ReadFileVersion(const CString& file, CString& version, CString& specialBuild) {
    startup::ReadFileVersion(file, version, specialBuild);
}

// Returns FALSE on every path: the work is done in modal sheets, and MFC then skips the message
// loop and goes straight to ExitInstance.
BOOL CtevStartupApp::InitInstance() {
    INITCOMMONCONTROLSEX controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    CWinAppEx::InitInstance();
    AfxEnableControlContainer();

    m_configMissing = !m_config->Load();
    if (m_configMissing) return FALSE;
    m_config->LoadLanguages();
    CUpdateInfo update;
    update.programName = m_config->caption;
    update.address = m_config->updateFileUrl;
    update.languages = &m_config->languages;
    // Declared after update, so it is destroyed first and the thread is joined while the record
    // still exists.
    const UpdateWorker worker(update);

    Launch launch{CLoaderRegistry(m_config.get()), {}, {}, update, {}};
    launch.version.languages = &m_config->languages;
    ReadProductVersion(launch.version);
    launch.registry.ReadUiLanguage();
    launch.registry.FindInstalledProducts(launch.products);
    const bool saved = launch.registry.ReadSettings(launch.settings);
    if (IsQuietStart() && saved)
        QuickStart(launch);
    else
        ShowSheet(launch);
    return FALSE;
}

int CtevStartupApp::ExitInstance() {
    const int code = CWinAppEx::ExitInstance();
    // Success needs a program actually started; closing the sheet without a start also gives 1.
    return m_configMissing || !m_started ? 1 : code;
}

void CtevStartupApp::Start(const CLoaderRegistry& registry, const CAcadProduct& product,
                           const LoaderSettings& settings) {
    // A product that has never run is turned away before its profile is touched, and m_started
    // stays as it was.
    if (!registry.IsProductStarted(product)) {
        AfxMessageBox(product.name +
                          L" установлен, но не был ни разу запущен! Сделайте первый запуск " +
                          product.name + L" перед запуском " + m_config->caption + L"!",
                      MB_OK);
        return;
    }
    registry.PrepareProfile(product, settings.workDir);
    const HINSTANCE result =
        ShellExecuteW(nullptr, m_config->verb, settings.cad,
                      settings.param + L" " + settings.addParams, settings.workDir, SW_SHOWDEFAULT);
    const int code = static_cast<int>(reinterpret_cast<INT_PTR>(result));
    // As Windows answers: a number above 32 is the started program.
    m_started = code > 32;
    // Called on success as well; no row has a code above 32, so nothing is shown then.
    ShowLaunchError(code);
}

void CtevStartupApp::QuickStart(Launch& launch) {
    const CAcadProduct* product = SavedProduct(launch.products, launch.settings);
    if (product == nullptr) return ShowSheet(launch);
    Start(launch.registry, *product, launch.settings);

    // After a time-out the worker may still be writing: the found version is not known yet.
    const CString found = WaitForWorkers(launch.update) ? launch.update.version : CString();
    // The sheet is passed over when the found version equals the product's own or the check is
    // turned off. An empty version, as after a time-out, opens it.
    if ((found.IsEmpty() || found != launch.version.version) && launch.settings.checkUpdates) {
        const LoaderSettings kept = launch.settings;
        // The sheet edits this copy. Of its changes only checkUpdates is written back, so the
        // saved path and parameters stay those of kept.
        LoaderSettings shown = launch.settings;
        CAllControlsSheet sheet(m_config.get(), launch.products, &m_config->caption, &shown.cad,
                                &shown.param, &shown.workDir, &shown.addParams, &launch.update,
                                &launch.version, &shown.checkUpdates, CtevStartupDlg::UpdateOnly);
        if (sheet.DoModal() != IDOK) return;
        LoaderSettings saved = kept;
        saved.checkUpdates = shown.checkUpdates;
        launch.registry.WriteSettings(saved);
    }
}

void CtevStartupApp::ShowSheet(Launch& launch) {
    // A reference: the sheet writes straight into launch.settings, which are then saved and used
    // for the start.
    LoaderSettings& settings = launch.settings;
    CAllControlsSheet sheet(m_config.get(), launch.products, &m_config->caption, &settings.cad,
                            &settings.param, &settings.workDir, &settings.addParams, &launch.update,
                            &launch.version, &settings.checkUpdates, CtevStartupDlg::Normal);
    if (sheet.DoModal() != IDOK) return;
    const CAcadProduct& product = sheet.GetChosenProduct();
    // A product with a negative year has no key to keep and is not started; the settings are saved
    // all the same.
    settings.product = product.year >= 0 ? product.Key() : CString();
    launch.registry.WriteSettings(settings);
    if (product.year >= 0) Start(launch.registry, product, settings);
    // Gives the worker up to kWorkerWait to finish before the end of InitInstance tells it to give
    // up.
    WaitForWorkers(launch.update);
}

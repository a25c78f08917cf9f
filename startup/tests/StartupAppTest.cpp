#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/testing/DesktopOpenerStandIn.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "startup/app/StartupApp.h"
#include "startup/registry/PathList.h"
#include "startup/sheet/AllControlsSheet.h"
#include "startup/tests/StartupInstall.h"

namespace {

using startup::testing::kProductKey;
using startup::testing::kProfile;
using startup::testing::kSettingsKey;
using startup::testing::StartupInstall;
using startup::testing::TestRegistry;

const std::wstring kNeverRun =
    L"AutoCAD 2020 установлен, но не был ни разу запущен! Сделайте первый запуск "
    L"AutoCAD 2020 перед запуском Tessary2015!";

std::optional<std::wstring> Saved(const wchar_t* name) {
    return TestRegistry::Get(HKEY_CURRENT_USER, kSettingsKey, name);
}

class StartupAppTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Interaction::instance().Reset(); }
    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const auto& shown : platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }
    BOOL Run(const wchar_t* commandLine) {
        app.m_lpCmdLine = commandLine;
        return app.InitInstance();
    }

    StartupInstall install;
    CtevStartupApp app;
};

TEST_F(StartupAppTest, OnlyTheExactSwitchIsAQuickStart) {
    for (const auto& [line, quick] : {std::pair{L"/q", true},
                                      {L"/Q", false},
                                      {L"/q ", false},
                                      {L"/q x", false},
                                      {L"", false},
                                      {L" /q", false}}) {
        app.m_lpCmdLine = line;
        EXPECT_EQ(app.IsQuietStart(), quick) << CString(line);
    }
}

TEST_F(StartupAppTest, LaunchErrorsAreToldAndSuccessIsNot) {
    for (const auto& [code, text] :
         {std::pair{2, L"Нужный файл не найден. Для устранения ошибки переустановите программу."},
          {5, L"Операциоонная система отказала в доступе к нужному файлу."},
          {26, L"Ошыбка совместного доступа."},
          {0, L"Недостаточно памяти или ресурсов операционной системы."}}) {
        platform::Interaction::instance().Reset();
        CtevStartupApp::ShowLaunchError(code);
        EXPECT_EQ(Texts(), std::vector<std::wstring>{text});
    }
    platform::Interaction::instance().Reset();
    CtevStartupApp::ShowLaunchError(42);
    CtevStartupApp::ShowLaunchError(1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(StartupAppTest, TheWaitEndsOnAMonotonicClockAfterThirtySeconds) {
    std::chrono::steady_clock::time_point now{};
    int pauses = 0;
    app.SetWaitClock([&now] { return now; },
                     [&](std::chrono::milliseconds) {
                         now += std::chrono::seconds(1);
                         ++pauses;
                     });
    CUpdateInfo update;
    EXPECT_FALSE(app.WaitForWorkers(update));
    EXPECT_EQ(pauses, 31);
    update.running.store(false, std::memory_order_release);
    pauses = 0;
    EXPECT_TRUE(app.WaitForWorkers(update));
    EXPECT_EQ(pauses, 0);
}

TEST_F(StartupAppTest, WithoutItsConfigurationTheProgramEnds) {
    std::filesystem::remove(install.program.folder / "Startup.dat");
    EXPECT_FALSE(Run(L"/q"));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{
                           L"Невозможно загрузить программу! Обратитесь в службу техподдержки."});
    EXPECT_FALSE(Saved(L"cad"));
    EXPECT_NE(app.ExitInstance(), 0);
}

TEST_F(StartupAppTest, AQuickStartOfAMissingExecutableTellsWhy) {
    const std::wstring missing = install.program.Wide("Missing") + L"\\acad.exe";
    install.registry.Set(HKEY_LOCAL_MACHINE, kProductKey, L"AcadLocation",
                         install.program.Wide("Missing"));
    install.SaveSettings(missing, L"", L"false");
    EXPECT_FALSE(Run(L"/q"));
    EXPECT_EQ(Texts(),
              std::vector<std::wstring>{
                  L"Нужный путь не найден. Для устранения ошибки переустановите программу."});
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kProfile + L"\\General", L"ACAD"),
              startup::LowerCase(install.program.Folder().c_str()) + L"kest2020\\...;C:\\Support;");
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(StartupAppTest, AQuickStartOfAProductNeverRunStartsNothingTellsWhyAndFails) {
    install.SaveSettings(install.Executable(), L"", L"false");
    TestRegistry::DeleteTree(HKEY_CURRENT_USER, kProductKey);
    EXPECT_FALSE(Run(L"/q"));
    EXPECT_NE(app.ExitInstance(), 0);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{kNeverRun});
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

// Two products of one folder: a quick start prepares the profile of the one whose key the
// settings keep, or of the first at the path when they keep none.
TEST_F(StartupAppTest, AQuickStartStartsTheProductOfTheKeptKeyOrElseTheFirstAtThePath) {
    const std::wstring other = startup::testing::kAcadPath + L"\\R23.1\\ACAD-3002:409";
    const std::wstring missing = install.program.Wide("Missing");
    for (const std::wstring& key : {kProductKey, other}) {
        install.registry.Set(HKEY_LOCAL_MACHINE, key, L"AcadLocation", missing);
        install.registry.Set(HKEY_LOCAL_MACHINE, key, L"ProductName", L"AutoCAD 2020");
        install.registry.Set(HKEY_LOCAL_MACHINE, key + L"\\InstalledUILanguages", nullptr,
                             L"ru-RU");
        install.registry.Set(HKEY_CURRENT_USER, key + L"\\Profiles", nullptr, L"Kest");
    }
    const struct {
        const wchar_t* kept;  // the "product" value; null: none
        std::wstring prepared, untouched;
    } cases[] = {{nullptr, kProductKey, other},
                 {L"R23.1\\ACAD-3002:409", other, kProductKey},
                 {L"R23.1\\ACAD-3001:419", kProductKey, other}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept != nullptr ? CString(c.kept) : CString(L"no key"));
        for (const std::wstring& key : {kProductKey, other})
            install.registry.Set(HKEY_CURRENT_USER, key + L"\\Profiles\\Kest\\General", L"ACAD",
                                 L"C:\\Support;");
        install.SaveSettings(missing + L"\\acad.exe", L"", L"false");
        if (c.kept != nullptr)
            install.registry.Set(HKEY_CURRENT_USER, kSettingsKey, L"product", c.kept);
        platform::Interaction::instance().Reset();
        EXPECT_FALSE(Run(L"/q"));
        EXPECT_EQ(
            TestRegistry::Get(HKEY_CURRENT_USER, c.prepared + L"\\Profiles\\Kest\\General",
                              L"ACAD"),
            startup::LowerCase(install.program.Folder().c_str()) + L"kest2020\\...;C:\\Support;");
        EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, c.untouched + L"\\Profiles\\Kest\\General",
                                    L"ACAD"),
                  L"C:\\Support;");
        TestRegistry::DeleteTree(HKEY_CURRENT_USER, kSettingsKey);
    }
}

TEST_F(StartupAppTest, AQuickStartMatchingNoProductShowsTheSheet) {
    install.SaveSettings(L"C:\\Other\\acad.exe", L"", L"false");
    EXPECT_FALSE(Run(L"/q"));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs(),
              std::vector<std::wstring>{L"sheet"});
    EXPECT_EQ(Saved(L"cad"), L"C:\\Other\\acad.exe");  // cancelled: nothing saved
}

TEST_F(StartupAppTest, AfterAQuickStartANewVersionShowsTheUpdatePageWhoseOkSavesOnlyTheFlag) {
    install.SaveSettings(install.Executable(), L" kept", L"true", L"/b missing.scr");
    TestRegistry::DeleteTree(HKEY_CURRENT_USER, kProductKey);
    platform::Interaction::instance().QueueDialogAnswer({L"OK"});  // the product never ran
    platform::Interaction::instance().QueueDialogAnswer(
        {L"OK", {{L"2:1030", L"0"}, {L"3:1032", L"English"}}});
    EXPECT_FALSE(Run(L"/q"));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs(),
              std::vector<std::wstring>{L"sheet"});
    EXPECT_EQ(Saved(L"check_updates"), L"false");
    EXPECT_EQ(Saved(L"param"), L" kept");
    EXPECT_EQ(Saved(L"add_params"), L"/b missing.scr");
    EXPECT_EQ(Saved(L"cur_language"), L"English");
}

TEST_F(StartupAppTest, CancelInTheSheetSavesNothing) {
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel", {{L"3:1053", L"/extra"}}});
    EXPECT_FALSE(Run(L""));
    EXPECT_FALSE(Saved(L"cad"));
}

TEST_F(StartupAppTest, OkInTheSheetSavesTheChosenProductAndTellsWhenItNeverRan) {
    TestRegistry::DeleteTree(HKEY_CURRENT_USER, kProductKey);
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"3:1053", L"/extra x"}}});
    EXPECT_FALSE(Run(L""));
    EXPECT_EQ(Saved(L"cad"), install.Executable());
    EXPECT_EQ(Saved(L"param"), L" /language \"ru-RU\" /ld \"" + install.program.Folder() +
                                   L"Kest2020\\LaunchedModule.arx\"");
    EXPECT_EQ(Saved(L"workDir"), install.program.Folder() + L"Kest2020");
    EXPECT_EQ(Saved(L"add_params"), L"/extra x");
    EXPECT_EQ(Saved(L"check_updates"), L"true");
    EXPECT_EQ(Saved(L"product"), L"R23.1\\ACAD-3001:419");
    EXPECT_EQ(Texts(), std::vector<std::wstring>{kNeverRun});
}

// Looks at the sheet's windows as it closes.
class InspectedSheet : public CAllControlsSheet {
public:
    using CAllControlsSheet::CAllControlsSheet;
    std::vector<CString> tabs;
    CString okText, linkText, linkAddress, aboutItem, publishedVersion;
    int narrowedWidth = 0;
    bool listEnabled = true;

protected:
    afx_msg void OnDestroy() {
        for (int i = 0; i < 3; ++i) tabs.push_back(GetTabControl()->GetItemText(i));
        GetDlgItem(IDOK)->GetWindowText(okText);
        SupportLink().GetWindowText(linkText);
        linkAddress = SupportLink().GetURL();
        aboutItem = GetSystemMenu(FALSE)->GetMenuString(kAboutCommand, MF_BYCOMMAND);
        auto* page = static_cast<CtevStartupDlg*>(GetPage(0));
        platform::ui::DragHeaderDivider(page->List().GetHeaderCtrl()->GetSafeHwnd(), 0, 5);
        narrowedWidth = page->List().GetColumnWidth(0);
        listEnabled = page->List().IsWindowEnabled() != FALSE;
        if (GetPage(1)->GetSafeHwnd() != nullptr)
            GetPage(1)->GetDlgItem(1024)->GetWindowText(publishedVersion);
        CAllControlsSheet::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InspectedSheet, CAllControlsSheet)
ON_WM_DESTROY()
END_MESSAGE_MAP()

class SheetTest : public StartupAppTest {
protected:
    void SetUp() override {
        StartupAppTest::SetUp();
        ASSERT_TRUE(app.Config().Load());
        app.Config().LoadLanguages();
        app.Config().languages.SetLanguage(L"Русский");
        CLoaderRegistry(&app.Config()).FindInstalledProducts(products);
        update.running.store(false);
        update.languages = &app.Config().languages;
    }
    std::unique_ptr<InspectedSheet> Sheet(int mode) {
        return std::make_unique<InspectedSheet>(&app.Config(), products, &app.Config().caption,
                                                &cad, &param, &workDir, &addParams, &update,
                                                &version, &checkUpdates, mode);
    }
    std::vector<CAcadProduct> products;
    CString cad, param = L"old", workDir = L"old", addParams;
    CUpdateInfo update;
    CVersionInfo version;
    bool checkUpdates = true;
};

TEST_F(SheetTest, AChangeOfLanguageRenamesTheSheetAtOnce) {
    auto sheet = Sheet(CtevStartupDlg::Normal);
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel", {{L"3:1032", L"English"}}});
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(sheet->tabs, (std::vector<CString>{L"Start", L"Update", L"Settings"}));
    EXPECT_EQ(sheet->okText, L"Start");
    EXPECT_EQ(sheet->linkText, L"Support");
    EXPECT_EQ(sheet->linkAddress, L"https://example.org/en");
    EXPECT_EQ(sheet->aboutItem, L"About Tessary2015");
    EXPECT_EQ(sheet->narrowedWidth, 20);
    EXPECT_TRUE(sheet->listEnabled);
    EXPECT_EQ(sheet->IconResource(), 147u);
    // Cancel still rebuilds the start values; the start-up does not save them.
    EXPECT_EQ(cad, install.Executable());
    EXPECT_EQ(workDir, install.program.Folder() + L"Kest2020");
}

TEST_F(SheetTest, TheUpdateOnlySheetDisablesTheListAndTheCheckBoxSetsTheFlag) {
    auto sheet = Sheet(CtevStartupDlg::UpdateOnly);
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"2:1030", L"0"}}});
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_FALSE(sheet->listEnabled);
    EXPECT_FALSE(checkUpdates);
    EXPECT_EQ(sheet->tabs, (std::vector<CString>{L"Запуск", L"Обновление", L"Настройки"}));
    EXPECT_EQ(sheet->linkAddress, L"https://example.org/ru");
}

TEST_F(SheetTest, TheSystemMenuOpensTheAboutBoxInTheCurrentLanguage) {
    version.version = L"4.2.17.3021";
    version.languages = &app.Config().languages;
    auto sheet = Sheet(CtevStartupDlg::Normal);
    platform::Interaction::instance().QueueDialogAnswer(
        {L"Cancel", {{L"3:1032", L"English"}, {L"syscommand", L"16"}}});
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs(),
              (std::vector<std::wstring>{L"sheet", L"100"}));
    EXPECT_EQ(sheet->AboutBox().VersionLine(), L"Tessary2015, версия 4.2.17.3021");
    EXPECT_EQ(sheet->aboutItem, L"About Tessary2015");
}

TEST_F(SheetTest, TheUpdatePageShowsAndOpensTheFoundVersionOnlyOnceTheWorkerHasFinished) {
    const kest::testing::DesktopOpenerStandIn opener;
    update.version = L"9.9.9.9";
    update.downloadAddress = L"HTTPS://example.org/get";
    const platform::DialogAnswer download{L"OK",
                                          {{L"2:1027", L""}, {L"wait", L"1100"}, {L"2:1027", L""}}};
    update.running.store(true);
    auto running = Sheet(CtevStartupDlg::Normal);
    platform::Interaction::instance().QueueDialogAnswer(download);
    EXPECT_EQ(running->DoModal(), IDOK);
    EXPECT_EQ(running->publishedVersion, L"");
    EXPECT_EQ(opener.Log(), "");

    update.running.store(false);
    auto finished = Sheet(CtevStartupDlg::Normal);
    platform::Interaction::instance().QueueDialogAnswer(download);
    EXPECT_EQ(finished->DoModal(), IDOK);
    EXPECT_EQ(finished->publishedVersion, L"9.9.9.9");
    EXPECT_EQ(opener.Log(), "HTTPS://example.org/get\nHTTPS://example.org/get\n");

    update.downloadAddress = L"file:///etc/passwd";
    auto otherScheme = Sheet(CtevStartupDlg::Normal);
    platform::Interaction::instance().QueueDialogAnswer(download);
    EXPECT_EQ(otherScheme->DoModal(), IDOK);
    EXPECT_EQ(opener.Log(), "HTTPS://example.org/get\nHTTPS://example.org/get\n");
}

}  // namespace

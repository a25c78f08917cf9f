/*
 * Loads the built plug-in into the test program and checks what it registers, what it answers and
 * what an unload takes away. The fixture gives each test a temporary data folder and a registry
 * value naming it; a test then calls Load, looks at the command stack, class table, menus,
 * registry or recorded dialogs, and often unloads the module itself. Those tables belong to the
 * process and not to the fixture, so whatever a test adds beside the plug-in it also has to
 * remove. TearDown unloads only the module that the fixture's path names at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/ids/RxObject.h"
#include "platform/db/objects/ProductKey.h"
#include "platform/ed/CommandRunner.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/HelpRequests.h"
#include "platform/ed/ObjectContextMenu.h"
#include "platform/rx/AcadAppInfo.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/menus/Menu.h"
#include "warmline/tests/CommandGolden.h"
#include "warmline/tests/DataFolder.h"
#include "warmline/tests/LogEntries.h"
#include "warmline/tests/TestRegistryValue.h"

namespace {

std::string Narrow(const std::wstring& text) { return platform::WideToUtf8(text); }

// The plug-in loaded into the test program, on a data folder and a registry of its own.
class WarmlineModule : public ::testing::Test {
protected:
    // The folder is made before the registry names it, and both before Load, so the plug-in finds
    // them when it starts. Help requests are recorded for the whole process, so those of an
    // earlier test are dropped here.
    void SetUp() override {
        warmlinetest::MakeDataFolder(data);
        registry.SetString(platform::Utf8ToWide(data.string()));
        platform::ed::clearHelpRequests();
    }
    void TearDown() override {
        // Several tests end with the module already unloaded, hence the question first.
        if (acrxDynamicLinker->isModuleLoaded(module.c_str())) acrxUnloadModule(module.c_str());
    }

    // A failed assertion here returns from Load only: the test is marked failed, but its body goes
    // on after the call.
    void Load() {
        ASSERT_TRUE(acrxLoadModule(module.c_str(), false))
            << Narrow(acrxDynamicLinker->lastError());
    }

    // Declared first because data is built from it; members are destroyed in reverse, so the
    // folder outlives the others.
    kest::testing::TempFolder folder;
    std::filesystem::path data = folder / "Данные";
    warmlinetest::TestRegistry registry;
    // Not const: the help test points it at a copy, and Load and TearDown then follow the copy.
    std::wstring module = platform::Utf8ToWide(KEST_WARMLINE);
};

// Lowercase digits without padding, as in the golden table: 10 gives "0xa". A negative value
// prints as its 32-bit pattern, so -1 gives "0xffffffff".
std::string Hex(std::int32_t flags) {
    std::ostringstream text;
    text << "0x" << std::hex << flags;
    return flags == 0 ? "0x0" : text.str();
}

TEST_F(WarmlineModule, TheCommandsStandInOneGroupInTheOrderOfTheGoldenTable) {
    Load();
    const std::vector<const AcEdCommand*> registered = acedRegCmds->commandsOf(L"KEST");
    const std::vector<warmlinetest::GoldenCommand> golden = warmlinetest::GoldenCommands();
    // Fatal, since the loop indexes both lists by the golden table's size. The fixed count after
    // it keeps a table that was cut short from agreeing with an equally short registration.
    ASSERT_EQ(registered.size(), golden.size());
    ASSERT_EQ(golden.size(), 94u);
    for (size_t i = 0; i < golden.size(); ++i) {
        SCOPED_TRACE(golden[i].globalName);
        EXPECT_EQ(Narrow(registered[i]->globalName()), golden[i].globalName);
        EXPECT_EQ(Narrow(registered[i]->localName()), golden[i].localName);
        EXPECT_EQ(Hex(registered[i]->commandFlags()), golden[i].flags);
        // Only the presence of a resource handle is compared, not which module it belongs to.
        EXPECT_EQ(registered[i]->resourceHandle() != nullptr ? "module" : "-", golden[i].resource);
    }
}

TEST_F(WarmlineModule, UnloadRemovesItsCommandsAndLeavesTheGroupsOtherCommands) {
    static void (*const noteMenu)() = [] {};
    // Added before Load, so the plug-in joins a group that already exists and its unload has a
    // foreign command to spare.
    ASSERT_EQ(acedRegCmds->addCommand(L"KEST", L"NOTE_MENU_TEST", L"NOTE_MENU_TEST", 0, noteMenu),
              Acad::eOk);
    Load();
    ASSERT_TRUE(acrxUnloadModule(module.c_str()));
    const std::vector<const AcEdCommand*> left = acedRegCmds->commandsOf(L"KEST");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_STREQ(left.front()->globalName(), L"NOTE_MENU_TEST");
    // The command would otherwise stay in the group and spoil the counts other tests take of it.
    acedRegCmds->removeGroup(L"KEST");
}

TEST_F(WarmlineModule, TheDefaultContextMenuIsOfferedWhileThePluginIsLoaded) {
    Load();
    const std::vector<platform::ed::ObjectContext> offered = platform::ed::DefaultContexts();
    ASSERT_EQ(offered.size(), 1u);
    const AcDbObjectIdArray nothing;
    auto* menu = static_cast<HMENU>(offered[0].context->getMenuContext(nullptr, nothing));
    ASSERT_NE(menu, nullptr);
    // GetMenuItemCount counts separators too, so adding one changes this number.
    EXPECT_EQ(GetMenuItemCount(menu), 8);
    ASSERT_TRUE(acrxUnloadModule(module.c_str()));
    EXPECT_TRUE(platform::ed::DefaultContexts().empty());
}

TEST_F(WarmlineModule, TheDemandLoadRecordReadsBack) {
    Load();
    AcadAppInfo info;
    info.setAppName(L"Калорис");
    ASSERT_EQ(info.readFromRegistry(), AcadApp::eOk);
    EXPECT_EQ(info.loadReason(), 13);
    EXPECT_EQ(std::filesystem::path(info.moduleName()), std::filesystem::path(KEST_WARMLINE));
    EXPECT_NE(std::wstring(info.appDesc()).find(L"2.0"), std::wstring::npos);

    platform::UniqueHKey commands;
    const std::wstring key = std::wstring(acrxProductKey()) + L"\\Applications\\Калорис\\Commands";
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, commands.Receive()),
              ERROR_SUCCESS);
    std::vector<std::wstring> pairs;
    for (DWORD index = 0;; ++index) {
        wchar_t name[64];
        wchar_t value[64];
        // Both lengths are input and output, so they are set afresh on each pass: the name's in
        // characters, the value's in bytes. Any result but success ends the loop, also a text too
        // long for its buffer; the list then comes out short and the comparison below fails.
        DWORD nameLength = 64;
        DWORD size = sizeof(value);
        DWORD type = 0;
        if (RegEnumValueW(commands.Get(), index, name, &nameLength, nullptr, &type,
                          reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
            break;
        pairs.push_back(std::wstring(name) + L"=" + value);
    }
    EXPECT_EQ(pairs, (std::vector<std::wstring>{L"WL=ВЛ", L"WL_PROJECT=ВЛ_ПРОЕКТ", L"WL_OPT=ВЛ_ОПЦ",
                                                L"WL_DEVICE=ВЛ_ИЗДЕЛИЕ"}));
}

TEST_F(WarmlineModule, HelpOpensTheIndexOfTheHelpFolderInBothModes) {
    Load();
    platform::ed::runCommand(L"ВЛ_СПРАВКА");
    // Unloaded while the path still names the original; once it names the copy, TearDown would no
    // longer reach this one.
    acrxUnloadModule(module.c_str());

    const std::filesystem::path copy = folder / "A" / "B" / "C" / "Warmline.arx";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::create_directories(folder / "A" / "Resource" / "ru" / "Data");
    std::filesystem::copy_file(KEST_WARMLINE, copy);
    kest::testing::WriteBytes(copy.parent_path() / "Bundle.Mode", "");
    // The copy is taken into C without the files that stand beside the original, so the variable
    // names the original's folder.
    kest::testing::ScopedEnv path("KEST_MODULE_PATH",
                                  std::filesystem::path(KEST_WARMLINE).parent_path().string());
    module = platform::Utf8ToWide(copy.string());
    Load();
    platform::ed::runCommand(L"_WL_HELP");

    const std::vector<platform::ed::HelpRequest> requests = platform::ed::helpRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, L"C:\\Program Files\\Kestora\\Калорис 2.0\\Help\\index.html");
    // The index is expected two levels above the copy's folder: from A/B/C up to A, then down into
    // Resource. The separators are mixed because the text is compared exactly, not as a path.
    EXPECT_EQ(requests[1].file,
              platform::Utf8ToWide(folder.Path().string()) + L"/A\\Resource\\ru\\index.html");
    for (const platform::ed::HelpRequest& request : requests) {
        EXPECT_EQ(request.topic, L"");
        EXPECT_EQ(request.command, 0);
    }
}

TEST_F(WarmlineModule, UnloadLeavesTheNoteObjectsWhileTheNoteMenuNeedsThem) {
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "with the note menu" : "alone");
        if (menu) {
            ASSERT_TRUE(acrxLoadModule(L"KestNotesMenu.arx", false));
        }
        Load();
        ASSERT_TRUE(acrxUnloadModule(module.c_str()));
        // The expected value is the loop variable itself: still loaded in the round with the note
        // menu, gone in the round without it.
        EXPECT_EQ(acrxDynamicLinker->isModuleLoaded(L"Lumbra\\KestNotes.dbx"), menu);
        // The menu goes before the objects it needs. Nothing may stay loaded from the first round,
        // or the second would not start with the plug-in alone.
        if (menu) acrxUnloadModule(L"KestNotesMenu.arx");
        acrxUnloadModule(L"Lumbra\\KestNotes.dbx");
        acrxUnloadModule(L"Lumbra\\Dezudi.dll");
    }
}

TEST_F(WarmlineModule, AnUnloadWhoseOptionsCannotBeSavedIsRefusedWithNothingTakenDown) {
    Load();
    // A folder where the options file goes: the write cannot take its place.
    std::filesystem::remove(data / "Настройки.xml");
    std::filesystem::create_directory(data / "Настройки.xml");
    EXPECT_FALSE(acrxUnloadModule(module.c_str()));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(module.c_str()));
    EXPECT_EQ(acedRegCmds->commandsOf(L"KEST").size(), 94u);
    // The class is looked up as well as the commands, to show that the refusal came before either
    // was taken down.
    EXPECT_NE(acrxFindClass(L"CKestBaseReactorWL"), nullptr);

    std::filesystem::remove(data / "Настройки.xml");
    // The same module is unloaded again without a new Load, so a refused unload must leave it able
    // to try once more.
    ASSERT_TRUE(acrxUnloadModule(module.c_str()));
    EXPECT_TRUE(acedRegCmds->commandsOf(L"KEST").empty());
    EXPECT_EQ(acrxFindClass(L"CKestBaseReactorWL"), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "Настройки.xml"));
    const std::vector<std::string> log =
        warmlinetest::LogEntries(kest::testing::ReadBytes(data / "Warmline.log"));
    const std::string failure =
        "Не удалось сохранить настройки в " + data.string() + "\\Настройки.xml!";
    // Exactly one entry over both attempts: the refused unload logs the failure once and the
    // successful one adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), failure), 1);
}

// The file dialogs of the options dialog: any file, an options file named "*.opt" by default;
// the questions have No for their default.
TEST_F(WarmlineModule, TheOptionDialogsFileDialogsTakeAnyFileAndItsQuestionsDefaultToNo) {
    Load();
    platform::Interaction& interaction = platform::Interaction::instance();
    // The recorder is one instance for the process, so answers and dialogs left by other tests are
    // cleared first.
    interaction.Reset();
    // The command runs to its end inside runCommand, so all answers are queued beforehand. The
    // options dialog takes three: after each cancelled file dialog it is shown again, and the last
    // answer closes it.
    interaction.QueueDialogAnswer({L"Сохранить"});
    interaction.QueuePathDialogCancel();
    interaction.QueueDialogAnswer({L"Загрузить"});
    interaction.QueueMessageBoxAnswer(IDYES);
    interaction.QueuePathDialogCancel();
    interaction.QueueDialogAnswer({L"Cancel"});
    platform::ed::runCommand(L"ВЛ_ОПЦ");

    const std::vector<platform::ShownPathDialog> shown = interaction.ShownPathDialogs();
    // On a wrong count the dialogs shown and the answer faults are printed, which tells where the
    // queue and the command parted.
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(interaction.ShownDialogs())
                                << ::testing::PrintToString(interaction.TakeAnswerFaults());
    EXPECT_EQ(shown[0].request.kind, platform::PathDialogKind::Save);
    EXPECT_EQ(shown[0].request.defaultExtension, L"opt");
    EXPECT_EQ(shown[1].request.kind, platform::PathDialogKind::Open);
    EXPECT_EQ(shown[1].request.defaultExtension, L"");
    for (const platform::ShownPathDialog& dialog : shown) {
        EXPECT_EQ(dialog.request.filter, L"Все файлы (*.*)|*.*||");
        EXPECT_EQ(dialog.request.initialName, L"");
    }
    const std::vector<platform::ShownMessage> asked = interaction.ShownMessages();
    ASSERT_EQ(asked.size(), 1u);
    // The whole flag word is compared, so another icon or button set fails as well as another
    // default.
    EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
}

}  // namespace

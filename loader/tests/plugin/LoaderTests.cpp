#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loader/WorkingModulePath.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using kest::testing::ScopedEnv;
using kest::testing::TempFolder;

struct PathCase {
    const wchar_t* loader;
    const wchar_t* working;
};

TEST(WorkingModulePath, CutsOnlyTheFileNamesExtension) {
    const PathCase cases[] = {
        {L"C:\\Apps\\Loader.arx", L"C:\\Apps\\LoaderWorking.dll"},
        {L"C:\\My.Apps\\Loader", L"C:\\My.Apps\\LoaderWorking.dll"},
        {L"C:\\My.Apps\\Loader.v2.arx", L"C:\\My.Apps\\Loader.v2Working.dll"},
        {L"/opt/kest.d/Loader.arx", L"/opt/kest.d/LoaderWorking.dll"},
        {L"/opt/kest.d/Loader", L"/opt/kest.d/LoaderWorking.dll"},
        {L"C:\\My.Apps/sub.d\\Loader", L"C:\\My.Apps/sub.d\\LoaderWorking.dll"},
        {L"C:\\Apps\\sub.d/Loader", L"C:\\Apps\\sub.d/LoaderWorking.dll"},
        {L"", L""},
    };
    for (const PathCase& c : cases) EXPECT_EQ(loader::WorkingModulePath(c.loader), c.working);
}

TEST(WorkingModulePath, KeepsAPathLongerThanTheOldBuffer) {
    const std::wstring folder = L"/" + std::wstring(300, L'a') + L".b";
    EXPECT_EQ(loader::WorkingModulePath(folder + L"/Loader.arx"), folder + L"/LoaderWorking.dll");
}

// A copy of the loader in a fresh folder, with the working module given (if any) beside it.
class LoaderFolder {
public:
    explicit LoaderFolder(const char* working, const std::string& subfolder = "")
        : m_folder(m_temp.Path() / subfolder) {
        fs::create_directories(m_folder);
        fs::copy_file(KEST_LOADER, m_folder / "Loader.arx");
        if (working != nullptr) fs::copy_file(working, m_folder / "LoaderWorking.dll");
        m_log = m_temp.Path() / "working.log";
        m_logEnv = std::make_unique<ScopedEnv>("KEST_WORKING_LOG", m_log.string());
        platform::Interaction::instance().ClearShownMessages();
    }

    std::wstring Loader() const { return platform::Utf8ToWide((m_folder / "Loader.arx").string()); }
    std::wstring Working() const {
        return platform::Utf8ToWide((m_folder / "LoaderWorking.dll").string());
    }
    const fs::path& Folder() const { return m_folder; }

    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    TempFolder m_temp;
    fs::path m_folder;
    fs::path m_log;
    std::unique_ptr<ScopedEnv> m_logEnv;
};

std::vector<platform::ShownMessage> Boxes() {
    return platform::Interaction::instance().ShownMessages();
}

void ExpectBox(const platform::ShownMessage& box, const std::wstring& text,
               const std::wstring& caption) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, caption);
    EXPECT_EQ(box.type, MB_OK | MB_ICONERROR);
}

TEST(Loader, ForwardsEveryMessageWithTheLoadersPacketAndFreesAfterTheUnload) {
    const LoaderFolder folder(KEST_RecordingWorking);
    ASSERT_TRUE(acrxLoadModule(folder.Loader().c_str(), false));
    int other = 0;
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, &other);
    EXPECT_EQ(folder.Log(), (std::vector<std::string>{"attach", "1 same", "3 other"}));
    ASSERT_TRUE(acrxUnloadModule(folder.Loader().c_str()));
    // The working module handles the unload message before it is freed.
    EXPECT_EQ(folder.Log(),
              (std::vector<std::string>{"attach", "1 same", "3 other", "2 same", "detach"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST(Loader, FindsTheWorkingModuleUnderAPathLongerThan260Characters) {
    const LoaderFolder folder(
        KEST_RecordingWorking,
        std::string(120, 'x') + "/" + std::string(120, 'y') + ".z/" + std::string(60, 'w'));
    ASSERT_GT(folder.Loader().size(), 260u);
    ASSERT_TRUE(acrxLoadModule(folder.Loader().c_str(), false));
    EXPECT_EQ(folder.Log(), (std::vector<std::string>{"attach", "1 same"}));
    acrxUnloadModule(folder.Loader().c_str());
}

TEST(Loader, AWorkingModuleThatRefusesToStartTakesTheLoaderDown) {
    const LoaderFolder folder(KEST_RecordingWorking);
    const ScopedEnv mode("KEST_WORKING_MODE", "refuse");
    EXPECT_FALSE(acrxLoadModule(folder.Loader().c_str(), false));
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(folder.Loader().c_str()));
    EXPECT_EQ(folder.Log(), (std::vector<std::string>{"attach", "1 same", "detach"}));
}

TEST(Loader, AMissingWorkingModuleShowsBoxOneAndRefusesTheLoad) {
    const LoaderFolder folder(nullptr);
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(folder.Loader().c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_DLL_INIT_FAILED);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectBox(boxes[0],
              L"Модуль <" + folder.Working() +
                  L"> не найден или поврежден.\nОбратитесь к поставщику программного "
                  L"обеспечения.",
              L"Загрузка ARX");
}

TEST(Loader, AWorkingPathThatNamesAFolderShowsBoxesTwoAndThree) {
    const LoaderFolder folder(nullptr);
    fs::create_directory(folder.Folder() / "LoaderWorking.dll");
    EXPECT_FALSE(acrxLoadModule(folder.Loader().c_str(), false));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    ExpectBox(boxes[0], L"The specified module could not be found.\r\n", L"Ошибка! - 126");
    ExpectBox(boxes[1],
              L"Ошибка при загрузке модуля\n<" + folder.Working() +
                  L">.\nОбратитесь к поставщику программного обеспечения.",
              L"Ошибка!");
}

TEST(Loader, AWorkingModuleWithoutTheEntryPointShowsBoxFourAndIsFreedAgain) {
    const LoaderFolder folder(KEST_NoExportWorking);
    EXPECT_FALSE(acrxLoadModule(folder.Loader().c_str(), false));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectBox(boxes[0], L"Не найдена функция acrxEntryPoint!", L"Загрузка ARX");
    EXPECT_EQ(folder.Log(), (std::vector<std::string>{"attach", "detach"}));
}

TEST(Loader, ExportsTheApiVersion) {
    const LoaderFolder folder(KEST_RecordingWorking);
    HMODULE module = LoadLibraryW(folder.Loader().c_str());
    ASSERT_NE(module, nullptr);
    using Version = int (*)();
    const auto version = reinterpret_cast<Version>(GetProcAddress(module, "acrxGetApiVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_GT(version(), 0);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(folder.Log(), (std::vector<std::string>{"attach", "detach"}));
}

}  // namespace

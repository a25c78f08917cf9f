#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "common/files/FileDialogs.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/DesktopOpenerStandIn.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace cmnCommonFuncs;
using platform::Interaction;

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        Interaction::instance().Reset();
        fs::create_directories(folder.Path() / "attached");
        fs::create_directories(folder.Path() / "source");
        fs::create_directories(folder.Path() / "back");
        std::ofstream(folder.Path() / "source/c.txt") << "c";
    }
    void TearDown() override { Interaction::instance().Reset(); }

    CString Path(const std::string& name) const { return folder.Wide(name, L'\\').c_str(); }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::wstring> Warnings() {
        std::vector<std::wstring> texts;
        for (const auto& shown : Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    kest::testing::TempFolder folder;
};

TEST_F(FileDialogs, OpenDialogOffersTheExtensionThenAllFiles) {
    Interaction::instance().QueuePathDialogAnswer(Path("source\\absent.xml").str());
    Interaction::instance().QueuePathDialogAnswer(Path("source\\c.txt").str());
    CString path = L"unchanged";
    EXPECT_TRUE(getFile(L"Откройте файл", L"", L"xml", L"", path));
    EXPECT_EQ(path, Path("source\\c.txt"));
    const auto shown = Interaction::instance().ShownPathDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.title, L"Откройте файл");
    EXPECT_EQ(shown[0].request.filter, L"Файлы xml (*.xml)|*.xml|Все файлы (*.*)|*.*||");
    EXPECT_EQ(shown[0].request.defaultExtension, L"xml");

    path = L"unchanged";
    EXPECT_FALSE(getFile(L"Откройте файл", L"", L"xml", L"", path));
    EXPECT_EQ(path, L"unchanged");
}

TEST_F(FileDialogs, ChosenFolderEndsInASeparator) {
    Interaction::instance().QueuePathDialogAnswer(Path("back").str());
    EXPECT_EQ(ReturnFolder(nullptr, L""), Path("back\\"));
    Interaction::instance().QueuePathDialogAnswer(folder.Wide("back/", L'/'));
    EXPECT_EQ(ReturnFolder(nullptr, L"Куда?"), folder.Wide("back/", L'/').c_str());
    EXPECT_EQ(ReturnFolder(nullptr, L"Куда?"), L"");
    const auto shown = Interaction::instance().ShownPathDialogs();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].request.title, L"Выберите директорию расположения проектов");
    EXPECT_EQ(shown[1].request.title, L"Куда?");
    EXPECT_EQ(shown[2].result, IDCANCEL);
}

TEST_F(FileDialogs, ViewingHandsTheFileToTheDesktopsProgram) {
    const kest::testing::DesktopOpenerStandIn opener;
    EXPECT_FALSE(FileWork_View(L""));
    EXPECT_TRUE(FileWork_View(Path("source\\c.txt")));
    EXPECT_TRUE(ExplorerGoTo(Path("source\\c.txt")));
    // The file manager runs on its own: the test waits, bounded, for its line.
    for (int wait = 0; wait < 200 && opener.Log().find("source\n") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(opener.Log(), (folder.Path() / "source/c.txt").string() + "\n" +
                                (folder.Path() / "source").string() + "\n");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FileDialogs, ViewingFailuresAreExplained) {
    {
        const kest::testing::DesktopOpenerStandIn noProgram(3);
        EXPECT_FALSE(FileWork_View(Path("source\\c.txt")));
        EXPECT_FALSE(FileWork_View(Path("source\\absent.txt")));
    }
    {
        const kest::testing::DesktopOpenerStandIn failing(1);
        EXPECT_FALSE(FileWork_View(Path("source\\c.txt")));
    }
    EXPECT_EQ(
        Warnings(),
        (std::vector<std::wstring>{
            L"Ошибка открытия файла. Данный тип файлов не ассоциирован ни с одним приложением.",
            L"Ошибка открытия файла. Файл не найден.",
            L"Ошибка открытия файла. Данный тип файлов не ассоциирован ни с одним приложением.",
        }));
}

TEST_F(FileDialogs, AttachedCopyGetsTheFirstFreeNumber) {
    const struct {
        std::vector<const char*> present;
        const wchar_t* expected;
    } cases[] = {
        {{"0001_a.txt", "0002_b.txt"}, L"0003_c.txt"},
        {{"0002_b.txt"}, L"0001_c.txt"},
        {{"0001_dir/"}, L"0002_c.txt"},
        {{}, L"0001_c.txt"},
    };
    for (const auto& c : cases) {
        kest::testing::TempFolder target;
        for (const char* name : c.present) {
            const std::string entry = name;
            if (entry.ends_with('/')) {
                fs::create_directory(target.Path() / entry.substr(0, entry.size() - 1));
            } else {
                std::ofstream(target.Path() / entry) << "old";
            }
        }
        Interaction::instance().QueuePathDialogAnswer(Path("source\\c.txt").str());
        CString name;
        EXPECT_TRUE(FileWork_Set(name, target.Wide("", L'\\').c_str()));
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(Contents(target.Path() / platform::WideToUtf8(c.expected)), "c");
    }
}

TEST_F(FileDialogs, AttachingCreatesTheFolderAndKeepsTheNameOnCancel) {
    CString name = L"unchanged";
    EXPECT_FALSE(FileWork_Set(name, Path("attached\\")));
    EXPECT_EQ(name, L"unchanged");

    // The chosen file's name ends at its last separator, of either kind.
    Interaction::instance().QueuePathDialogAnswer(folder.Wide("source/c.txt", L'/'));
    EXPECT_TRUE(FileWork_Set(name, Path("new")));
    EXPECT_EQ(name, L"0001_c.txt");
    EXPECT_EQ(Contents(folder.Path() / "new/0001_c.txt"), "c");
    EXPECT_EQ(Interaction::instance().ShownPathDialogs().back().request.title, L"Выберите файл");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FileDialogs, GivingBackDropsTheNumber) {
    const struct {
        const char* attached;
        const char* givenBack;
    } cases[] = {
        {"0003_plan.dwg", "plan.dwg"}, {"12_x.txt", "x.txt"}, {"_x.txt", "_x.txt"},
        {"a1_x.txt", "a1_x.txt"},      {"x.txt", "x.txt"},
    };
    for (const auto& c : cases) {
        std::ofstream(folder.Path() / "attached" / c.attached) << c.attached;
        kest::testing::TempFolder target;
        Interaction::instance().QueuePathDialogAnswer(target.Wide(""));
        FileWork_Get(Path(std::string("attached/") + c.attached), nullptr);
        EXPECT_EQ(Contents(target.Path() / c.givenBack), c.attached) << c.attached;
    }
    EXPECT_EQ(Interaction::instance().ShownPathDialogs().back().request.title,
              L"Выберите папку назначения");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FileDialogs, GivingBackNeverOverwrites) {
    std::ofstream(folder.Path() / "attached/0001_c.txt") << "attached";
    std::ofstream(folder.Path() / "back/c.txt") << "mine";
    Interaction::instance().QueuePathDialogAnswer(Path("back").str());
    FileWork_Get(Path("attached\\0001_c.txt"), nullptr);
    EXPECT_EQ(Contents(folder.Path() / "back/c.txt"), "mine");

    std::ofstream(folder.Path() / "attached/12_") << "nameless";
    Interaction::instance().QueuePathDialogAnswer(Path("back").str());
    FileWork_Get(Path("attached\\12_"), nullptr);
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"Ошибка копирования файла.",
                                                     L"Ошибка копирования файла."}));
    // Without a folder chosen nothing happens.
    FileWork_Get(Path("attached\\0001_c.txt"), nullptr);
    FileWork_Get(L"", nullptr);
    EXPECT_EQ(Warnings().size(), 2u);
}

}  // namespace

/*
 * Runs whole sessions of the plug-in and reads back what they left: the log's entries in their
 * order, the options file and the messages printed. A session finds its folders, loads its
 * modules, then reads the options and the data, and unloads at the end; several tests take away a
 * folder or a module to see where that sequence stops. The data folder lasts through a test, so a
 * second Run starts from the options file the first one wrote.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/PluginSession.h"

namespace {

// Counts the processors this process may run on, not those of the machine: pinned to 2 of 8 it
// gives 2. A child process inherits the mask, so the session can be held to the same number.
int ProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
    return CPU_COUNT(&set);
}

using StartupScript = warmlinetest::PluginSession;
using warmlinetest::Joined;

const std::string kSeparator = "---------------------------------------------------#########-----";

TEST_F(StartupScript, TheLogNamesTheFoldersTheModulesAndTheShutdownInOrder) {
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::vector<std::string> log = Log();
    const std::string root = "C:\\Program Files\\Kestora\\Калорис 2.0\\";
    const std::vector<std::string> expected = {
        "Калорис запущена!",
        "Constant Init.",
        "Instal folder: " + root,
        "Help folder: " + root + "Help\\",
        "Data folder: " + DataText(),
        "Menu folder: " + DataText() + "Меню\\",
        "Template folder: " + DataText() + "Шаблоны\\",
        "Plinth.dll loaded.",
        "KestSpec.dll loaded.",
        "KestNotes.dbx loaded.",
        "KestSection.dbx loaded.",
        "Dezudi.dll loaded.",
        "Option default restore.",
        "Не удалось загрузить файл с настройками спецификации.",
        DataText() + "Спецификация.xml",
        "DBX Classes register.",
        kSeparator,
        "Thread count: " + std::to_string(ProcessorCount()),
        kSeparator,
        "DBX Classes unregister.",
        "KestSection.dbx unloaded.",
        "KestSpec.dbx unloaded.",
        "Plinth.dll unloaded.",
    };
    // Three entries are not in the list: the first and the last but one, whose text is not fixed
    // and is only required not to be empty, and the closing one. Hence 23 expected entries mean 26
    // in the log, and expected[i] stands at log[i + 1]. The assertion also keeps those indexes in
    // range.
    ASSERT_EQ(log.size(), expected.size() + 3) << Joined(log) << result.output << result.errors;
    EXPECT_FALSE(log.front().empty());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log[i + 1], expected[i]) << i;
    EXPECT_FALSE(log[log.size() - 2].empty());
    EXPECT_EQ(log.back(), "Калорис закрыта!");
}

TEST_F(StartupScript, TheDefaultsWrittenAtTheFirstStartAreLoadedAtTheNext) {
    for (const char* entry : {"Option default restore.", "Option loaded."}) {
        const auto result = Run();
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        const std::vector<std::string> log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), entry), 1) << Joined(log);
        EXPECT_TRUE(std::filesystem::exists(data() / "Настройки.xml"));
    }
}

// The value the options file holds for the key inside the group's element.
std::string OptionText(const std::string& file, const std::string& group, const std::string& key) {
    // The group has to hold the key: the search begins at the group's opening tag and does not end
    // at its closing one. The space after the key keeps "Step" from matching a longer name that
    // starts with it.
    const size_t inGroup = file.find("<" + group + ">");
    const size_t at = file.find("<" + key + " ", inGroup);
    if (inGroup == std::string::npos || at == std::string::npos) return "<none>";
    const size_t begin = file.find('>', at) + 1;
    return file.substr(begin, file.find('<', begin) - begin);
}

TEST_F(StartupScript, AnOptionEditedBetweenSessionsSurvivesTheNextStartAndUnload) {
    ASSERT_EQ(Run().exitCode, 0);
    const std::filesystem::path options = data() / "Настройки.xml";
    std::string text = kest::testing::ReadBytes(options);
    ASSERT_EQ(OptionText(text, "plan-opt", "Step"), "50");
    const size_t group = text.find("<plan-opt>");
    const size_t value = text.find(">50<", text.find("<Step ", group));
    // The brackets are part of the match, so a 50 inside an attribute is left alone. The assertion
    // on "50" above guarantees that all three searches succeed.
    text.replace(value, 4, ">75<");
    kest::testing::WriteBytes(options, text);

    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::vector<std::string> log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Option loaded."), 1) << Joined(log);
    EXPECT_EQ(OptionText(kest::testing::ReadBytes(options), "plan-opt", "Step"), "75");
}

TEST_F(StartupScript, AnIndependentReaderFindsTheSameEntriesAndTheProcessorCount) {
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const auto read = kest::testing::RunProgram({"/usr/bin/python3",
                                                 std::string(KEST_TEST_SCRIPTS) + "/log_entries.py",
                                                 (data() / "Warmline.log").string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, Joined(Log()));
}

TEST_F(StartupScript, AMissingFolderStopsTheLoadBeforeTheLog) {
    struct Case {
        const char* removed;
        const char* message;
    };
    // The order matters, as a removed folder stays removed. The second case still lacks the
    // templates but must name the menus, so the menu folder has to be checked before the template
    // folder.
    const Case cases[] = {
        {"Шаблоны", "Не найден каталог шаблонов."},
        {"Меню", "Не найден каталог меню."},
        {"", "Не найден каталог данных."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::filesystem::remove_all(data() / c.removed);
        const auto result = Run();
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        EXPECT_FALSE(std::filesystem::exists(data() / "Warmline.log"));
    }
}

TEST_F(StartupScript, ABundleWithoutItsDataFolderStopsTheLoad) {
    const std::filesystem::path module = folder / "A" / "B" / "C" / "Warmline.arx";
    std::filesystem::create_directories(module.parent_path());
    std::filesystem::copy_file(KEST_WARMLINE, module);
    kest::testing::WriteBytes(module.parent_path() / "Bundle.Mode", "");
    // The copied module stands apart from its siblings, so they are looked for in the folder it
    // was built in. The setting holds for both runs.
    kest::testing::ScopedEnv path("KEST_MODULE_PATH",
                                  std::filesystem::path(KEST_WARMLINE).parent_path().string());
    auto result = Run(module.string());
    EXPECT_NE(result.output.find("Не найден каталог данных."), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(data() / "Warmline.log"));

    std::filesystem::create_directories(folder / "A" / "Resource" / "ru" / "Data");
    result = Run(module.string());
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::vector<std::string> log = warmlinetest::LogEntries(
        kest::testing::ReadBytes(folder / "A" / "Resource" / "ru" / "Data" / "Warmline.log"));
    // The root is A, two levels above the module's own folder C, and the log joins a backslash to
    // the path as the system gives it.
    const std::string root = folder.Path().string() + "/A\\";
    ASSERT_GT(log.size(), 7u);
    EXPECT_EQ(log[3], "Instal folder: " + root);
    EXPECT_EQ(log[4], "Help folder: " + root + "Resource\\ru\\");
    EXPECT_EQ(log[5], "Data folder: " + root + "Resource\\ru\\Data\\");
}

TEST_F(StartupScript, ARefusingSiblingEndsTheChainAndTheLoad) {
    std::filesystem::create_directories(folder / "modules" / "Lumbra");
    std::filesystem::create_symlink(KEST_REFUSING_MODULE,
                                    folder / "modules" / "Lumbra" / "KestSpec.dll");
    kest::testing::ScopedEnv path("KEST_MODULE_PATH", (folder / "modules").string());
    const auto result = Run();
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 4u) << Joined(log) << result.output << result.errors;
    // Counted from the end: two entries follow the refusal, the last of them the closing one, so
    // none of the modules after KestSpec.dll can have been logged as loaded behind it.
    EXPECT_EQ(log[log.size() - 4], "Plinth.dll loaded.");
    EXPECT_EQ(log[log.size() - 3], "KestSpec.dll loaded FAILD.");
    EXPECT_EQ(log.back(), "Калорис закрыта!");
}

}  // namespace

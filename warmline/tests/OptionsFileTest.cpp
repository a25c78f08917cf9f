// The options file at start-up: a damaged one is kept beside before the defaults replace it, and
// the user is told.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/PluginSession.h"

namespace {

using OptionsFile = warmlinetest::PluginSession;
using warmlinetest::Joined;

TEST_F(OptionsFile, ADamagedFileIsKeptAsBakAndTheDefaultsTakeItsPlace) {
    const std::filesystem::path options = data() / "Настройки.xml";
    const std::filesystem::path kept = data() / "Настройки.xml.bak";
    const std::string cases[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<options><project-opt>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<settings/>",
        "",
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        kest::testing::WriteBytes(options, damaged);
        const auto result = Run();
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        const std::vector<std::string> log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Option default restore."), 1) << Joined(log);
        EXPECT_EQ(kest::testing::ReadBytes(kept), damaged);
        // The user is told the settings are the defaults now, and where the old file is.
        EXPECT_NE(result.output.find("Не удалось прочитать файл настроек \"" + DataText() +
                                     "Настройки.xml\": действуют настройки по умолчанию, "
                                     "прежний файл сохранен как \"" +
                                     DataText() + "Настройки.xml.bak\"."),
                  std::string::npos)
            << result.output;
        const auto checked = kest::testing::RunProgram(
            {"/usr/bin/python3",
             std::string(KEST_TEST_SCRIPTS) + "/../options/tests/check_defaults.py",
             options.string(), DataText()});
        EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    }
}

// Where the damaged file cannot be kept (a folder stands in the copy's place), it is left as it
// is to the session's end, unload included, and the session goes on with the defaults, which
// the user is told.
TEST_F(OptionsFile, ADamagedFileThatCannotBeKeptIsLeftAsItIs) {
    const std::filesystem::path options = data() / "Настройки.xml";
    const std::string damaged = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<options><project";
    kest::testing::WriteBytes(options, damaged);
    std::filesystem::create_directory(data() / "Настройки.xml.bak");
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(kest::testing::ReadBytes(options) == damaged);
    EXPECT_NE(result.output.find("и его не удалось сохранить как \"" + DataText() +
                                 "Настройки.xml.bak\": действуют настройки по умолчанию, файл "
                                 "оставлен как есть, изменения настроек в него не запишутся."),
              std::string::npos)
        << result.output;
}

TEST_F(OptionsFile, AMissingFileLeavesNoBak) {
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(std::filesystem::exists(data() / "Настройки.xml"));
    EXPECT_FALSE(std::filesystem::exists(data() / "Настройки.xml.bak"));
    EXPECT_EQ(result.output.find("файл настроек"), std::string::npos) << result.output;
}

}  // namespace

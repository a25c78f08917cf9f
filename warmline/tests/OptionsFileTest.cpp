// The options file at start-up: a damaged one is kept beside before the defaults replace it.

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
        const auto checked = kest::testing::RunProgram(
            {"/usr/bin/python3",
             std::string(KEST_TEST_SCRIPTS) + "/../options/tests/check_defaults.py",
             options.string(), DataText()});
        EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    }
}

TEST_F(OptionsFile, AMissingFileLeavesNoBak) {
    const auto result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(std::filesystem::exists(data() / "Настройки.xml"));
    EXPECT_FALSE(std::filesystem::exists(data() / "Настройки.xml.bak"));
}

}  // namespace

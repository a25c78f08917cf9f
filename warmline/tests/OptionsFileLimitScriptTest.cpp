#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/TestCommandsSession.h"

namespace {

using OptionsFileLimitScript = warmlinetest::TestCommandsScript;

constexpr std::uintmax_t kLimit = 500;

// Under a file-size limit below the size of every file the session writes, the cross-section
// editor ends on a project, and the plug-in unloads: the projects file and the options file
// cannot be saved. Each failure is said, each file stays as it was, and the session, whose
// log cannot be written either, still ends cleanly.
TEST_F(OptionsFileLimitScript, FilesTooLargeToWriteAreSaidKeptAndTheSessionEndsCleanly) {
    warmlinetest::WriteDrawableSectionLibrary(data());
    ASSERT_EQ(Run().exitCode, 0);
    const std::filesystem::path options = data() / "Настройки.xml";
    const std::filesystem::path projects = data() / "Разрезы трасс" / "Сечения трассы.xml";
    const std::string optionsBefore = kest::testing::ReadBytes(options);
    const std::string projectsBefore = kest::testing::ReadBytes(projects);
    ASSERT_GT(optionsBefore.size(), kLimit);
    ASSERT_GT(projectsBefore.size(), kLimit);

    Script(
        "WL_TEST_CMDS\nКонструкторАрматуры\nШаблоныПроектов\n[OK@175] ?224=\"Разрез 12\" 217=1\n");
    kest::testing::ProgramResult result;
    {
        const kest::testing::FileSizeLimit lowered(kLimit);
        result = Run(KEST_WARMLINE, {"--echo"});
    }
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе удалось записать файл " + DataText() +
                                 "Разрезы трасс\\Сечения трассы.xml"),
              std::string::npos)
        << result.output;
    EXPECT_NE(
        result.output.find("Не удалось сохранить настройки в " + DataText() + "Настройки.xml!"),
        std::string::npos)
        << result.output;
    EXPECT_EQ(kest::testing::ReadBytes(options), optionsBefore);
    EXPECT_EQ(kest::testing::ReadBytes(projects), projectsBefore);
}

}  // namespace

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

// The worked example of platform/ui/README.md: the SEGMENT command's tab dialog answered
// from a script, end to end in cadhost.
class ExampleDialog : public ::testing::Test {
protected:
    kest::testing::ProgramResult run(const std::filesystem::path& script,
                                     std::vector<std::string> options = {}) {
        std::vector<std::string> arguments{KEST_CADHOST, "--load", KEST_EXAMPLE_MODULE, "--script",
                                           script.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return kest::testing::RunProgram(arguments);
    }
    std::filesystem::path write(const std::string& script) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        return folder / "run.scr";
    }

    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    kest::testing::TempFolder folder;
};

TEST_F(ExampleDialog, TheScriptFillsBothPagesPicksAPointAndTheCommandPrintsTheChoice) {
    const auto result = run(std::filesystem::path(KEST_TEST_SCRIPTS) / "example/segment.scr",
                            {"--dialog-pictures", (folder / "pictures").string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output,
                    "Участок \"Ввод 3\": 125.5 м, Бесканальная, обратный, изоляция нет, начало "
                    "15,20, труба Ду 150, чертёж Проект/Профиль"))
        << result.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "pictures" / "01-100.png"));
}

TEST_F(ExampleDialog, DefaultsComeBackWhenTheDialogIsOkayedUntouched) {
    const auto result = run(write("SEGMENT\n[OK]\n"));
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output,
                    "Участок \"Участок\": 10 м, Канальная, подающий, изоляция есть, начало не "
                    "задано, труба , чертёж "))
        << result.output;
}

struct RefusedCase {
    const char* what;
    const char* script;
    const char* says;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.what; }

class RefusedExample : public ExampleDialog, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedExample, FailsNamingTheLineAndWhy) {
    const auto result = run(write(GetParam().script));
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_TRUE(Has(result.output + result.errors, GetParam().says))
        << result.output << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedExample,
    ::testing::Values(RefusedCase{"a laying the combo does not offer",
                                  "SEGMENT\n[OK] Прокладка=Воздушная\n", "script line 2"},
                      RefusedCase{"a drawing the tree does not hold",
                                  "SEGMENT\n[OK] 1001=Состав Чертёж=Проект/Разрез\n",
                                  "script line 2"},
                      RefusedCase{"an answer for another dialog", "SEGMENT\n[OK@200]\n", "200"},
                      RefusedCase{"no answer at all", "SEGMENT\n", "not answered"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        std::string name;
        for (const char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace

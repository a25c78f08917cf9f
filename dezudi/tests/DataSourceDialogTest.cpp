#include <gtest/gtest.h>

#include "dezudi/tests/DialogScript.h"

namespace {

using dezuditest::RunDialogScript;
using dezuditest::Shows;

// The result's type and keys, then the dialog's answers.
kest::testing::ProgramResult RunData(const std::string& result, const std::string& answers) {
    return RunDialogScript("DZDATA\n" + result + "\n" + answers + "\n");
}

TEST(DataSourceDialog, OkGivesTheTypeAndItsCheckedKeysInRowOrder) {
    struct Case {
        const char* result;
        const char* answer;
        const char* shown;
    };
    const Case cases[] = {
        // The result preselects its type and checks its keys.
        {"Колодец\nГлубина", "[OK@120]", "Data: 1 [Колодец] keys=[Глубина]"},
        {"Труба\nУклон/Длина", "[OK@120]", "Data: 1 [Труба] keys=[Длина/Уклон]"},
        {"Труба\nДлина", "[OK@120] 147=-Длина 147=+Диаметр", "Data: 1 [Труба] keys=[Диаметр]"},
        // A type the offer lacks opens on the first one; equal keys are checked all the same.
        {"Лоток\nДиаметр", "[OK@120]", "Data: 1 [Труба] keys=[Диаметр]"},
        // A key twice in the list: the result checks only its first row.
        {"Колодец\nОтметка", "[OK@120] 147=+Глубина", "Data: 1 [Колодец] keys=[Отметка/Глубина]"},
        {"Труба\nДлина", "[Отмена@120] 145=Узел 147=+k1", "Data: 2 [Труба] keys=[Длина]"},
    };
    for (const Case& c : cases) {
        const auto result = RunData(c.result, c.answer);
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

TEST(DataSourceDialog, TwoEntriesOfOneTypeBothShowTheFirstOnesKeys) {
    // Either "Труба" shows Длина, Диаметр, Уклон; "Материал" of the second is never offered.
    const auto result = RunData("Узел\nk1", "[OK@120] 145=Труба 147=+Материал");
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.errors.find("the list has no row \"Материал\""), std::string::npos)
        << result.errors;
}

TEST(DataSourceDialog, ChecksAreRememberedPerTypeWhenTheUserComesBack) {
    const auto result = RunData("Труба\nДлина", "[OK@120] 147=+Уклон 145=Узел 147=+k2 145=Труба");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "Data: 1 [Труба] keys=[Длина/Уклон]")) << result.output;
    const auto back = RunData("Труба\nДлина", "[OK@120] 145=Узел 147=+k2 145=Колодец 145=Узел");
    ASSERT_EQ(back.exitCode, 0) << back.output << back.errors;
    EXPECT_TRUE(Shows(back, "Data: 1 [Узел] keys=[k2]")) << back.output;
}

TEST(DataSourceDialog, OkWithoutACheckedKeyKeepsTheDialogOpen) {
    const auto result = RunData("Труба\nДлина", "[OK@120] 147=-Длина\n[Отмена@120]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "Data: 2 [Труба] keys=[Длина]")) << result.output;
}

}  // namespace

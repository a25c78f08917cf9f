#include <gtest/gtest.h>

#include "dezudi/tests/DialogScript.h"

namespace {

using dezuditest::RunDialogScript;
using dezuditest::Shows;

const char* const kUntouched = "width=15 border=[Рамки] text=[Тексты] align=0 position=1";

TEST(UnionDialog, OkStoresTheNameAndAWidthInsideTheRange) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    const Case cases[] = {
        {"[OK@114] 9857=Верх 9858=1000",
         "Union: 1 name=[Верх] width=1000 border=[Рамки] text=[Тексты]"},
        {"[OK@114] 9858=0,1", "Union: 1 name=[Объединение] width=0.1"},
        // An emptied box keeps the width; an empty name is taken.
        {"[OK@114] \"Название\"=\"\" 9858=\"\"", "Union: 1 name=[] width=15"},
        {"[Отмена@114] 9857=Верх 9858=20", "Union: 2 name=[Объединение] width=15"},
    };
    for (const Case& c : cases) {
        const auto result = RunDialogScript(std::string("DZUNION\n") + c.answer + "\n");
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

TEST(UnionDialog, AWidthOutsideTheRangeIsRefusedWithItsLimits) {
    for (const char* width : {"0", "1001", "20000"}) {
        const auto result = RunDialogScript(std::string("DZUNION\n[OK@114] 9858=") + width +
                                            "\n[OK]\n[Отмена@114]\n");
        ASSERT_EQ(result.exitCode, 0) << width << result.output << result.errors;
        EXPECT_TRUE(Shows(result, "Введите значение от 0.1 до 1000")) << width << result.output;
        EXPECT_TRUE(Shows(result, "Union: 2 name=[Объединение]")) << result.output;
    }
}

TEST(UnionDialog, TheWidthRefusesLettersAndTheRunStopsThere) {
    const auto result = RunDialogScript("DZUNION\n[OK@114] Ширина=широко\n");
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.errors.find("the control Ширина refuses \"широко\""), std::string::npos)
        << result.errors;
    EXPECT_FALSE(Shows(result, "Union: 1")) << result.output;
}

TEST(UnionDialog, TheNameTakesAtMost128Characters) {
    const std::string longName(130, 'N');
    const auto result = RunDialogScript("DZUNION\n[OK@114] 9857=" + longName + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "name=[" + std::string(128, 'N') + "]")) << result.output;
}

TEST(UnionDialog, TheTextEditorChangesTheStyleOnlyOnItsOk) {
    const auto cancelled = RunDialogScript(
        "DZUNION\n[OK@114] 9928=\n[Cancel] \"1001:По горизонтали\"=Справа 1001:Слой=Другой\n");
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.output << cancelled.errors;
    EXPECT_TRUE(Shows(cancelled, std::string("Union: 1 name=[Объединение] ") + kUntouched))
        << cancelled.output;
    const auto taken = RunDialogScript(
        "DZUNION\n[OK@114] 9928=\n[OK] \"1001:По горизонтали\"=Справа 1001:Слой=Другой\n");
    ASSERT_EQ(taken.exitCode, 0) << taken.output << taken.errors;
    EXPECT_TRUE(Shows(taken, "border=[Рамки] text=[Другой] align=2 position=1")) << taken.output;
}

TEST(UnionDialog, TheFrameEditorEditsTheFrameOptions) {
    const auto result = RunDialogScript("DZUNION\n[OK@114] 9939=\n[OK] 1001:Слой=Каркас\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "width=15 border=[Каркас] text=[Тексты]")) << result.output;
}

}  // namespace

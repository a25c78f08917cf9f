/*
 * Runs the DZVIEW command in a scripted dialog session and checks the section look it prints at
 * the end. RunLook joins a three-line setup with the answers, and RunDialogScript returns the exit
 * code, output and errors that the checks read. One line of answers serves one dialog: the button
 * that closes it, then the fields and buttons used before that. A message or editor opened on the
 * way takes the next line. The printed "View: 1" goes with OK and "View: 2" with Cancel.
 */
#include <gtest/gtest.h>

#include "dezudi/tests/DialogScript.h"

namespace {

using dezuditest::RunDialogScript;
using dezuditest::Shows;

// New (0 or 1), layer names, data rows (0 or 1), then the dialog's answers.
kest::testing::ProgramResult RunLook(const std::string& setup, const std::string& answers) {
    // The setup is read by line, so an empty layer list still needs its blank line: "0\n\n1" is an
    // existing section, no layers and one data row.
    return RunDialogScript("DZVIEW\n" + setup + "\n" + answers + "\n");
}

TEST(SectionLookDialog, OkStoresTitleAndSizesWithinTheirRange) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    // The first case gives the starting values. The second enters both ends of the range, 0,01 and
    // 10000, which are still accepted, and mixes a comma and a point as decimal separators.
    const Case cases[] = {
        {"[OK@104]", "View: 1 title=[Отметка|земли] height=20 width=50 distance=5 precision=1"},
        {"[OK@104] 115=Уклон \"Высота раздела\"=0,01 \"Ширина заголовка\"=10000 "
         "\"Отступ заголовка от раздела\"=2.5",
         "View: 1 title=[Уклон] height=0.01 width=10000 distance=2.5"},
    };
    for (const Case& c : cases) {
        const auto result = RunLook("0\n\n1", c.answer);
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

TEST(SectionLookDialog, SizesOutsideTheRangeAreRefusedWithItsLimits) {
    for (const char* field : {"118", "119", "120"}) {
        for (const char* value : {"0", "20000"}) {
            // The refused OK leaves the dialog open, so three lines are needed: the attempt, the
            // answer to the range message and the final Cancel.
            const auto result = RunLook("0\n\n1", std::string("[OK@104] 115=Новый ") + field + "=" +
                                                      value + "\n[OK]\n[Отмена@104]");
            ASSERT_EQ(result.exitCode, 0) << field << value << result.output << result.errors;
            EXPECT_TRUE(Shows(result, "Введите значение от 0.01 до 10000")) << result.output;
            // Cancel leaves the whole style as it was, the title typed before included.
            EXPECT_TRUE(Shows(result,
                              "View: 2 title=[Отметка|земли] height=20 width=50 "
                              "distance=5 precision=1"))
                << field << value << result.output;
        }
    }
}

TEST(SectionLookDialog, AnEmptyTitleKeepsTheDialogOpenWithoutAMessage) {
    const auto result = RunLook("0\n\n1", "[OK@104] 115=\"\"\n[Отмена@104]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_FALSE(Shows(result, "Введите")) << result.output;
    EXPECT_TRUE(Shows(result, "View: 2 title=[Отметка|земли]")) << result.output;
}

TEST(SectionLookDialog, ANewSectionOpensWithTheNewSizesAndPrecision) {
    const auto result = RunLook("1\n\n1", "[OK@104]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result,
                      "View: 1 title=[Отметка|земли] height=15 width=60 distance=10 "
                      "precision=3"))
        << result.output;
}

TEST(SectionLookDialog, ANewSectionTakesTheFramesLayerFirstAndTheLastForTheRest) {
    struct Case {
        const char* layers;
        const char* head;
        const char* work;
    };
    // The order goes by name, not by position in the setup: "BA" gives A the first place and B the
    // other two. With "ABC" the middle layer is not used, and a single layer changes nothing.
    const Case cases[] = {
        {"A", "Head: HB HL HT", "Work: WB WL WT"},
        {"BA", "Head: A B B", "Work: A B B"},
        {"ABC", "Head: A C C", "Work: A C C"},
    };
    for (const Case& c : cases) {
        const auto result = RunLook(std::string("1\n") + c.layers + "\n1", "[OK@104]");
        ASSERT_EQ(result.exitCode, 0) << c.layers << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.head)) << c.layers << result.output;
        EXPECT_TRUE(Shows(result, c.work)) << c.layers << result.output;
    }
    const auto existing = RunLook("0\nAB\n1", "[OK@104]");
    EXPECT_TRUE(Shows(existing, "Head: HB HL HT")) << existing.output;
}

TEST(SectionLookDialog, EachButtonEditsItsOwnOptionsAndOnlyOnTheEditorsOk) {
    struct Case {
        const char* button;
        const char* editor;
        const char* shown;
    };
    // Button numbers do not follow the printed order: 121, 123 and 124 change the three places of
    // Head, 126 and 122 the first two of Work, and 125 the cell text. Most expectations span two
    // lines, so a change that lands in the other group fails too.
    const Case cases[] = {
        {"121", "[OK] 1001:Слой=X", "Head: X HL HT\nWork: WB WL WT"},
        {"123", "[OK] 1001:Слой=X", "Head: HB X HT\nWork: WB WL WT"},
        {"124", "[OK] 1001:Слой=X \"1001:По горизонтали\"=Справа", "Head: HB HL X\nWork: WB WL WT"},
        {"126", "[OK] 1001:Слой=X", "Head: HB HL HT\nWork: X WL WT"},
        {"122", "[OK] 1001:Слой=X", "Head: HB HL HT\nWork: WB X WT"},
        {"125", "[OK] 1001:Слой=X \"1001:По горизонтали\"=Справа",
         "Work: WB WL WT\nCell text: X align=2"},
        {"121", "[Cancel] 1001:Слой=X", "Head: HB HL HT\nWork: WB WL WT\nCell text: CT align=0"},
    };
    for (const Case& c : cases) {
        const auto result =
            RunLook("0\n\n1", std::string("[OK@104] ") + c.button + "=\n" + c.editor);
        ASSERT_EQ(result.exitCode, 0) << c.button << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.button << result.output;
    }
}

TEST(SectionLookDialog, CancelDropsWhatTheButtonsChanged) {
    // The editor's OK is not final: layer X reaches the look dialog, whose Cancel then drops it.
    const auto result = RunLook("0\n\n1", "[Отмена@104] 121=\n[OK] 1001:Слой=X");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "View: 2")) << result.output;
    EXPECT_TRUE(Shows(result, "Head: HB HL HT")) << result.output;
}

TEST(SectionLookDialog, TheCellTextButtonOpensNothingWithoutADataRow) {
    // An editor would take the next line; the script has none for it.
    const auto result = RunLook("0\n\n0", "[OK@104] 125=");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "View: 1")) << result.output;
}

}  // namespace

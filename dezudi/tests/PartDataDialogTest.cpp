/*
 * Runs the dialog that edits one row of a section and checks the record it leaves. Each script
 * names a starting record, then gives one answer per dialog in the order they open: 119 is the
 * main dialog, and 120 the key picker that opens from it for sources and data. An answer sets its
 * controls from left to right and then presses its button. The printout shows the result code, the
 * head, the number format, the row's kind and flags, and the chosen keys.
 */
#include <gtest/gtest.h>

#include "dezudi/tests/DialogScript.h"

namespace {

using dezuditest::RunDialogScript;
using dezuditest::Shows;

// The record ("default", "grad" or "separator"), then the dialog's answers.
kest::testing::ProgramResult RunPartData(const std::string& record, const std::string& answers) {
    return RunDialogScript("DZPARTDATA\n" + record + "\n" + answers + "\n");
}

// The controls set first, then a well's station added as the source and the first data key
// the offer of the view has.
std::string WithRows(const std::string& controls, const char* dataKey) {
    // Pressing 138 opens the first picker, for the source, and 150 the second, for the data, so
    // the two picker answers must stay in this order. The extra controls come first because a
    // change of view also changes which data keys are offered.
    return "[OK@119] " + controls + " 138= 150=\n[OK@120] 147=+Станция\n[OK@120] 147=+" + dataKey;
}

TEST(PartDataDialog, ADefaultRecordOpensAtPointsAsTextWithoutSeparatorAndStepFive) {
    const auto result = RunPartData("default", WithRows("", "Диаметр"));
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result,
                      "Part data: 1 head=7 precision=0/0 multiplicity=5/5 last=0\n"
                      "Row: type=0 merge=0 up=0 separator=0\n"
                      "Sources: [Колодец:Станция]\nData: [Труба:Диаметр]"))
        << result.output;
}

TEST(PartDataDialog, TheViewAndDisplayGiveTheRowsKindAndTheOfferOfTheView) {
    struct Case {
        const char* controls;
        const char* dataKey;
        const char* shown;
    };
    const Case cases[] = {
        {"144=\"Текст на линии\"", "Диаметр", "Row: type=3 "},
        {"144=\"Текст с двумя линиями\"", "Диаметр", "Row: type=4 "},
        // Ranges are offered by the pipes alone, the wells having no range keys.
        {"167=\"По участку\"", "Длина", "Row: type=5 "},
        {"167=\"По участку\" 144=\"Длина/Уклон\"", "Уклон", "Row: type=6 "},
    };
    for (const Case& c : cases) {
        const auto result = RunPartData("default", WithRows(c.controls, c.dataKey));
        ASSERT_EQ(result.exitCode, 0) << c.controls << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.controls << result.output;
        EXPECT_TRUE(Shows(result, std::string("Data: [Труба:") + c.dataKey + "]"))
            << c.controls << result.output;
    }
    // That display belongs to the range view. The default record opens at points, where the list
    // lacks it, so the script fails instead of picking something else.
    const auto refused = RunPartData("default", "[OK@119] 144=\"Длина/Уклон\"");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_NE(refused.errors.find("no item \"Длина/Уклон\""), std::string::npos) << refused.errors;
}

TEST(PartDataDialog, TheLengthAndInclineTitleGivesItsHeadOnlyForKindSix) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    // The stored record has the length and incline title. Left alone it gives head 8; switching
    // the display turns the row into another kind, and the same title then gives the ordinary head
    // 7.
    const Case cases[] = {
        {"[OK@119]", "Part data: 1 head=8 "},
        {"[OK@119] 144=\"Линии с текстом\"", "Part data: 1 head=7 "},
    };
    for (const Case& c : cases) {
        const auto result = RunPartData("grad", c.answer);
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

TEST(PartDataDialog, AStoredRecordReadsBackWholeKeysAndRunsInOrder) {
    // The data keys go pipe, well, pipe. They must come back in that order, so a list that
    // gathered both pipe keys under one heading would break the row.
    const auto result = RunPartData("grad", "[OK@119]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // A negative second precision shows 0.00 and is stored as 2; a key with ", " stays whole.
    EXPECT_TRUE(Shows(result,
                      "Part data: 1 head=8 precision=2/2 multiplicity=0.05/0.05 last=0\n"
                      "Row: type=6 merge=1 up=1 separator=1\n"
                      "Sources: [Колодец:Ось, смещение]\n"
                      "Data: [Труба:Длина|Колодец:Отметка|Труба:Уклон]"))
        << result.output;
}

TEST(PartDataDialog, MergingFollowsTheCheckAndTheRadiosOnlyForLengthAndIncline) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    // Clearing check 158 turns merging off but keeps up=1; the radio for the lower data turns up
    // to 0 and keeps merging. Switching to the point view drops merging, while the direction stays
    // stored.
    const Case cases[] = {
        {"[OK@119] 158=0", "Row: type=6 merge=0 up=1 "},
        {"[OK@119] \"по нижних данных\"=1", "Row: type=6 merge=1 up=0 "},
        // Other ranges keep the stored direction.
        {"[OK@119] 144=\"Линии с текстом\"", "Row: type=5 merge=1 up=1 "},
        {"[OK@119] 167=\"В точке\" 150=\n[OK@120] 147=+Диаметр", "Row: type=0 merge=0 up=1 "},
    };
    for (const Case& c : cases) {
        const auto result = RunPartData("grad", c.answer);
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

// The stored value 7 matches no choice made in the dialog, so OK has to leave it alone; picking
// the line break writes 2 over it.
TEST(PartDataDialog, WithoutASeparatorChosenTheRowKeepsItsOwn) {
    const auto result = RunPartData("separator", "[OK@119]");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "separator=7")) << result.output;
    const auto chosen = RunPartData("separator", "[OK@119] 166=\"Перевод строки\"");
    EXPECT_TRUE(Shows(chosen, "separator=2")) << chosen.output;
}

TEST(PartDataDialog, SwitchingViewsBringsBackTheRowsOfEach) {
    struct Case {
        const char* views;
        const char* shown;
    };
    // Each view keeps its own data rows while the dialog is open. Back at the range view the three
    // stored keys return, and a further switch to points finds the diameter added there. Sources
    // and separator are common to both views.
    const Case cases[] = {
        {"167=\"По участку\"",
         "Row: type=6 merge=1 up=1 separator=1\nSources: [Колодец:Ось, "
         "смещение]\nData: [Труба:Длина|Колодец:Отметка|Труба:Уклон]"},
        {"167=\"По участку\" 167=\"В точке\"",
         "Row: type=0 merge=0 up=1 separator=1\nSources: "
         "[Колодец:Ось, смещение]\nData: [Труба:Диаметр]"},
    };
    for (const Case& c : cases) {
        // The point view starts empty; a pipe's diameter is added there.
        const auto result = RunPartData("grad", std::string("[OK@119] 167=\"В точке\" 150= ") +
                                                    c.views + "\n[OK@120] 147=+Диаметр");
        ASSERT_EQ(result.exitCode, 0) << c.views << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.views << result.output;
    }
}

TEST(PartDataDialog, OkWithoutSourcesOrDataKeepsTheDialogOpen) {
    // The first answer moves to the point view, which has no data yet; the second selects the only
    // source and deletes it. In both cases OK is refused, so a further answer is needed to close
    // the dialog, and the result is the 2 of a cancel.
    for (const char* answer : {"[OK@119] 167=\"В точке\"", "[OK@119] 137=Колодец 140="}) {
        const auto result = RunPartData("grad", std::string(answer) + "\n[Отмена@119]");
        ASSERT_EQ(result.exitCode, 0) << answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, "Part data: 2 ")) << answer << result.output;
    }
}

TEST(PartDataDialog, RowsAreEditedAndDeletedInPlace) {
    struct Case {
        const char* answer;
        const char* shown;
    };
    // The picked station goes in before the source that was selected, and a cancelled picker
    // changes nothing. Selecting a heading that occurs twice takes the first: deleting at Труба
    // removes Длина and leaves Уклон.
    const Case cases[] = {
        {"[OK@119] 137=Колодец 139=\n[OK@120] 147=+Станция",
         "Sources: [Колодец:Станция|Колодец:Ось, смещение]"},
        {"[OK@119] 137=Колодец 139=\n[Отмена@120] 147=+Станция",
         "Sources: [Колодец:Ось, смещение]"},
        {"[OK@119] 149=Труба 152=", "Data: [Колодец:Отметка|Труба:Уклон]"},
        // The range offer lacks the wells: the edit opens on the pipes.
        {"[OK@119] 149=Колодец 151=\n[OK@120] 147=+Длина",
         "Data: [Труба:Длина|Труба:Длина|Труба:Уклон]"},
    };
    for (const Case& c : cases) {
        const auto result = RunPartData("grad", c.answer);
        ASSERT_EQ(result.exitCode, 0) << c.answer << result.output << result.errors;
        EXPECT_TRUE(Shows(result, c.shown)) << c.answer << result.output;
    }
}

// The precision has to be set before its step, since a new precision refills the list of steps.
// Precision 0.0 means one decimal and starts at 0.1. The second gets three decimals, and its step
// is then chosen as 0,005, with a comma, and stored as 0.005.
TEST(PartDataDialog, ANewPrecisionStartsItsStepsAtTheFirst) {
    const auto result =
        RunPartData("grad",
                    "[OK@119] \"Точность\"=0.0 \"Вторая точность\"=0.000 "
                    "\"Вторая кратность\"=0,005 \"Вывод до последней значащей цифры\"=1");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Shows(result, "precision=1/3 multiplicity=0.1/0.005 last=1")) << result.output;
}

}  // namespace

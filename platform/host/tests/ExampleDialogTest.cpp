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
    // Gives back the result without judging it, since some tests expect failure; the caller has to
    // check the exit code before it trusts the output.
    kest::testing::ProgramResult run(const std::filesystem::path& script,
                                     std::vector<std::string> options = {}) {
        std::vector<std::string> arguments{KEST_CADHOST, "--load", KEST_EXAMPLE_MODULE, "--script",
                                           script.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return kest::testing::RunProgram(arguments);
    }
    // The file name is fixed, so a test has one written script at a time, and its path can go
    // straight into run().
    std::filesystem::path write(const std::string& script) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        return folder / "run.scr";
    }

    // Plain byte search: case and spaces count, and Cyrillic text matches because both sides are
    // UTF-8.
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    // GoogleTest builds a new fixture object for each test, so scripts and pictures of one test
    // never meet those of another.
    kest::testing::TempFolder folder;
};

// Uses the script kept with the test data instead of writing one. The picture's name ends in 100,
// the id by which [OK@100] addresses this same dialog further down.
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

// An [OK] with no name=value pairs changes nothing. The text "труба , " matches only when nothing
// is printed for the pipe, so the stray-looking space before the comma belongs to the expectation.
TEST_F(ExampleDialog, DefaultsComeBackWhenTheDialogIsOkayedUntouched) {
    const auto result = run(write("SEGMENT\n[OK]\n"));
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output,
                    "Участок \"Участок\": 10 м, Канальная, подающий, изоляция есть, начало не "
                    "задано, труба , чертёж "))
        << result.output;
}

// A script (or the answers of one line), and what its run says.
struct ScriptCase {
    // Serves both as the printed parameter and, through TestName, as the test's name, so it must
    // stay unique within its suite even after punctuation has become underscores.
    const char* what;
    const char* script;
    // Looked for in output and errors joined by RefusedExample, in the output by NamedAnswer, and
    // in the errors by RefusedNamedAnswer.
    const char* says;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of three pointers.
void PrintTo(const ScriptCase& given, std::ostream* out) { *out << given.what; }

// GoogleTest accepts only letters, digits and underscores here: "a group's control" becomes
// a_group_s_control. The cast matters because isalnum is undefined for a negative char.
std::string TestName(const ::testing::TestParamInfo<ScriptCase>& info) {
    std::string name;
    for (const char ch : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// WithParamInterface adds GetParam() without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from ExampleDialog.
class RefusedExample : public ExampleDialog, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(RefusedExample, FailsNamingTheLineAndWhy) {
    const auto result = run(write(GetParam().script));
    EXPECT_NE(result.exitCode, 0) << result.output;
    // Both streams are joined, so the case does not depend on which of them carries the message.
    EXPECT_TRUE(Has(result.output + result.errors, GetParam().says))
        << result.output << result.errors;
}

// The last two cases expect no line number: [OK@200] is checked by the id it asks for while dialog
// 100 is open, and a script ending after SEGMENT has no second line to blame.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedExample,
    ::testing::Values(ScriptCase{"a laying the combo does not offer",
                                 "SEGMENT\n[OK] Прокладка=Воздушная\n", "script line 2"},
                      ScriptCase{"a drawing the tree does not hold",
                                 "SEGMENT\n[OK] 1001=Состав Чертёж=Проект/Разрез\n",
                                 "script line 2"},
                      ScriptCase{"an answer for another dialog", "SEGMENT\n[OK@200]\n", "200"},
                      ScriptCase{"no answer at all", "SEGMENT\n", "not answered"}),
    TestName);

// The LAYOUTS dialog prints every control as " id=value" and every grid row as
// " 3021:path=value" on OK; each answer is checked by the controls it reached and left.
class NamedAnswer : public ExampleDialog, public ::testing::WithParamInterface<ScriptCase> {};

// "Слева=a" becomes the script "LAYOUTS", "[OK] Слева=a", and the output must then hold " 3001=a
// 3002= 3003= ". The empty neighbours are part of the check: a value that landed in the wrong
// control breaks the match.
TEST_P(NamedAnswer, ReachesTheControlAUserMeans) {
    const auto result = run(write(std::string("LAYOUTS\n[OK] ") + GetParam().script + "\n"));
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The added spaces pin both ends, so "3018=4" cannot match a printed "3018=45".
    EXPECT_TRUE(Has(result.output, std::string(" ") + GetParam().says + " ")) << result.output;
}

// Where two controls share a name or an id, the expected text lists both, to show which one
// changed: "3013= 3013=x" means the first kept its empty value. Id 3020 is likewise printed twice,
// with a # and a number for the tab control and with text for the control on the page. Heights
// come back with six decimals, so 3.5 is expected as 3.500000.
INSTANTIATE_TEST_SUITE_P(
    Rules, NamedAnswer,
    ::testing::Values(
        ScriptCase{"the label on the left", "Слева=a", "3001=a 3002= 3003="},
        ScriptCase{"the label above", "Сверху=b", "3001= 3002=b 3003="},
        ScriptCase{"an edit written before its label", "Имя=c", "3002= 3003=c"},
        ScriptCase{"the second of two labels before two combos", "Засыпка=Глина",
                   "3004= 3005=Глина"},
        ScriptCase{"the first of them", "Основание=Глина", "3004=Глина 3005="},
        ScriptCase{"the label next to the combo", "\"1 :\"=200", "3006=200"},
        ScriptCase{"the label before it in the row", "Масштаб=500", "3006=500"},
        ScriptCase{"a check box by the text beside it", "\"Учитывать рельеф\"=1", "3007=1"},
        ScriptCase{"a group's control", "\"Наладочный/Учет утечек\"=1", "3009=0 3010= 3011=1"},
        ScriptCase{"the other group's", "\"Поверочный/Учет утечек\"=1", "3009=1 3010= 3011=0"},
        ScriptCase{"a label in a group", "Поверочный/Напор=5", "3010=5 3011=0 3012="},
        ScriptCase{"an id in a group", "Наладочный/3012=6", "3010= 3011=0 3012=6"},
        ScriptCase{"one of two controls of one id by its label", "Второй=x", "3013= 3013=x"},
        ScriptCase{"an id a page shares with the tab control", "3020=Задвижки",
                   "3020=#1 3018= 1=0 2=0 3020=Задвижки"},
        ScriptCase{"the tab control by its label", "Разделы=\"Ещё поиск\" 3020=Краны",
                   "3020=#2 3018= 1=0 2=0 3021= 3020=Краны"},
        ScriptCase{"the page by its tab's caption", "page=\"Ещё поиск\" 3020=Краны",
                   "3020=#2 3018= 1=0 2=0 3021= 3020=Краны"},
        ScriptCase{"a control through the outer of two group boxes", "Внешняя/Глубина=4", "3018=4"},
        ScriptCase{"a control through the inner one", "Внутренняя/Глубина=5", "3018=5"},
        ScriptCase{"the enabled radio", "\"По таблице\"=1", "3016=0 3017=1"},
        ScriptCase{"digits in a number-only edit", "Номер=42", "3008=42"},
        ScriptCase{"answers apart by a tab", "Слева=a\tСверху=b", "3001=a 3002=b"},
        ScriptCase{"a grid row by its path", "3021:\"ВЛ_ТРАССА/Цвет слоя\"=5",
                   "3021:ВЛ_ГРУНТЫ/Цвет слоя=7 3021:ВЛ_ГРУНТЫ/Высота=2.500000 "
                   "3021:ВЛ_ГРУНТЫ/Тип линии=Сплошная 3021:ВЛ_ТРАССА/Цвет слоя=5"},
        ScriptCase{"a grid row by the one name", "3021:Файл=отчёт", "3021:ВЛ_ТРАССА/Файл=отчёт"},
        ScriptCase{"a grid row's button", "3021:Файл/...=", "3021:ВЛ_ТРАССА/Файл=выбран"},
        ScriptCase{"a choice row's item", "3021:\"ВЛ_ГРУНТЫ/Тип линии\"=Штриховая",
                   "3021:ВЛ_ГРУНТЫ/Тип линии=Штриховая"},
        ScriptCase{"a real number", "3021:\"ВЛ_ГРУНТЫ/Высота\"=3.5",
                   "3021:ВЛ_ГРУНТЫ/Высота=3.500000"}),
    TestName);

class RefusedNamedAnswer : public ExampleDialog,
                           public ::testing::WithParamInterface<ScriptCase> {};

// The line is refused, and nothing after it is taken: the box the cancelled dialog asks
// next backs out, so nothing is saved from an answer given after the fault.
TEST_P(RefusedNamedAnswer, FailsTheRunAtItsLineAndTakesNothingAfterIt) {
    const auto result =
        run(write(std::string("LAYOUTS\n[OK] ") + GetParam().script + "\n[Yes]\nSEGMENT\n[OK]\n"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_TRUE(Has(result.errors, "script line 2: the dialog 300: ")) << result.errors;
    EXPECT_TRUE(Has(result.errors, GetParam().says)) << result.errors;
    // Shows that the command itself still ran to its end along the cancelled path, instead of the
    // process stopping at the bad line.
    EXPECT_TRUE(Has(result.output, "Расположение не изменено")) << result.output;
    EXPECT_FALSE(Has(result.output, "сохранено")) << result.output;
    EXPECT_FALSE(Has(result.output, "Участок")) << result.output;
}

// Lookup and acceptance fail with different words: an unknown name gives "there is no control",
// while a disabled or hidden control is found and then refused. For "5,5" the row reads 5.000000,
// and the answer is refused because that is not what was typed. Id 3013 appears twice in its
// message because both controls carry it; NamedAnswer reaches one of them by label.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedNamedAnswer,
    ::testing::Values(
        ScriptCase{"a name two groups share", "\"Учет утечек\"=1",
                   "the name Учет утечек is ambiguous: the controls 3009 and 3011 share it"},
        ScriptCase{"a label two groups share", "Напор=1",
                   "the name Напор is ambiguous: the controls 3010 and 3012 share it"},
        ScriptCase{"an id two controls share", "3013=x",
                   "the name 3013 is ambiguous: the controls 3013 and 3013"},
        ScriptCase{"a name no control has", "Справа=x", "there is no control Справа"},
        ScriptCase{"a group that does not hold it", "Наладочный/Слева=x",
                   "there is no control Наладочный/Слева"},
        ScriptCase{"a disabled edit", "Закрыто=x", "the control Закрыто is disabled"},
        ScriptCase{"a disabled radio", "Вручную=1", "the control Вручную is disabled"},
        ScriptCase{"a hidden edit", "Скрыто=x", "the control Скрыто is hidden"},
        ScriptCase{"letters in a number-only edit", "Номер=4a",
                   "the control Номер refuses \"4a\": the edit takes digits only"},
        ScriptCase{"a grid row two groups share", "3021:\"Цвет слоя\"=5",
                   "\"ВЛ_ГРУНТЫ/Цвет слоя\" and \"ВЛ_ТРАССА/Цвет слоя\" share the name"},
        ScriptCase{"letters for a colour", "3021:\"ВЛ_ТРАССА/Цвет слоя\"=abc",
                   "refuses \"abc\": the row takes a number"},
        ScriptCase{"letters for a height", "3021:\"ВЛ_ГРУНТЫ/Высота\"=abc",
                   "refuses \"abc\": the row takes a number"},
        ScriptCase{"a number the row reads otherwise", "3021:\"ВЛ_ГРУНТЫ/Высота\"=5,5",
                   "refuses \"5,5\": the row holds 5.000000"},
        ScriptCase{"an item the choice row lacks", "3021:\"ВЛ_ГРУНТЫ/Тип линии\"=Пунктир",
                   "the row has no item \"Пунктир\""},
        ScriptCase{"a disabled grid row", "3021:Закрытая=x",
                   "Закрытая\" of the property grid 3021 is disabled"},
        ScriptCase{"a button the row lacks",
                   "3021:\"ВЛ_ТРАССА/Высота/...\"=", "the row has no button shown"}),
    TestName);

// A caption in the brackets meets the same ambiguity rule as a name before "=", down to the same
// message.
TEST_F(ExampleDialog, AButtonCaptionTwoGroupsShareIsRefusedAsAmbiguous) {
    const auto result = run(write("LAYOUTS\n[Учет утечек]\n"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_TRUE(Has(result.errors,
                    "script line 2: the dialog 300: the name Учет утечек is "
                    "ambiguous: the controls 3009 and 3011 share it"))
        << result.errors;
}

// An empty name fails as a malformed answer, not as a control that could not be found.
TEST_F(ExampleDialog, AnEmptyNameIsRefused) {
    const auto result = run(write("LAYOUTS\n[OK] \"\"=x\n"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_TRUE(Has(result.errors, "script line 2: bad dialog answer")) << result.errors;
    EXPECT_TRUE(Has(result.errors, "empty name")) << result.errors;
}

// DDX answers a bad number with its box and keeps the dialog open: the script meets the
// box next, then answers the dialog again.
TEST_F(ExampleDialog, ABoxTheDialogAnswersABadValueWithTakesTheNextLine) {
    const auto result = run(write("SEGMENT\n[OK] \"Длина, м\"=abc\n[OK]\n[OK] \"Длина, м\"=12\n"));
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(Has(result.output, "12 м")) << result.output;
}

// Pressing 1008 leads from the dialog to a point prompt. There abc is refused, 15,20 is taken on
// the next line, and the dialog then gets its OK; the refusal does not fail the run.
TEST_F(ExampleDialog, TheEchoShowsARefusedPromptAnswerOnce) {
    const auto result = run(write("SEGMENT\n[1008@100]\nabc\n15,20\n[OK@100]\n"), {"--echo"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::string refused = "Начало участка: abc";
    const size_t first = result.output.find(refused);
    ASSERT_NE(first, std::string::npos) << result.output;
    // Searching again from one past the first hit finds any second echo of the same refused
    // answer.
    EXPECT_EQ(result.output.find(refused, first + 1), std::string::npos) << result.output;
}

}  // namespace

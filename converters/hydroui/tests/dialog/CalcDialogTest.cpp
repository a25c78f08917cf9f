/*
 * Drives the calculation dialog from outside: a test writes a small network and its conditions to
 * an exchange file, runs the host program on it with scripted answers, then checks the printed
 * output and what the file holds afterwards. An answer line serves one box: the bracketed text or
 * id is the button that ends it, and the other parts set or press controls before that. Answers
 * are used in the order the boxes appear, so a message box needs its own [OK] line between two
 * lines for the dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "converters/hydroui/tests/dialog/CalcSession.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"

namespace {

using hydrouitest::CalcSession;
using hydrouitest::Holds;
using hydrouitest::MapOf;
using zuluRunner::termo::TaskConditions;

// Source 1, segment 2, consumer 3: each object right after the segment that ends at it.
std::vector<CStringRecord> SmallNetwork() {
    zuluRunner::termo::CTrassSegment segment;
    // The ends 1 and 3 are the ids given to the source and the consumer below; they produce the
    // tree path source, segment, consumer that the scripts select by.
    segment.SetBegin_uch(1);
    segment.SetEnd_uch(3);
    return {MapOf(zuluRunner::termo::CTermoSource(), 1), MapOf(segment, 2),
            MapOf(zuluRunner::termo::CCustomer(), 3)};
}

// The conditions the plug-in writes: the defaults, with a start id the number box takes.
TaskConditions Conditions() {
    TaskConditions conditions;
    conditions.StartID = 0;
    return conditions;
}

CStringRecord SystemOf(const TaskConditions& conditions) {
    CStringRecord system;
    conditions.ToMap(system);
    return system;
}

// A missing key gives a text of its own, so a comparison with an empty string also proves that the
// key is there.
std::wstring Entry(const CStringRecord& map, const wchar_t* key) {
    const auto found = map.find(key);
    return found != map.end() ? std::wstring(static_cast<const wchar_t*>(found->second))
                              : L"<none>";
}

// 3000 is IDC_TREE_PLACE; the value selects the consumer by the captions on its way down the tree,
// so it must match SmallNetwork's ids.
constexpr const char* kConsumerPath = "3000=\"Источник [1]/Участок трассы [2]/Потребитель [3]\"";

TEST(CalcDialog, TheResultTellsReportFromClose) {
    struct Case {
        const char* answer;
        const char* result;
    };
    // Closing gives 2, while the report button (3006 is IDC_REPORT) and OK both give 1.
    const Case cases[] = {
        {"[Закрыть]\n", "Result: 2"},
        {"[3006]\n", "Result: 1"},
        {"[OK]\n", "Result: 1"},
    };
    for (const Case& c : cases) {
        const CalcSession session;
        ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
        const auto run = session.Run(false, c.answer);
        ASSERT_EQ(run.exitCode, 0) << c.answer << run.output << run.errors;
        EXPECT_TRUE(Holds(run.output, c.result)) << c.answer << run.output;
    }
}

// Without a file the dialog shows default conditions, whose start id lies outside 0 to 10000, so
// Calculate stops at the range message. That is also why Conditions sets the start id to 0. The
// file must not appear merely because the dialog was opened or the button pressed.
TEST(CalcDialog, AMissingFileIsNotCreatedAndItsStartIdIsOutOfRange) {
    const CalcSession session;
    const auto run = session.Run(false, "[Рассчитать]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output, "Введите значение от 0 до 10000")) << run.output;
    EXPECT_TRUE(Holds(run.output, "Result: 2"));
    EXPECT_FALSE(std::filesystem::exists(session.File()));
}

TEST(CalcDialog, CalculatingAnEmptyTreeDoesNothing) {
    const CalcSession session;
    ASSERT_TRUE(session.Write({}, SystemOf(Conditions())));
    const std::string before = kest::testing::ReadBytes(session.File());
    // No [OK] line stands between the two answers: with no objects, Calculate must return to the
    // dialog without a message box.
    const auto run = session.Run(false, "[Рассчитать]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output, "Result: 2")) << run.output;
    EXPECT_EQ(kest::testing::ReadBytes(session.File()), before);
}

TEST(CalcDialog, ALockedKindDisablesTheOtherKindsRadios) {
    struct Case {
        int kind;
        bool lock;
        const char* pressed;
        bool refused;
    };
    // Kind 1 leaves 3026 (adjustment) enabled, kind 2 refuses it, and kinds 3 and 4 both leave
    // 3025 (design) enabled. The last row repeats a refused press without the lock, which shows
    // that the lock and not the kind disables the radio.
    const Case cases[] = {
        {1, true, "[3025]\n", true},  {1, true, "[3027]\n", true},   {1, true, "[3026]\n", false},
        {2, true, "[3026]\n", true},  {4, true, "[3027]\n", true},   {4, true, "[3025]\n", false},
        {3, true, "[3025]\n", false}, {1, false, "[3025]\n", false},
    };
    for (const Case& c : cases) {
        const CalcSession session;
        TaskConditions conditions = Conditions();
        conditions.task = c.kind;
        ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(conditions)));
        const auto run = session.Run(c.lock, std::string(c.pressed) + "[Закрыть]\n");
        // The refusal is looked for in both streams, and the exit code is left unchecked because a
        // refused answer makes the run fail.
        EXPECT_EQ(Holds(run.output + run.errors, "is disabled"), c.refused)
            << c.kind << c.pressed << run.output << run.errors;
    }
}

TEST(CalcDialog, ACalculationSavesTheConditionsShownAndReadsTheRunnersResults) {
    const CalcSession session;
    TaskConditions conditions = Conditions();
    conditions.task = 2;
    conditions.RoObr = 0.975;
    conditions.RoPod = 0.962;
    conditions.PovTermoLoss = 2;
    conditions.PovUseLeaks = true;
    // No object has the id 7, yet this kind of calculation accepts it; only the number box's range
    // matters here, unlike in the design test below.
    conditions.StartID = 7;
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(conditions)));
    const auto run =
        session.Run(false, std::string("[Рассчитать] ") + kConsumerPath + "\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output, "Расчет выполнен успешно!")) << run.output;
    std::vector<CStringRecord> objects;
    CStringRecord system;
    ASSERT_TRUE(session.Read(objects, system));
    EXPECT_EQ(Entry(system, L"error"), L"");
    EXPECT_EQ(Entry(system, L"task"), L"2");
    // The expected text comes from ToMap rather than a literal, so the check does not depend on
    // how a real number is written.
    EXPECT_EQ(Entry(system, L"RoObr"), Entry(SystemOf(conditions), L"RoObr"));
    EXPECT_EQ(Entry(system, L"PovTermoLoss"), L"2");
    EXPECT_EQ(Entry(system, L"PovUseLeaks"), Entry(SystemOf(conditions), L"PovUseLeaks"));
    // This condition has no control id in resource.h, so the save has to carry it over from what
    // was loaded.
    EXPECT_EQ(Entry(system, L"NalUseSoplo"), Entry(SystemOf(Conditions()), L"NalUseSoplo"));
    EXPECT_EQ(Entry(system, L"StartID"), L"7");
    ASSERT_EQ(objects.size(), 3u);
    // The segment is still second and keeps its ends after the runner's results have been read
    // back.
    EXPECT_EQ(Entry(objects[1], L"Begin_uch"), L"1");
    EXPECT_EQ(Entry(objects[1], L"End_uch"), L"3");
}

// The conditions the file holds; none when it cannot be read.
CStringRecord SavedSystem(const CalcSession& session) {
    // ASSERT needs a function returning void, so a failed read is recorded with EXPECT and the
    // caller's comparisons still run.
    std::vector<CStringRecord> objects;
    CStringRecord system;
    EXPECT_TRUE(session.Read(objects, system));
    return system;
}

// The lock leaves only the file's own kind enabled: an answer to another kind's radio is
// refused as a click on it would be, and the file keeps the kind the lock allows.
TEST(CalcDialog, ALockedKindsDisabledRadioRefusesItsAnswer) {
    const CalcSession session;
    TaskConditions conditions = Conditions();
    conditions.task = 1;
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(conditions)));
    const auto run = session.Run(
        true, std::string("[Рассчитать] Поверочный=1 ") + kConsumerPath + "\n[OK]\n[Закрыть]\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Holds(run.errors, "script line 4:")) << run.errors;
    EXPECT_TRUE(Holds(run.errors, "the control Поверочный is disabled")) << run.errors;
    EXPECT_EQ(Entry(SavedSystem(session), L"task"), L"1");
}

// Both groups have a box "Учет утечек из трубопроводов": the group's caption says which.
TEST(CalcDialog, AGroupsBoxIsNamedThroughItsGroupAndTheBareNameIsRefused) {
    const struct {
        const char* answer;
        const wchar_t* verification;
        const wchar_t* adjustment;
    } cases[] = {
        {"\"Поверочный/Учет утечек из трубопроводов\"=1", L"true", L"false"},
        {"\"Наладочный/Учет утечек из трубопроводов\"=1", L"false", L"true"},
    };
    // Each case ticks the box in one group and expects the other group's flag to stay false, so a
    // mix-up of the two equal captions would show.
    for (const auto& c : cases) {
        const CalcSession session;
        TaskConditions conditions = Conditions();
        conditions.task = 2;
        ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(conditions)));
        const auto run = session.Run(false, std::string("[Рассчитать] ") + c.answer + " " +
                                                kConsumerPath + "\n[OK]\n[Закрыть]\n");
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        const CStringRecord system = SavedSystem(session);
        EXPECT_EQ(Entry(system, L"PovUseLeaks"), c.verification) << c.answer;
        EXPECT_EQ(Entry(system, L"NalUseLeaks"), c.adjustment) << c.answer;
    }
    // The same caption without its group matches two boxes, and the run must fail instead of
    // picking one.
    const CalcSession session;
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
    const auto run =
        session.Run(false, "[Рассчитать] \"Учет утечек из трубопроводов\"=1\n[OK]\n[Закрыть]\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Holds(run.errors, "is ambiguous")) << run.errors;
}

// The labels of the "Result <label>|<value>" lines, in the order printed.
std::vector<std::string> ResultLabels(const std::string& output) {
    std::vector<std::string> labels;
    const std::string mark = "Result ";
    // The mark ends in a blank, so the closing "Result: 2" line, with its colon, is not taken for
    // a label. For "Result A|5" the text between the mark and the bar gives "A".
    for (size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        const size_t bar = output.find('|', at);
        if (bar == std::string::npos) break;
        labels.push_back(output.substr(at + mark.size(), bar - at - mark.size()));
    }
    return labels;
}

TEST(CalcDialog, TheSelectedObjectsResultsAreListedByLabel) {
    const CalcSession session;
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
    const auto run = session.RunShowingMarks(std::string("[Рассчитать] ") + kConsumerPath +
                                             "\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ASSERT_TRUE(Holds(run.output, "Расчет выполнен успешно!")) << run.output;
    const std::vector<std::string> labels = ResultLabels(run.output);
    // One label or none would pass the order check below without proving anything.
    ASSERT_GT(labels.size(), 1u) << run.output;
    // UTF-8 bytes sort as the labels' code points do.
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end())) << run.output;
}

TEST(CalcDialog, ADesignStartThatIsNoSegmentLeavesTheFileAlone) {
    const CalcSession session;
    TaskConditions conditions = Conditions();
    conditions.task = 4;
    // Id 3 exists but is the consumer; the only segment is 2. A design calculation has to refuse
    // it before saving, which the unchanged bytes prove.
    conditions.StartID = 3;
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(conditions)));
    const std::string before = kest::testing::ReadBytes(session.File());
    const auto run = session.Run(false, "[Рассчитать]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output,
                      "Задано несуществующее в модели ID элемента подсети или он не "
                      "является участком!"))
        << run.output;
    EXPECT_EQ(kest::testing::ReadBytes(session.File()), before);
}

TEST(CalcDialog, TheRunnersErrorIsShownAndTheObjectsKeepTheirValues) {
    const CalcSession session;
    // The double reports a failure instead of results. The 3 in the line is the consumer's id, and
    // it is expected back under ID in the saved system record.
    session.Script("error 12 3 0 0\n");
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
    const auto run = session.Run(false, "[Рассчитать]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output, "Потребитель отключен по подающему")) << run.output;
    EXPECT_FALSE(Holds(run.output, "Расчет выполнен успешно!"));
    std::vector<CStringRecord> objects;
    CStringRecord system;
    ASSERT_TRUE(session.Read(objects, system));
    EXPECT_EQ(Entry(system, L"ID"), L"3");
}

TEST(CalcDialog, TheObjectInErrorIsMarkedUntilTheUserEditsIt) {
    struct Case {
        const char* how;
        const char* afterRun;
        const char* consumerMark;
    };
    // The mark must survive closing and the editing of another object; only editing the consumer
    // itself clears it. In the scripts 3013 is IDC_EDIT, the leading asterisk stands for a double
    // click, and the [OK] line after it answers the property dialog that opens.
    const Case cases[] = {
        {"closed at once", "[Закрыть]\n", "Mark Потребитель [3]: 1"},
        {"edited by its button",
         "[Закрыть] 3000=\"Источник [1]/Участок трассы [2]/Потребитель [3]\" "
         "3013=\n[OK]\n",
         "Mark Потребитель [3]: 0"},
        {"edited by a double click",
         "[Закрыть] 3000=\"*Источник [1]/Участок трассы [2]/Потребитель [3]\"\n[OK]\n",
         "Mark Потребитель [3]: 0"},
        {"another object edited", "[Закрыть] 3000=\"*Источник [1]\"\n[OK]\n",
         "Mark Потребитель [3]: 1"},
    };
    for (const Case& c : cases) {
        const CalcSession session;
        session.Script("error 12 3 0 0\n");
        ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
        const auto run = session.RunShowingMarks(std::string("[Рассчитать]\n[OK]\n") + c.afterRun);
        ASSERT_EQ(run.exitCode, 0) << c.how << run.output << run.errors;
        EXPECT_TRUE(Holds(run.output, c.consumerMark)) << c.how << run.output;
        // The source was never in error, so a mark on it would mean that marks are set too widely.
        EXPECT_TRUE(Holds(run.output, "Mark Источник [1]: 0")) << c.how << run.output;
    }
}

TEST(CalcDialog, ARunnerThatCrashesOrHangsLeavesItsFailureShown) {
    // The crash must come before the time runs out, however slow the machine: only the hang
    // waits for the limit.
    struct Case {
        const char* script;
        DWORD timeLimit;
        const char* message;
    };
    // A crashed runner has still ended, so RunRunner returns true and the first message is not one
    // of its texts. The hang runs into the one-second limit, and its message goes on with the
    // quoted runner path, hence the closing quote mark.
    const Case cases[] = {
        {"crash\n", 60, "Фатальная ошибка! Запуск расчета ZuluNetTools завершился ошибкой."},
        {"hang\n", 1, "Расчет не завершился за отведенное время:\t\""},
    };
    for (const Case& c : cases) {
        const CalcSession session;
        session.SetTimeLimit(c.timeLimit);
        session.Script(c.script);
        ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
        const auto run = session.Run(false, "[Рассчитать]\n[OK]\n[Закрыть]\n");
        ASSERT_EQ(run.exitCode, 0) << c.script << run.output << run.errors;
        EXPECT_TRUE(Holds(run.output, c.message)) << run.output;
        EXPECT_FALSE(Holds(run.output, "Расчет выполнен успешно!"));
    }
}

TEST(CalcDialog, ANumberOutOfRangeKeepsTheDialogOpen) {
    const CalcSession session;
    ASSERT_TRUE(session.Write(SmallNetwork(), SystemOf(Conditions())));
    const std::string before = kest::testing::ReadBytes(session.File());
    // 3014 is IDC_RO_OBR. The 20000 brings up a message, answered by [OK], and the third line can
    // only be used if the dialog is still open. It puts in 1 and leaves by the report button,
    // which gives 1 and, as the unchanged bytes show, does not save the new value.
    const auto run = session.Run(false, "[Рассчитать] 3014=20000\n[OK]\n[3006] 3014=1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output, "Result: 1")) << run.output;
    EXPECT_EQ(kest::testing::ReadBytes(session.File()), before);
}

}  // namespace

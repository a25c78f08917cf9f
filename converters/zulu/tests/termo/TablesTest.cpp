/*
 * Checks the tables of the heat object kinds in two ways: by the sizes of their lists, and by the
 * alphabets mixed in their texts. The first test walks HeatKinds() by index against counts written
 * here. The second runs a Python script over the test data and compares its output lines with
 * kLatinInCyrillic, so it needs /usr/bin/python3 on the machine. The tests share no state and can
 * run in either order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "converters/zulu/tests/termo/HeatKinds.h"
#include "platform/testing/RunProgram.h"

namespace {

using namespace termo_tests;

struct Counts {
    const char* kind;
    std::size_t record;  // with "ObjType"
    std::size_t grid;
    std::size_t writes;
    std::size_t reads;
};

TEST(HeatTables, HoldTheirKindsCounts) {
    // The rows stand in the order of HeatKinds(), because the loop pairs the two by index; a kind
    // added or moved there needs the same change here.
    const Counts counts[] = {{"source", 32, 21, 20, 9},
                             {"pump-plant", 24, 7, 8, 14},
                             {"consumer", 62, 44, 45, 11},
                             {"route-segment", 48, 29, 31, 14},
                             {"node", 13, 4, 3, 8}};
    // An ASSERT, not an EXPECT: with unequal sizes the loop would index past the end of
    // HeatKinds() or leave kinds unchecked.
    ASSERT_EQ(HeatKinds().size(), std::size(counts));
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        const KindTable& table = HeatKinds()[i].Table();
        EXPECT_EQ(HeatKinds()[i].name, counts[i].kind);
        // The expected number counts "ObjType", which table.record does not list: for "source" the
        // table has 31 entries, and 31 + 1 gives 32.
        EXPECT_EQ(table.record.size() + 1, counts[i].record) << counts[i].kind;
        EXPECT_EQ(table.grid.size(), counts[i].grid) << counts[i].kind;
        EXPECT_EQ(table.writes.size(), counts[i].writes) << counts[i].kind;
        EXPECT_EQ(table.reads.size(), counts[i].reads) << counts[i].kind;
    }
}

// Each shown text that holds a Latin letter, its Latin runs in braces; all other letters of
// these texts, and every letter of the other texts, are Cyrillic.
const std::vector<std::string> kLatinInCyrillic = {
    "{KTM}204",
    "Внут{p}енний диамет{p} подающего т{p}убоп{p}овода, м",
    "Высота здания пот{p}ебителя, м",
    "Количество паралл. групп ТО ГВС {II} ступень",
    "Количество паралл. групп ТО ГВС {I} ступень",
    "Количество секций ТО ГВС {II} ступень",
    "Количество секций ТО ГВС {I} ступень",
    "Напо{p} в об{p}атном т{p}убоп{p}оводе, м",
    "Напо{p} в об{p}атном т{p}убопроводе, м",
    "Напо{p} на входе в насосную в об{p}. т{p}убоп{p}-де, м",
    "Напо{p} на входе в насосную в под. т{p}убоп{p}-де, м",
    "Напо{p} на выходе из насосной в под. т{p}убоп{p}-де, м",
    "Напо{p} на выходе из насосную в об{p}. т{p}убоп{p}-де, м",
    "Напо{p} насоса на об{p}. т{p}убоп{p}-де, м",
    "Потери напора в одной секции {II} ступени, м",
    "Потери напора в одной секции {I} ступени, м",
    "Располагаемый напо{p} на вводе пот{p}ебителя, м",
    "Располагаемый напо{p}, м",
    "Расчетная темп. внутреннего воздуха для СВ,°{C}",
    "Расчетная темп. внутреннего воздуха для СО,°{C}",
    "Расчетная темп. воды на входе в СО,°{C}",
    "Расчетная темп. воды на выходе из СО,°{C}",
    "Расчетная темп. наружного воздуха для СВ,°{C}",
    "Расчетная темп. сет. воды на входе в потреб.,°{C}",
    "Расчетная темп.сет.воды на выходе из ТО, °{C}",
    "Расчетная темп.сет.воды на выходе из потреб.,°{C}",
    "Расчетный {p}асполаг. напо{p} на выходе из источника, м",
    "Расчетный напо{p} в об{p}атн. т{p}-де на источнике, м",
    "Среднегодовая температура воздуха в подвалах,°{C}",
    "Среднегодовая температура грунта, °{C}",
    "Текущая температура воздуха в подвалах,°{C}",
    "Текущая температура грунта,°{C}",
    "Текущий {p}асполаг. напо{p} на выходе из источника, м",
    "Текущий напо{p} в об{p}атн. т{p}-де на источнике, м",
    "Температура в конце участка обр.тр-да,°{C}",
    "Температура в конце участка под.тр-да,°{C}",
    "Температура в начале участка обр.тр-да,°{C}",
    "Температура в начале участка под.тр-да,°{C}",
    "Температура воды в обратном трубопроводе,°{C}",
    "Температура воды в подающем трубопроводе,°{C}",
    "Температура воды на ГВС,°{C}",
    "Температура на выходе из источника,°{C}",
    "Температура сетевой воды в обр. тр-де, °{C}",
    "Температура сетевой воды в под. тр-де, °{C}",
    "Температура холодной воды,°{C}",
};

// Latin p and C look the same as their Cyrillic counterparts, so a swapped letter cannot be seen
// in the texts themselves; the braces in the expected lines make it visible.
TEST(HeatTables, LatinLettersStandOnlyWhereTheTextsHaveThem) {
    const std::string folder = std::string(KEST_TEST_DATA);
    const auto audit = kest::testing::RunProgram(
        {"/usr/bin/python3", folder + "/../termo/script_audit.py", folder + "/termo"});
    // Stops here when the script fails, showing its error output instead of a long difference
    // between lists.
    ASSERT_EQ(audit.exitCode, 0) << audit.errors;
    std::vector<std::string> found;
    std::istringstream lines(audit.output);
    for (std::string line; std::getline(lines, line);) found.push_back(line);
    // Compares whole vectors, so order and repeats count too: the expected list must follow the
    // order in which the script prints.
    EXPECT_EQ(found, kLatinInCyrillic);
}

}  // namespace

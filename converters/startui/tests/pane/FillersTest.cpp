/*
 * Checks the path of a value from a START object into the rows of the property grid and back. Show
 * fills the group for a kind and returns its filler, TypeInto edits a row as a user would, and
 * Apply writes the rows into an object. Between those steps the tests look at the pane's modified
 * state, the captions and the message boxes. The object and the filler are local to each test,
 * while the grid and pane come from the fixture, which empties the interaction service around each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controls/ValueProperties.h"
#include "converters/start/DescrData.h"
#include "converters/start/TemperatureHistory.h"
#include "converters/start/Title.h"
#include "converters/startui/pane/GridFillerFactory.h"
#include "converters/startui/tests/pane/GridHost.h"

namespace {

using startuitest::GridHostTest;

// The range runs past both ends: -2, -1 and 36 to 40 must give null, as must 7 inside it, which
// leaves 35 kinds with a filler.
TEST(GridFillerFactory, EveryKindButTheMiterJointHasAFiller) {
    for (int kind = -2; kind <= 40; ++kind)
        EXPECT_EQ(start::CreateGridFiller(kind) != nullptr, kind >= 0 && kind <= 35 && kind != 7)
            << kind;
}

class FillerTest : public GridHostTest {};

// A null filler does not mean an empty grid: the group is still added, without rows, and the pane
// counts as unmodified.
TEST_F(FillerTest, AKindWithoutFillerShowsAnEmptyGroup) {
    start::CDescrData data;
    EXPECT_EQ(Show(7, data), nullptr);
    ASSERT_NE(Group(), nullptr);
    EXPECT_STREQ(Group()->GetName(), L"Свойства");
    EXPECT_EQ(Group()->GetSubItemsCount(), 0);
    EXPECT_FALSE(m_pane.IsModified());
}

// Apply is not all or nothing. The refused mode makes it return false and leaves 1 in the title,
// but the identifier T2 has already been stored by then.
TEST_F(FillerTest, TitleRowsAndARefusedModeStopTheApply) {
    start::CTitle title;
    title.SetId(L"T1");
    title.SetMode(1);
    auto filler = Show(0, title);
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Маркировка", L"Режим"}));
    EXPECT_STREQ(Row(L"Маркировка")->GetDescription(), L"Уникальни идентификатор таблицы");
    TypeInto(Row(L"Маркировка"), L"T2");
    TypeInto(Row(L"Режим"), L"2");
    EXPECT_TRUE(m_pane.IsModified());
    EXPECT_FALSE(filler->Apply(&title));
    EXPECT_EQ(title.GetId(), L"T2");
    EXPECT_EQ(title.GetMode(), 1);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Ошибка");
    EXPECT_EQ(boxes[0].text, L"");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

// Applying untouched rows succeeds without defining a single key, so a value that was never set
// stays distinct from one the user entered.
TEST_F(FillerTest, UntouchedRowsDefineNoKey) {
    start::CDescrData data;
    auto filler = Show(1, data);
    ASSERT_NE(filler, nullptr);
    EXPECT_FALSE(m_pane.IsModified());
    EXPECT_TRUE(filler->Apply(&data));
    std::vector<const start::CStartTag*> keys;
    data.GetItems(keys);
    for (const start::CStartTag* key : keys) EXPECT_FALSE(key->IsDefined()) << key->GetPropName();
    EXPECT_TRUE(Boxes().empty());
}

// The modified state is a comparison with the value first shown, not a flag that stays up: 20 to
// 35 sets it, and 35 back to 20 clears it.
TEST_F(FillerTest, TypingTheFirstValueBackIsNoChange) {
    start::CDescrData data;
    data.SetTSet(20.0);
    auto filler = Show(1, data);
    TypeInto(Row(L"Температура монтажа"), L"35");
    EXPECT_TRUE(m_pane.IsModified());
    TypeInto(Row(L"Температура монтажа"), L"20");
    EXPECT_FALSE(m_pane.IsModified());
}

// What is stored is a code, not the place in the list: "СА 03-003-07(режим ПДН)" stands at index 7
// but stores 8.
TEST_F(FillerTest, GeneralDataChoicesStoreTheirCodes) {
    struct Case {
        const wchar_t* row;
        const wchar_t* text;
        // A pointer to the getter lets one loop check a different field in each case.
        int (start::CDescrData::*getter)() const;
        int stored;
    };
    const Case cases[] = {
        {L"Расчет стартовых компенсаторов", L"Нет", &start::CDescrData::GetCalcStartComp, 0},
        {L"Нормативный документ для расчета", L"СА 03-003-07(режим ПДН)",
         &start::CDescrData::GetNormaDoc, 8},
        {L"Нормативный документ для расчета", L"СТО 10.001-2009(режим ПДН)",
         &start::CDescrData::GetNormaDoc, 10},
        {L"Среда испытаний", L"не проводить", &start::CDescrData::GetEnvir, 2},
        {L"Нормаль для подбора пружин", L"LISEGA", &start::CDescrData::GetNormaSpring, 4},
        {L"Состояние трубопровода при подборе пружин", L"холодное",
         &start::CDescrData::GetCondSelSpring, 1},
    };
    for (const Case& c : cases) {
        start::CDescrData data;
        // Starts at 1 so that choosing "Нет", which stores 0, is a real change and not the value
        // already there.
        data.SetCalcStartComp(1);
        auto filler = Show(1, data);
        TypeInto(Row(c.row), c.text);
        EXPECT_TRUE(filler->Apply(&data)) << c.text;
        EXPECT_EQ((data.*c.getter)(), c.stored) << c.text;
        filler.reset();
    }
}

// With code 7 left out, later norms stand one place before their code: index 7 is code 8, and the
// 9 set here shows as the ПДКОН variant. List-only rows refuse free text, while the object number
// accepts it.
TEST_F(FillerTest, TheNormListSkipsCodeSevenAndChoicesAreListOnly) {
    start::CDescrData data;
    data.SetNormaDoc(9);
    auto filler = Show(1, data);
    CMFCPropertyGridProperty* norm = Row(L"Нормативный документ для расчета");
    EXPECT_EQ(norm->GetOptionCount(), 12);
    EXPECT_STREQ(norm->GetOption(7), L"СА 03-003-07(режим ПДН)");
    EXPECT_EQ(static_cast<kest::controls::CStringProperty*>(norm)->GetString(),
              CString(L"СА 03-003-07(режим ПДКОН)"));
    EXPECT_FALSE(norm->IsAllowEdit());
    EXPECT_FALSE(Row(L"Дата")->IsAllowEdit());
    EXPECT_TRUE(Row(L"Номер объекта")->IsAllowEdit());
}

// Unlike a refused mode, an out-of-range service life does not fail Apply: 60 is passed over, true
// is returned and 25 stays.
TEST_F(FillerTest, AServiceLifeOutsideItsRangeIsIgnored) {
    start::CDescrData data;
    data.SetTimeWork(25.0);
    auto filler = Show(1, data);
    TypeInto(Row(L"Расчетный срок службы"), L"60");
    EXPECT_TRUE(filler->Apply(&data));
    EXPECT_EQ(data.GetTimeWork(), 25.0);
    // The same filler is applied a second time, and a decimal comma is accepted: "40,5" is stored
    // as 40.5.
    TypeInto(Row(L"Расчетный срок службы"), L"40,5");
    EXPECT_TRUE(filler->Apply(&data));
    EXPECT_EQ(data.GetTimeWork(), 40.5);
}

// History(3) gives coefficients 0.25, 0.5 and 0.75, frequencies 100, 200 and 300, and periods 1, 2
// and 3; History(0) leaves only the greatest temperature, 130. Cycle numbers are not set here,
// though the test below reads them as 1, 2 and 3.
start::CTHistorySect History(int cycles) {
    start::CTHistorySect history;
    history.Init();
    history.SetTMax(130.0);
    for (int i = 1; i <= cycles; ++i) {
        start::CTCycle cycle;
        cycle.Init();
        cycle.SetTemp(0.25 * i);
        cycle.SetFrequency(100 * i);
        cycle.SetPeriod(i);
        history.Append(cycle);
    }
    return history;
}

TEST_F(FillerTest, EveryCycleHasItsGroupAndAnEditReachesOnlyItsCycle) {
    start::CTHistorySect history = History(3);
    auto filler = Show(2, history);
    ASSERT_EQ(Captions(), (std::vector<std::wstring>{L"Наибольшая температура", L"История",
                                                     L"История", L"История"}));
    // Index 0 is the temperature row, so cycle n has its group at index n.
    CMFCPropertyGridProperty* second = Group()->GetSubItem(2);
    EXPECT_EQ(Captions(second),
              (std::vector<std::wstring>{L"№ цикла", L"Температурный коэффициент",
                                         L"Частота цикла за период", L"Период цикла"}));
    EXPECT_FALSE(m_pane.IsModified());
    // The group has to be passed: the caption repeats in each cycle, and Row looks only at the
    // direct children of its parent.
    TypeInto(Row(L"Частота цикла за период", second), L"777");
    EXPECT_TRUE(m_pane.IsModified());
    EXPECT_TRUE(filler->Apply(&history));
    std::vector<int> frequencies, numbers;
    for (const start::CTCycle& cycle : history.GetList()) {
        frequencies.push_back(cycle.GetFrequency());
        numbers.push_back(cycle.GetNumber());
    }
    // The neighbours keep 100 and 300, which shows that the edit was not spread over rows with the
    // same caption.
    EXPECT_EQ(frequencies, (std::vector<int>{100, 777, 300}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(history.GetTMax(), 130.0);
}

TEST_F(FillerTest, AHistoryWithoutCyclesShowsOnlyTheGreatestTemperature) {
    start::CTHistorySect history = History(0);
    auto filler = Show(2, history);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Наибольшая температура"}));
    TypeInto(Row(L"Наибольшая температура"), L"95");
    EXPECT_TRUE(filler->Apply(&history));
    EXPECT_EQ(history.GetTMax(), 95.0);
    EXPECT_TRUE(history.GetList().empty());
}

// The fixture makes the grid 400 wide, so a quarter is 100: a column of 80 is raised to 100, while
// 150 and the exact limit of 100 stay.
TEST_F(FillerTest, TheNameColumnTakesAQuarterOfTheControlAtLeast) {
    const struct {
        int column;
        int drawn;
    } cases[] = {{80, 100}, {150, 150}, {100, 100}};
    for (const auto& c : cases) {
        m_grid.SetNameColumnWidth(c.column);
        // The minimum is checked after a drawing pass, so the list is drawn before the width is
        // read.
        CDC dc;
        m_grid.OnDrawList(&dc);
        EXPECT_EQ(m_grid.NameColumnWidth(), c.drawn) << c.column;
    }
}

}  // namespace

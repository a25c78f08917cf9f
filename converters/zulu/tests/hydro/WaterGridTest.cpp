/*
 * Checks how water network objects show themselves as groups of rows in an MFC property grid and
 * take edited values back from it. An object adds its group through Data2Grid, a test may type
 * into the rows' editors, and Grid2Data reads the group back; Data2Info gives the text record that
 * many results are compared with. Groups pile up in the fixture's one grid during a test, so most
 * reads name the last index. Row numbers in the tests count from zero in the order of the rows
 * that WaterKinds() lists. Tests that loop over the kinds take their expected captions, rows and
 * field values from that table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/NetworkFields.h"
#include "converters/zulu/hydro/ZuluCounterRes.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluHydrantWell.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluLocalResist.h"
#include "converters/zulu/hydro/ZuluLockinArm.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluPumpPlant.h"
#include "converters/zulu/hydro/ZuluRegulator.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/tests/hydro/WaterKindCases.h"
#include "converters/zulu/tests/resource.h"
#include "platform/testing/ZuluNetRegistration.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

using namespace zuluRunner::hydro;
using kest::testing::water::DistinctRecord;
using kest::testing::water::KindCase;
using kest::testing::water::RowType;
using kest::testing::water::WaterKind;
using kest::testing::water::WaterKinds;

// Gives each test its own frame and an empty grid. Nothing clears the grid within a test, so a
// group shown earlier keeps its index and the newest is at LastIndex().
class WaterGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame has to have its window before the grid is created, since it is passed as the
        // grid's parent. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(m_frame.Create(IDD_ROWS_FRAME));
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        ASSERT_TRUE(m_grid->Create(WS_VISIBLE, CRect(0, 0, 280, 180), &m_frame, 7001));
    }
    void TearDown() override {
        // The grid goes before the frame because it is a child window: destroying the frame first
        // would take the grid's window with it and leave this call no handle to work on.
        m_grid->DestroyWindow();
        m_grid.reset();
        m_frame.DestroyWindow();
    }
    // Shows the object and gives its group.
    CMFCPropertyGridProperty* Show(const zuluRunner::CZuluObject& object) {
        // The start value is no valid index, so the check below passes only if Data2Grid writes
        // the position of the group it added. With two groups already in the grid, the third must
        // come back as 2.
        int index = -5;
        // EXPECT is used here because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a pointer. The returned group belongs to the grid and
        // lives as long as it stays there.
        EXPECT_TRUE(object.Data2Grid(m_grid.get(), index));
        EXPECT_EQ(index, m_grid->GetPropertyCount() - 1);
        return m_grid->GetProperty(index);
    }
    // Gives -1 for an empty grid, so it names a group only after something was shown.
    int LastIndex() const { return m_grid->GetPropertyCount() - 1; }
    // Types the text into the row's editor and takes it, as a user does.
    void Edit(CMFCPropertyGridProperty* row, const wchar_t* text) {
        // The editor window exists only while the row is being edited, so the order is fixed:
        // open, type, then close. A failed ASSERT leaves this helper alone; the calling test goes
        // on to its next line.
        ASSERT_TRUE(m_grid->EditItem(row));
        ASSERT_NE(row->GetInPlaceWnd(), nullptr);
        row->GetInPlaceWnd()->SetWindowText(text);
        // TRUE asks the grid to take the typed text into the row's value. The object itself is
        // unchanged until the test calls Grid2Data.
        ASSERT_TRUE(m_grid->EndEditItem(TRUE));
    }
    // Turns an object into its text record, so two states can be compared whole, including fields
    // for which a test uses no accessor.
    static CStringRecord Written(const zuluRunner::CZuluObject& object) {
        CStringRecord record;
        object.Data2Info(record);
        return record;
    }

    // Declared before the grid, so it is destroyed after it when the fixture goes away.
    CDialog m_frame;
    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
};

// `description` is the mode row's; an integer row's is its label, every other row's empty.
void ExpectRow(CMFCPropertyGridProperty* row, const kest::testing::water::RowCase& expected,
               const std::wstring& description) {
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::wstring(row->GetName()), expected.label);
    EXPECT_FALSE(row->IsGroup());
    EXPECT_TRUE(row->IsEnabled());
    EXPECT_TRUE(row->IsAllowEdit());
    if (expected.type == RowType::Integer) {
        // typeid asks for exactly this class; a class derived from it would fail. Integer rows
        // leave the function here because their description follows another rule, and their data
        // and value type are not checked.
        EXPECT_TRUE(typeid(*row) == typeid(zuluRunner::CIntegerProperty));
        EXPECT_EQ(std::wstring(row->GetDescription()), expected.label);
        return;
    }
    EXPECT_EQ(std::wstring(row->GetDescription()), description);
    const bool choices = expected.type == RowType::Choice || expected.type == RowType::List;
    if (choices) {
        // dynamic_cast also accepts a class derived from the enum row, unlike the exact typeid
        // checks used for the other rows.
        EXPECT_NE(dynamic_cast<zuluRunner::CMFCPropertyGridEnumProperty*>(row), nullptr);
        std::vector<std::wstring> options;
        // The options are compared as a whole vector, so order, number and spelling all count. The
        // order matters because a pick is turned into a mode or position by its place in the list.
        for (int i = 0; i < row->GetOptionCount(); ++i) options.emplace_back(row->GetOption(i));
        EXPECT_EQ(options, expected.options);
        return;
    }
    if (expected.type == RowType::Real)
        EXPECT_TRUE(typeid(*row) == typeid(zuluRunner::CRealProperty));
    else
        EXPECT_TRUE(typeid(*row) == typeid(CMFCPropertyGridProperty));
    // Plain rows carry no data of their own. Choice and list rows returned above, as theirs holds
    // a mode or a list position.
    EXPECT_EQ(row->GetData(), 0u);
    // Of the types that get this far, a Long row falls to VT_I4, so a segment's begin and end must
    // be held as 32-bit integers rather than as text or doubles.
    const VARTYPE type = expected.type == RowType::Real   ? VT_R8
                         : expected.type == RowType::Text ? VT_BSTR
                                                          : VT_I4;
    EXPECT_EQ(row->GetValue().vt, type);
}

TEST_F(WaterGridTest, EachKindShowsOneGroupOfItsRows) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        // Two identifiers per kind, one negative, show that the caption prints the number with its
        // sign: a node gives "Узел[7]" and then "Узел[-1]".
        for (long id : {7L, -1L}) {
            const auto object = kind.make(id);
            CMFCPropertyGridProperty* group = Show(*object);
            ASSERT_NE(group, nullptr);
            EXPECT_TRUE(group->IsGroup());
            EXPECT_FALSE(group->IsValueList());
            // The group carries the object type as its data. The short group built by hand in a
            // later test relies on the same convention.
            EXPECT_EQ(group->GetData(), static_cast<DWORD_PTR>(kind.objType));
            EXPECT_EQ(std::wstring(group->GetName()),
                      kind.caption + L"[" + std::to_wstring(id) + L"]");
            // Fatal, because the loop below would otherwise ask for rows the group does not have.
            ASSERT_EQ(group->GetSubItemsCount(), static_cast<int>(kind.rows.size()));
            for (std::size_t at = 0; at < kind.rows.size(); ++at) {
                SCOPED_TRACE(at);
                // Row 0 is the mode in each kind, so it alone gets the kind's own description.
                // ExpectRow ignores the empty one for integer rows and compares them with their
                // label.
                ExpectRow(group->GetSubItem(static_cast<int>(at)), kind.rows[at],
                          at == 0 ? kind.modeDescription : L"");
            }
        }
    }
    // Each call of Show must have added exactly one top-level group: 13 kinds with two identifiers
    // each make 26.
    EXPECT_EQ(m_grid->GetPropertyCount(), 2 * static_cast<int>(WaterKinds().size()));
}

// Read back untouched, a group gives every field as it was: a mode or a demand way with no
// choice, and a material or category that is no text of its list, included.
TEST_F(WaterGridTest, AnUntouchedGroupReadsBackEveryField) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        // The two seeds give the same fields different values, so a constant or a leftover from
        // the first pass cannot match both records.
        for (int seed : {1, 2}) {
            const auto object = kind.make(3);
            // DistinctRecord fills integers from 101 upwards for seed 1 and from 201 for seed 2,
            // so modes and demand ways lie outside the choices, and texts such as the material
            // match no list entry.
            ASSERT_TRUE(object->Info2Data(DistinctRecord(kind, seed)));
            // The comparison is with what the object writes after loading, not with the input
            // record, so this test depends on the grid alone and not on how Info2Data treats its
            // text.
            const CStringRecord held = Written(*object);
            Show(*object);
            const auto other = kind.make(3);
            // A fresh object must accept the group too. The values are compared on the object that
            // held them, since a material outside the list shows as empty text in its row.
            ASSERT_TRUE(other->Grid2Data(m_grid.get(), LastIndex()));
            ASSERT_TRUE(object->Grid2Data(m_grid.get(), LastIndex()));
            EXPECT_EQ(Written(*object), held);
        }
    }
}

TEST_F(WaterGridTest, GroupsOfOtherKindsMissingOrCutShortAreRefused) {
    for (const KindCase& kind : WaterKinds()) {
        const auto object = kind.make(3);
        ASSERT_TRUE(object->Info2Data(DistinctRecord(kind, 1)));
        const CStringRecord held = Written(*object);
        // An arbitrary value that must survive: without a grid, Data2Grid refuses and leaves the
        // caller's index alone.
        int index = 99;
        EXPECT_FALSE(object->Data2Grid(nullptr, index));
        EXPECT_EQ(index, 99);
        EXPECT_FALSE(object->Grid2Data(nullptr, 0));
        for (const KindCase& other : WaterKinds()) {
            // Compared by object type, because that is what the group's data holds and what tells
            // the kinds apart.
            if (other.objType == kind.objType) continue;
            SCOPED_TRACE(kind.name + " on the group of " + other.name);
            Show(*other.make(4));
            EXPECT_FALSE(object->Grid2Data(m_grid.get(), LastIndex()));
        }
        // The count is the first index past the end and -1 the last before the start, so both
        // edges of the valid range are covered.
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), m_grid->GetPropertyCount()));
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), -1));
        // The group has the right object type but one row too few, so its type alone cannot be the
        // ground for refusing it. A node has 9 rows and gets 8 here; the auxiliary segment has one
        // and gets none.
        auto shortGroup = std::make_unique<CMFCPropertyGridProperty>(
            CString(L"Урезанная"), static_cast<DWORD_PTR>(kind.objType), FALSE);
        // Written as at + 1 < size rather than at < size - 1, because the size is unsigned and
        // zero minus one would wrap around. Each added row passes to the group.
        for (std::size_t at = 0; at + 1 < kind.rows.size(); ++at)
            shortGroup->AddSubItem(new CMFCPropertyGridProperty(L"x", COleVariant(1.0)));
        // release() hands the group over to the grid, which deletes its properties itself; keeping
        // the unique_ptr would delete it twice.
        const int shortIndex = m_grid->AddProperty(shortGroup.release());
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), shortIndex));
        // Compared once after all the refusals, so none of them may have changed a field on the
        // way.
        EXPECT_EQ(Written(*object), held);
    }
}

// The data of a list row is the position of the text in the list. A text that is not there gets
// the length of the list, one past the last entry: 5 for the five materials, 4 for the four
// categories.
TEST_F(WaterGridTest, MaterialAndCategoryShowTheirPositionInTheirList) {
    const struct {
        const wchar_t* tubes;
        long position;
        const wchar_t* shown;
    } materials[] = {
        {L"Сталь", 0, L"Сталь"}, {L"Чугун", 1, L"Чугун"}, {L"Железобетон", 4, L"Железобетон"},
        {L"чугун", 5, L""},      {L"", 5, L""},           {L"Медь", 5, L""},
        {L"Чугун ", 5, L""}};
    // Matching is exact: "чугун" with a small letter and "Чугун " with a trailing space both give
    // 5 and show nothing, while "Чугун" gives 1.
    for (const auto& row : materials) {
        SCOPED_TRACE(testing::Message() << CString(row.tubes));
        CZuluPipeSegment segment(2);
        segment.SetTubes(row.tubes);
        // Row 16 is the material: the mode is row 0 and fifteen others come between.
        CMFCPropertyGridProperty* material = Show(segment)->GetSubItem(16);
        EXPECT_EQ(material->GetData(), static_cast<DWORD_PTR>(row.position));
        EXPECT_EQ(material->FormatProperty(), CString(row.shown));
    }
    const struct {
        const wchar_t* use;
        long position;
    } categories[] = {{L"Жилой дом", 0}, {L"Гостиница", 3}, {L"Школа", 4}, {L"", 4}};
    for (const auto& row : categories) {
        SCOPED_TRACE(testing::Message() << CString(row.use));
        CZuluCustomer consumer(2);
        consumer.SetUse_type(row.use);
        // Row 7 is the category. "Гостиница", the last of four, gives 3; "Школа" and the empty
        // text both give 4.
        EXPECT_EQ(Show(consumer)->GetSubItem(7)->GetData(), static_cast<DWORD_PTR>(row.position));
    }
}

TEST_F(WaterGridTest, APickedChoiceReplacesTheField) {
    CZuluPipeSegment segment(2);
    // Starts from a material outside the list, so the pick has to replace a text that the row
    // could not show.
    segment.SetTubes(L"Медь");
    CMFCPropertyGridProperty* group = Show(segment);
    Edit(group->GetSubItem(16), L"Пластмасса");
    Edit(group->GetSubItem(0), L"Отключен");
    // The grid is given a point as the decimal sign, while the text records in these tests use a
    // comma.
    Edit(group->GetSubItem(4), L"25.5");
    Edit(group->GetSubItem(1), L"-3");
    // The comma and the digits are part of the text and must come back in one piece.
    Edit(group->GetSubItem(3), L"Скважина 1, 2");
    ASSERT_TRUE(segment.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(segment.GetTubes(), CString(L"Пластмасса"));
    // Modes count from 1 in the order of the options, so "Отключен", the second of the two, is
    // stored as 2. Materials count from 0, which is why "Пластмасса" gives 3 below.
    EXPECT_EQ(segment.GetMode(), 2);
    EXPECT_EQ(segment.GetL(), 25.5);
    EXPECT_EQ(segment.GetBegin_uch(), -3);
    EXPECT_EQ(Written(segment).at(L"Sist"), CString(L"Скважина 1, 2"));
    EXPECT_EQ(Show(segment)->GetSubItem(16)->GetData(), 3u);

    CZuluCustomer consumer(3);
    consumer.SetUse_type(L"Школа");
    group = Show(consumer);
    Edit(group->GetSubItem(7), L"Общежитие");
    // Choice texts must be spelled here exactly as the kind's options spell them, or they name no
    // option.
    Edit(group->GetSubItem(6), L"ограниченый отбор");
    Edit(group->GetSubItem(2), L"ул. Мира, 1");
    ASSERT_TRUE(consumer.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(consumer.GetUse_type(), CString(L"Общежитие"));
    EXPECT_EQ(consumer.GetCType(), CZuluCustomer::LimitedDrawOff);
    EXPECT_EQ(Written(consumer).at(L"Adres"), CString(L"ул. Мира, 1"));

    // One pick for each kind except the pipe segment, whose mode was picked above. The numbers
    // follow the option order from 1: "Колонка включена" is the fourth choice of the hydrant well
    // and gives 4. Reordering the options of a kind changes the expected mode.
    const struct {
        long objType;
        const wchar_t* picked;
        LONG mode;
    } modes[] = {{15, L"Резерв", 1},          {6, L"Разветвление", 2},
                 {7, L"Колонка включена", 4}, {5, L"Отключен", 2},
                 {1, L"Отключен", 2},         {2, L"Отключен", 2},
                 {3, L"Отключен", 2},         {4, L"Отключен", 2},
                 {9, L"Закрыто", 2},          {11, L"Регулятор расхода", 2},
                 {12, L"Сопротивление", 1},   {13, L"Открыт", 1}};
    for (const auto& row : modes) {
        SCOPED_TRACE(WaterKind(row.objType).name);
        const auto object = WaterKind(row.objType).make(4);
        Edit(Show(*object)->GetSubItem(0), row.picked);
        ASSERT_TRUE(object->Grid2Data(m_grid.get(), LastIndex()));
        // The mode is read from the record, because the object is held through its base class and
        // the record is a way to reach it for any kind.
        EXPECT_EQ(Written(*object).at(L"Mode"), CString(std::to_wstring(row.mode).c_str()));
    }
}

TEST_F(WaterGridTest, ChoicesShowTheirTextAndValuesWithoutOneShowNothing) {
    CZuluCustomer consumer(1);
    consumer.SetCType(CZuluCustomer::LimitedDrawOff);
    EXPECT_EQ(Show(consumer)->GetSubItem(6)->FormatProperty(), CString(L"ограниченый отбор"));
    consumer.SetCType(static_cast<CZuluCustomer::CustomerType>(9));
    // Loads mode 7 and demand way 9, neither of which has a text among the choices.
    ASSERT_TRUE(consumer.Info2Data({{L"ObjType", L"5"},
                                    {L"Name", L"n"},
                                    {L"Mode", L"7"},
                                    {L"Adres", L"a"},
                                    {L"H_geo", L"1"},
                                    {L"Gr", L"1"},
                                    {L"Hmin", L"1"},
                                    {L"CType", L"9"},
                                    {L"Use_type", L"Жилой дом"},
                                    {L"G", L"1"},
                                    {L"H", L"1"},
                                    {L"P", L"1"},
                                    {L"Time", L"1"},
                                    {L"Dist", L"1"},
                                    {L"Sist", L""},
                                    {L"D", L"1"},
                                    {L"Hw", L"1"}}));
    CMFCPropertyGridProperty* group = Show(consumer);
    // An unknown value shows as empty text, yet the mode row still carries the raw number, 7, as
    // its data. That lets the read below give back both numbers instead of replacing them with a
    // listed choice.
    EXPECT_EQ(group->GetSubItem(6)->FormatProperty(), CString());
    EXPECT_EQ(group->GetSubItem(0)->FormatProperty(), CString());
    EXPECT_EQ(group->GetSubItem(0)->GetData(), 7u);
    ASSERT_TRUE(consumer.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(static_cast<int>(consumer.GetCType()), 9);
    EXPECT_EQ(consumer.GetMode(), 7);

    // A newly made hydrant well and auxiliary segment both show the second option of their mode,
    // not the first.
    CZuluHydrantWell well(2);
    EXPECT_EQ(Show(well)->GetSubItem(0)->FormatProperty(), CString(L"Гидрант включен"));
    CZuluSupportSeg segment(2);
    EXPECT_EQ(Show(segment)->GetSubItem(0)->FormatProperty(),
              CString(L"Указатель узла измерения регулятора"));
}

TEST_F(WaterGridTest, TheIndexNamesTheGroupAndStaysAsGiven) {
    CZuluHydroNode first(1);
    CZuluHydroNode second(2);
    first.SetHgeo(1.0);
    second.SetHgeo(2.0);
    // Both variables start at -1, so the 0 and 1 checked below must come from Data2Grid.
    int firstIndex = -1;
    int secondIndex = -1;
    ASSERT_TRUE(first.Data2Grid(m_grid.get(), firstIndex));
    ASSERT_TRUE(second.Data2Grid(m_grid.get(), secondIndex));
    EXPECT_EQ(firstIndex, 0);
    EXPECT_EQ(secondIndex, 1);
    CZuluHydroNode reader(3);
    // Passing the index through a const reference makes the compiler check that Grid2Data does not
    // need a variable it may change.
    const int& index = secondIndex;
    ASSERT_TRUE(reader.Grid2Data(m_grid.get(), index));
    // 2.0 is the height in the second group; the first would give 1.0. The reader takes the fields
    // only and keeps its own identifier 3, although the caption of that group says 2.
    EXPECT_EQ(reader.GetHgeo(), 2.0);
    EXPECT_EQ(secondIndex, 1);
    EXPECT_EQ(reader.GetId(), 3);
}

TEST_F(WaterGridTest, TheValveShowsItsMarkAsThePositionOfItsFirstEqualText) {
    using Valve = CZuluLockinArm;
    // Pins the table the cases below index into. It runs from 0 to 17, with an empty text as entry
    // 17, so 18 is the position that means no entry.
    ASSERT_EQ(Valve::marksSize, 18);
    EXPECT_EQ(Valve::marks[2], CString(L"Клапан с двусторонним уплотнением "));
    // These two entries have equal texts, so a search by text stops at 4 and can never give 8.
    EXPECT_EQ(Valve::marks[4], Valve::marks[8]);
    EXPECT_EQ(Valve::marks[14], CString(L"Задвижка \u0022Москва\u00221"));
    EXPECT_EQ(Valve::marks[16], CString(L"Valve_1"));
    EXPECT_EQ(Valve::marks[17], CString());
    const struct {
        CString mark;
        DWORD_PTR position;
        const wchar_t* shown;
    } cases[] = {{Valve::marks[0], 0, Valve::marks[0]},
                 {Valve::marks[8], 4, Valve::marks[4]},
                 {L"Задвижка \"Москва\"", 11, L"Задвижка \"Москва\""},
                 {Valve::marks[16], 16, L"Valve_1"},
                 {L"", 17, L""},
                 {L"Клапан с двусторонним уплотнением", 18, L""},
                 {L"valve_1", 18, L""},
                 {L"Задвижка «Москва»", 18, L""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.mark);
        Valve valve(2);
        valve.SetMark(row.mark);
        CMFCPropertyGridProperty* mark = Show(valve)->GetSubItem(3);
        EXPECT_EQ(mark->GetData(), row.position);
        EXPECT_EQ(mark->FormatProperty(), CString(row.shown));
        // Read back untouched, every mark stays: one of no entry as well.
        ASSERT_TRUE(valve.Grid2Data(m_grid.get(), LastIndex()));
        EXPECT_EQ(valve.GetMark(), row.mark);
    }
}

TEST_F(WaterGridTest, APickedMarkIsStoredAsItsText) {
    CZuluLockinArm valve(2);
    // The table's entry ends in a space and this text does not, so the valve starts with a mark
    // outside the list.
    valve.SetMark(L"Клапан с двусторонним уплотнением");
    // Entry 8 is picked, but what is stored is its text, which equals entry 4. The valve therefore
    // shows position 4 afterwards.
    Edit(Show(valve)->GetSubItem(3), CZuluLockinArm::marks[8]);
    ASSERT_TRUE(valve.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(valve.GetMark(), CZuluLockinArm::marks[4]);
    EXPECT_EQ(Show(valve)->GetSubItem(3)->GetData(), 4u);

    Edit(Show(valve)->GetSubItem(3), L"Valve_1");
    ASSERT_TRUE(valve.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(valve.GetMark(), CString(L"Valve_1"));
    CStringRecord record;
    valve.Data2Info(record);
    // The record, too, holds the text of the mark and not its position.
    EXPECT_EQ(record.at(L"Mark"), CString(L"Valve_1"));
}

// Each typed value lands in the field of its own row, the rows the kinds order unlike their
// fields included.
TEST_F(WaterGridTest, TypedValuesReachTheFieldsOfTheirRows) {
    CZuluWaterSource source(1);
    CMFCPropertyGridProperty* group = Show(source);
    // Row 3 is the source number, although the record reads that field before the name. Rows are
    // counted in grid order, so a key's place in the record must not be used here.
    Edit(group->GetSubItem(3), L"42");
    Edit(group->GetSubItem(9), L"3");
    Edit(group->GetSubItem(2), L"ул. Мира, 1");
    ASSERT_TRUE(source.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(source.GetNist(), 42);
    EXPECT_EQ(source.GetNpump(), 3);
    EXPECT_EQ(source.GetAdres(), CString(L"ул. Мира, 1"));
    // The pump count of a source is an integer in the object and in its row, but the record writes
    // it with a decimal part: 3 becomes "3,0".
    EXPECT_EQ(Written(source).at(L"Npump"), CString(L"3,0"));

    CZuluCounterRes reservoir(2);
    group = Show(reservoir);
    // Neighbouring rows of the same type get different numbers, so swapping the minimum and the
    // maximum would show.
    Edit(group->GetSubItem(6), L"10");
    Edit(group->GetSubItem(7), L"15");
    Edit(group->GetSubItem(1), L"-7");
    ASSERT_TRUE(reservoir.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(reservoir.GetHmin(), 10.0);
    EXPECT_EQ(reservoir.GetHmax(), 15.0);
    EXPECT_EQ(reservoir.GetNist(), -7);

    CZuluPumpPlant plant(3);
    group = Show(plant);
    Edit(group->GetSubItem(4), L"Д 320-50");
    Edit(group->GetSubItem(3), L"2.5");
    // A pump plant keeps its pump count as a real number, so 1.5 is a valid entry here, unlike for
    // the water source above.
    Edit(group->GetSubItem(15), L"1.5");
    ASSERT_TRUE(plant.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(plant.GetMark(), CString(L"Д 320-50"));
    EXPECT_EQ(plant.GetCType(), 2.5);
    EXPECT_EQ(plant.GetNpump(), 1.5);

    CZuluRegulator regulator(4);
    group = Show(regulator);
    // Inlet head and flow come after the travel rows in this group, so they are rows 11 and 12,
    // and the sources are row 10.
    Edit(group->GetSubItem(11), L"3.5");
    Edit(group->GetSubItem(12), L"7.25");
    Edit(group->GetSubItem(10), L"Скважина 2");
    ASSERT_TRUE(regulator.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(regulator.GetPin(), 3.5);
    EXPECT_EQ(regulator.GetG(), 7.25);
    EXPECT_EQ(regulator.GetSist(), CString(L"Скважина 2"));
}

// The local resistance has no accessor for its address: the grid and the network are its road.
TEST_F(WaterGridTest, AnAddressTypedInTheGridReachesTheNetwork) {
    // Registers the network class so that CreateInstance below can find it. It is declared before
    // the network, so it outlives it.
    kest::testing::ZuluNetRegistration registry{ZuluComNetOcx::CLSID_ZCNNetwork};
    zuluRunner::ZuluNetwork network;
    ASSERT_EQ(network.CreateInstance(ZuluComNetOcx::CLSID_ZCNNetwork), S_OK);
    CZuluLocalResist resistance(6);
    Edit(Show(resistance)->GetSubItem(2), L"пр. Победы, 12");
    ASSERT_TRUE(resistance.Grid2Data(m_grid.get(), LastIndex()));
    // The object must exist in the network before Data2Net can write its fields. GetNetText then
    // finds it by 6, the identifier given to the constructor.
    ASSERT_TRUE(resistance.CreateObject(network));
    resistance.Data2Net(network);
    EXPECT_EQ(zuluRunner::GetNetText(network, 6, L"Adres"), CString(L"пр. Победы, 12"));
}

}  // namespace

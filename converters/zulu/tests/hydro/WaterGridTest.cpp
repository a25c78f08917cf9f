#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluHydrantWell.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"
#include "converters/zulu/tests/hydro/WaterKindCases.h"
#include "converters/zulu/tests/resource.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

using namespace zuluRunner::hydro;
using kest::testing::water::DistinctRecord;
using kest::testing::water::KindCase;
using kest::testing::water::RowType;
using kest::testing::water::WaterKinds;

class WaterGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.Create(IDD_ROWS_FRAME));
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        ASSERT_TRUE(m_grid->Create(WS_VISIBLE, CRect(0, 0, 280, 180), &m_frame, 7001));
    }
    void TearDown() override {
        m_grid->DestroyWindow();
        m_grid.reset();
        m_frame.DestroyWindow();
    }
    // Shows the object and gives its group.
    CMFCPropertyGridProperty* Show(const zuluRunner::CZuluObject& object) {
        int index = -5;
        EXPECT_TRUE(object.Data2Grid(m_grid.get(), index));
        EXPECT_EQ(index, m_grid->GetPropertyCount() - 1);
        return m_grid->GetProperty(index);
    }
    int LastIndex() const { return m_grid->GetPropertyCount() - 1; }
    // Types the text into the row's editor and takes it, as a user does.
    void Edit(CMFCPropertyGridProperty* row, const wchar_t* text) {
        ASSERT_TRUE(m_grid->EditItem(row));
        ASSERT_NE(row->GetInPlaceWnd(), nullptr);
        row->GetInPlaceWnd()->SetWindowText(text);
        ASSERT_TRUE(m_grid->EndEditItem(TRUE));
    }
    static CStringRecord Written(const zuluRunner::CZuluObject& object) {
        CStringRecord record;
        object.Data2Info(record);
        return record;
    }

    CDialog m_frame;
    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
};

void ExpectRow(CMFCPropertyGridProperty* row, const kest::testing::water::RowCase& expected,
               bool first) {
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::wstring(row->GetName()), expected.label);
    EXPECT_EQ(std::wstring(row->GetDescription()), first ? L"Режим" : L"");
    EXPECT_FALSE(row->IsGroup());
    EXPECT_TRUE(row->IsEnabled());
    EXPECT_TRUE(row->IsAllowEdit());
    const bool choices = expected.type == RowType::Choice || expected.type == RowType::List;
    if (choices) {
        EXPECT_NE(dynamic_cast<zuluRunner::CMFCPropertyGridEnumProperty*>(row), nullptr);
        std::vector<std::wstring> options;
        for (int i = 0; i < row->GetOptionCount(); ++i) options.emplace_back(row->GetOption(i));
        EXPECT_EQ(options, expected.options);
        return;
    }
    EXPECT_TRUE(typeid(*row) == typeid(CMFCPropertyGridProperty));
    EXPECT_EQ(row->GetData(), 0u);
    const VARTYPE type = expected.type == RowType::Real   ? VT_R8
                         : expected.type == RowType::Text ? VT_BSTR
                                                          : VT_I4;
    EXPECT_EQ(row->GetValue().vt, type);
}

TEST_F(WaterGridTest, EachKindShowsOneGroupOfItsRows) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        for (long id : {7L, -1L}) {
            const auto object = kind.make(id);
            CMFCPropertyGridProperty* group = Show(*object);
            ASSERT_NE(group, nullptr);
            EXPECT_TRUE(group->IsGroup());
            EXPECT_FALSE(group->IsValueList());
            EXPECT_EQ(group->GetData(), static_cast<DWORD_PTR>(kind.objType));
            EXPECT_EQ(std::wstring(group->GetName()),
                      kind.caption + L"[" + std::to_wstring(id) + L"]");
            ASSERT_EQ(group->GetSubItemsCount(), static_cast<int>(kind.rows.size()));
            for (std::size_t at = 0; at < kind.rows.size(); ++at) {
                SCOPED_TRACE(at);
                ExpectRow(group->GetSubItem(static_cast<int>(at)), kind.rows[at], at == 0);
            }
        }
    }
    EXPECT_EQ(m_grid->GetPropertyCount(), 2 * static_cast<int>(WaterKinds().size()));
}

// Read back untouched, a group gives every field as it was: a mode or a demand way with no
// choice, and a material or category that is no text of its list, included.
TEST_F(WaterGridTest, AnUntouchedGroupReadsBackEveryField) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        for (int seed : {1, 2}) {
            const auto object = kind.make(3);
            ASSERT_TRUE(object->Info2Data(DistinctRecord(kind, seed)));
            const CStringRecord held = Written(*object);
            Show(*object);
            const auto other = kind.make(3);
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
        int index = 99;
        EXPECT_FALSE(object->Data2Grid(nullptr, index));
        EXPECT_EQ(index, 99);
        EXPECT_FALSE(object->Grid2Data(nullptr, 0));
        for (const KindCase& other : WaterKinds()) {
            if (other.objType == kind.objType) continue;
            SCOPED_TRACE(kind.name + " on the group of " + other.name);
            Show(*other.make(4));
            EXPECT_FALSE(object->Grid2Data(m_grid.get(), LastIndex()));
        }
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), m_grid->GetPropertyCount()));
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), -1));
        auto shortGroup = std::make_unique<CMFCPropertyGridProperty>(
            CString(L"Урезанная"), static_cast<DWORD_PTR>(kind.objType), FALSE);
        for (std::size_t at = 0; at + 1 < kind.rows.size(); ++at)
            shortGroup->AddSubItem(new CMFCPropertyGridProperty(L"x", COleVariant(1.0)));
        const int shortIndex = m_grid->AddProperty(shortGroup.release());
        EXPECT_FALSE(object->Grid2Data(m_grid.get(), shortIndex));
        EXPECT_EQ(Written(*object), held);
    }
}

TEST_F(WaterGridTest, MaterialAndCategoryShowTheirPositionInTheirList) {
    const struct {
        const wchar_t* tubes;
        long position;
        const wchar_t* shown;
    } materials[] = {
        {L"Сталь", 0, L"Сталь"}, {L"Чугун", 1, L"Чугун"}, {L"Железобетон", 4, L"Железобетон"},
        {L"чугун", 5, L""},      {L"", 5, L""},           {L"Медь", 5, L""},
        {L"Чугун ", 5, L""}};
    for (const auto& row : materials) {
        SCOPED_TRACE(testing::Message() << CString(row.tubes));
        CZuluPipeSegment segment(2);
        segment.SetTubes(row.tubes);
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
        EXPECT_EQ(Show(consumer)->GetSubItem(7)->GetData(), static_cast<DWORD_PTR>(row.position));
    }
}

TEST_F(WaterGridTest, APickedChoiceReplacesTheField) {
    CZuluPipeSegment segment(2);
    segment.SetTubes(L"Медь");
    CMFCPropertyGridProperty* group = Show(segment);
    Edit(group->GetSubItem(16), L"Пластмасса");
    Edit(group->GetSubItem(0), L"Отключен");
    Edit(group->GetSubItem(4), L"25.5");
    Edit(group->GetSubItem(1), L"-3");
    Edit(group->GetSubItem(3), L"Скважина 1, 2");
    ASSERT_TRUE(segment.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(segment.GetTubes(), CString(L"Пластмасса"));
    EXPECT_EQ(segment.GetMode(), 2);
    EXPECT_EQ(segment.GetL(), 25.5);
    EXPECT_EQ(segment.GetBegin_uch(), -3);
    EXPECT_EQ(Written(segment).at(L"Sist"), CString(L"Скважина 1, 2"));
    EXPECT_EQ(Show(segment)->GetSubItem(16)->GetData(), 3u);

    CZuluCustomer consumer(3);
    consumer.SetUse_type(L"Школа");
    group = Show(consumer);
    Edit(group->GetSubItem(7), L"Общежитие");
    Edit(group->GetSubItem(6), L"ограниченый отбор");
    Edit(group->GetSubItem(2), L"ул. Мира, 1");
    ASSERT_TRUE(consumer.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(consumer.GetUse_type(), CString(L"Общежитие"));
    EXPECT_EQ(consumer.GetCType(), CZuluCustomer::LimitedDrawOff);
    EXPECT_EQ(Written(consumer).at(L"Adres"), CString(L"ул. Мира, 1"));

    const struct {
        std::size_t kind;
        const wchar_t* picked;
        LONG mode;
    } modes[] = {{1, L"Резерв", 1},
                 {2, L"Разветвление", 2},
                 {3, L"Колонка включена", 4},
                 {4, L"Отключен", 2}};
    for (const auto& row : modes) {
        SCOPED_TRACE(WaterKinds()[row.kind].name);
        const auto object = WaterKinds()[row.kind].make(4);
        Edit(Show(*object)->GetSubItem(0), row.picked);
        ASSERT_TRUE(object->Grid2Data(m_grid.get(), LastIndex()));
        EXPECT_EQ(Written(*object).at(L"Mode"), CString(std::to_wstring(row.mode).c_str()));
    }
}

TEST_F(WaterGridTest, ChoicesShowTheirTextAndValuesWithoutOneShowNothing) {
    CZuluCustomer consumer(1);
    consumer.SetCType(CZuluCustomer::LimitedDrawOff);
    EXPECT_EQ(Show(consumer)->GetSubItem(6)->FormatProperty(), CString(L"ограниченый отбор"));
    consumer.SetCType(static_cast<CZuluCustomer::CustomerType>(9));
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
    EXPECT_EQ(group->GetSubItem(6)->FormatProperty(), CString());
    EXPECT_EQ(group->GetSubItem(0)->FormatProperty(), CString());
    EXPECT_EQ(group->GetSubItem(0)->GetData(), 7u);
    ASSERT_TRUE(consumer.Grid2Data(m_grid.get(), LastIndex()));
    EXPECT_EQ(static_cast<int>(consumer.GetCType()), 9);
    EXPECT_EQ(consumer.GetMode(), 7);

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
    int firstIndex = -1;
    int secondIndex = -1;
    ASSERT_TRUE(first.Data2Grid(m_grid.get(), firstIndex));
    ASSERT_TRUE(second.Data2Grid(m_grid.get(), secondIndex));
    EXPECT_EQ(firstIndex, 0);
    EXPECT_EQ(secondIndex, 1);
    CZuluHydroNode reader(3);
    const int& index = secondIndex;
    ASSERT_TRUE(reader.Grid2Data(m_grid.get(), index));
    EXPECT_EQ(reader.GetHgeo(), 2.0);
    EXPECT_EQ(secondIndex, 1);
    EXPECT_EQ(reader.GetId(), 3);
}

}  // namespace

/*
 * Checks how a CDeviceInfoRequest judges device properties, first alone and then through the
 * holder queries that use it. The filter tests mostly go through Passes, which sets up one filter
 * and tests a single-entry map. The later ones run requests over whole catalogs and look at which
 * maps come back and in what order. A filter can be added only once a catalog load has built the
 * parameter lists, so tests that expect one to be accepted load a catalog first.
 */
#include <gtest/gtest.h>

#include "catalog/kinds/CasingKinds.h"
#include "catalog/kinds/SupportInfo.h"
#include "catalog/request/DeviceInfoRequest.h"
#include "catalog/tests/CatalogSupport.h"
#include "platform/testing/FreshProcess.h"
#include "platform/testing/TableRow.h"

namespace kest::devices {
namespace {

using Props = std::map<CString, CString>;

// The parameter lists are built when a catalog is loaded.
void BuildParameterLists() { testing::RegisteredTypes(); }

// A refused filter is reported here as a failure of its own. A false result in an otherwise clean
// run therefore means that the filter was accepted and the device value did not satisfy it.
bool Passes(int type, const wchar_t* name, CDeviceParamCondition condition,
            const wchar_t* filterValue, const wchar_t* deviceValue) {
    CDeviceInfoRequest request(type);
    EXPECT_TRUE(request.AddFilter(name, condition, filterValue)) << name;
    return request.CheckDeviceProps({{name, deviceValue}});
}

TEST(DeviceRequest, RealFiltersUseTheStrictTolerance) {
    BuildParameterLists();
    struct Case {
        CDeviceParamCondition condition;
        const wchar_t* device;
        bool passes;
    };
    // A gap of 0.0000004 counts as equal and one of 0.000002 does not. So 108.0000004 is not
    // greater than 108 yet passes greater-or-equal, and 107.9999996 is not less than 108. Text
    // that is no number does not equal 108.
    const Case cases[] = {
        {CondEqual, L"108.0000004", true},
        {CondEqual, L"108.000002", false},
        {CondNotEqual, L"108.000002", true},
        {CondGreater, L"108.0000004", false},
        {CondGreaterOrEqual, L"108.0000004", true},
        {CondLess, L"107.9999996", false},
        {CondLessOrEqual, L"107.9999996", true},
        {CondLess, L"107.99", true},
        {CondEqual, L"abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(Passes(CPipeInfo::sId, L"d", c.condition, L"108", c.device), c.passes)
            << c.condition << " " << CString(c.device);
    }
}

TEST(DeviceRequest, IntegerFiltersReadLeadingDigits) {
    BuildParameterLists();
    const int insulators = CCaseInsulatorInfo::sId;
    EXPECT_TRUE(Passes(insulators, L"seg-num", CondLess, L"4", L"3"));
    EXPECT_FALSE(Passes(insulators, L"seg-num", CondLess, L"4", L"4"));
    // The trailing unit is ignored, so this compares 3 with 4. The last case below likewise skips
    // a leading space and compares -1 with -2.
    EXPECT_TRUE(Passes(insulators, L"seg-num", CondLess, L"4", L"3 шт"));
    EXPECT_TRUE(Passes(insulators, L"seg-num", CondLess, L"4", L""));
    EXPECT_TRUE(Passes(insulators, L"seg-num", CondGreaterOrEqual, L"-2", L" -1"));
}

TEST(DeviceRequest, TextAndChoiceFilters) {
    BuildParameterLists();
    EXPECT_TRUE(Passes(CPipeInfo::sId, L"mat", CondEqual, L"Сталь", L"Сталь"));
    // Text is matched with regard to case, so the lower-case spelling is a different value.
    EXPECT_FALSE(Passes(CPipeInfo::sId, L"mat", CondEqual, L"Сталь", L"сталь"));
    EXPECT_TRUE(Passes(CPipeInfo::sId, L"mat", CondNotEqual, L"Сталь", L"сталь"));
    // Ordering conditions do not hold for text, even though a sorts before b.
    EXPECT_FALSE(Passes(CPipeInfo::sId, L"mat", CondLess, L"b", L"a"));
    EXPECT_TRUE(Passes(CCaseInsulatorInfo::sId, L"reinforcement", CondEqual, L"True", L"True"));
    // Identical text is not enough for this parameter: the filter is accepted, but the check still
    // fails.
    EXPECT_FALSE(Passes(CSupportInfo::sId, L"apply", CondEqual, L"1", L"1"));
    // AddFilter does not reject this condition value; the check fails even for equal numbers.
    EXPECT_FALSE(Passes(CPipeInfo::sId, L"d", static_cast<CDeviceParamCondition>(6), L"1", L"1"));
}

TEST(DeviceRequest, FiltersNeedAKindParameterByName) {
    BuildParameterLists();
    for (const int type : {2, -1, 11}) {
        CDeviceInfoRequest request(type);
        EXPECT_FALSE(request.AddFilter(L"d", CondEqual, L"1")) << type;
        EXPECT_TRUE(request.GetFilters().empty());
    }
    CDeviceInfoRequest pipes(CPipeInfo::sId);
    // Lookup is by name alone, so a GUID is refused.
    EXPECT_FALSE(pipes.AddFilter(L"866CE5A2-1DE4-4D1C-8A87-51E4EACBC0D0", CondEqual, L"1"));
    // Filters on one parameter add up instead of replacing each other, and all must hold: 57 lies
    // between 50 and 100, while 108 fails the second. A map without d fails too, but a request
    // with no filters accepts even an empty map.
    EXPECT_TRUE(pipes.AddFilter(L"d", CondGreater, L"50"));
    EXPECT_TRUE(pipes.AddFilter(L"d", CondLess, L"100"));
    ASSERT_EQ(pipes.GetFilters().size(), 2u);
    // The value type comes from the kind's parameter list, as the caller passes none.
    EXPECT_EQ(pipes.GetFilters()[0].m_Type, ptReal);
    EXPECT_TRUE(pipes.CheckDeviceProps({{L"d", L"57"}}));
    EXPECT_FALSE(pipes.CheckDeviceProps({{L"d", L"108"}}));
    EXPECT_FALSE(pipes.CheckDeviceProps({{L"s", L"57"}}));
    EXPECT_TRUE(CDeviceInfoRequest(CPipeInfo::sId).CheckDeviceProps({}));
}

TEST(DeviceRequest, NoFilterBeforeAnyCatalogIsLoaded) {
    // Another test may already have loaded a catalog in this process, which would leave the lists
    // built.
    kest::testing::InFreshProcess([] {
        CDeviceInfoRequest request(CPipeInfo::sId);
        EXPECT_FALSE(request.AddFilter(L"d", CondEqual, L"1"));
    });
}

TEST(DeviceRequest, HolderKeepsThePassingMapsInOrder) {
    const CTolmarchHolder holder = testing::SampleCatalog();
    CDeviceInfoRequest request(CPipeInfo::sId);
    ASSERT_TRUE(request.AddFilter(L"d", CondGreater, L"100"));
    // Results are appended, so the entry already present stays first and the two matching pipes
    // make three.
    std::vector<Props> maps{{{L"earlier", L"kept"}}};
    ASSERT_TRUE(holder.GetDevicePropsMapsByRequest(request, maps));
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[1][L"d"], L"108");
    EXPECT_EQ(maps[2][L"d"], L"159");
    request.SetTargetTablePath(L"Сварные \\ Стальные & <прочие> \\ Трубы 108");
    std::vector<Props> targeted;
    EXPECT_TRUE(holder.GetDevicePropsMapsByRequest(request, targeted));
    EXPECT_EQ(targeted.size(), 2u);
    // Only the case of the first letter differs, and the path no longer matches. The query then
    // returns false and adds nothing.
    request.SetTargetTablePath(L"сварные \\ Стальные & <прочие> \\ Трубы 108");
    std::vector<Props> none;
    EXPECT_FALSE(holder.GetDevicePropsMapsByRequest(request, none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(holder.GetDevicePropsMapsByRequest(CDeviceInfoRequest(99), none));
}

TEST(DeviceRequest, TablesComeLevelByLevel) {
    CTolmarchHolder holder = testing::RegisteredTypes();
    CDeviceType& pipes = testing::TypeById(holder, 0);
    CDeviceGroup* first = testing::NamedGroup(pipes.AddGroup(), L"A", 1);
    CDeviceGroup* second = testing::NamedGroup(pipes.AddGroup(), L"B", 2);
    // Tables 10 and 12 sit directly in the top groups and table 11 one level down. The expected
    // order is 10, 12, 11; a depth-first walk would give 10, 11, 12.
    first->AddTable(testing::NamedTable(L"a-deep-parent", 10));
    testing::NamedGroup(first->AddGroup(), L"A1", 3)->AddTable(testing::NamedTable(L"x", 11));
    second->AddTable(testing::NamedTable(L"b-top", 12));
    for (const auto& table : {first->GetTables().front(), second->GetTables().front()})
        testing::AddDevice(*table, table->GetId(),
                           {{L"C1C2A0D5-FC5C-4640-957A-E115315A650F",
                             table->GetId() == 10 ? L"first" : L"second"}});
    testing::AddDevice(*first->GetGroups().front().GetTables().front(), 11,
                       {{L"C1C2A0D5-FC5C-4640-957A-E115315A650F", L"third"}});
    std::vector<Props> maps;
    ASSERT_TRUE(holder.GetDevicePropsMapsByRequest(CDeviceInfoRequest(0), maps));
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0][L"doc"], L"first");
    EXPECT_EQ(maps[1][L"doc"], L"second");
    EXPECT_EQ(maps[2][L"doc"], L"third");
    std::set<CString> docs;
    EXPECT_TRUE(holder.GetRegDocsSet(0, docs));
    EXPECT_EQ(docs.size(), 3u);
    // An unknown type also empties the set, which still held the three documents from the call
    // above.
    EXPECT_FALSE(holder.GetRegDocsSet(5, docs));
    EXPECT_TRUE(docs.empty());
}

TEST(DeviceRequest, GroupPredicateComparesIds) {
    CDeviceGroup group;
    group.SetId(7);
    EXPECT_TRUE(CFindGroupById(7)(group));
    group.SetId(8);
    EXPECT_FALSE(CFindGroupById(7)(group));
}

}  // namespace
}  // namespace kest::devices

/*
 * Checks the tree of types, groups, tables and devices: how a property map is put together, what
 * nodes collect from their ancestors, how a device's key is built and resolved, and how copies are
 * linked. Definitions give a GUID its name, while values for that GUID may sit on groups, the
 * table or the device, so many tests set up both. Chain supplies a small tree for these cases, and
 * DeepTable one of chosen depth inside a holder. Both keep raw pointers or keys that refer to the
 * tree they own, so each test builds a new one.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "catalog/tests/CatalogSupport.h"
#include "catalog/tree/DeviceType.h"

namespace kest::devices {
namespace {

using Props = std::map<CString, CString>;
using testing::AddDevice;
using testing::NamedGroup;
using testing::NamedTable;

constexpr const wchar_t* kA = L"AAAAAAAA-0000-0000-0000-000000000001";
constexpr const wchar_t* kB = L"BBBBBBBB-0000-0000-0000-000000000002";

CDeviceParameter Definition(const wchar_t* guid, const wchar_t* name) {
    return CDeviceParameter(guid, name, L"", true, ptText);
}

// Type -> top group -> sub-group -> table, each able to carry a value of kA.
struct Chain {
    // top and sub point at groups owned by the tree under type. A copied Chain would still point
    // into the original, so the tests copy only its type.
    Chain() {
        type.SetId(5);
        type.AddBaseProp(Definition(kA, L"a"));
        top = NamedGroup(type.AddGroup(), L"Top", 1);
        sub = NamedGroup(top->AddGroup(), L"Sub", 2);
        table = NamedTable(L"Table", 3);
        sub->AddTable(table);
    }
    // Each call adds another device with id 7 to the table, so a Chain is used for one call only.
    Props MapOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> own) {
        AddDevice(*table, 7, own);
        Props props;
        EXPECT_TRUE(table->GetDevicePropsMap(7, props));
        return props;
    }

    CDeviceType type;
    CDeviceGroup* top;
    CDeviceGroup* sub;
    std::shared_ptr<CDeviceTable> table;
};

TEST(DeviceTree, NearestGroupValueBeatsFartherGroupTableAndDevice) {
    Chain chain;
    chain.top->AddMinorProp({kA, L"top"});
    chain.sub->AddMinorProp({kA, L"sub"});
    chain.table->AddMinorProp({kA, L"table"});
    // All four levels give a value for the same GUID, and the map holds just the one from the
    // group closest to the table.
    EXPECT_EQ(chain.MapOf({{kA, L"device"}}), (Props{{L"a", L"sub"}}));
}

TEST(DeviceTree, MapPrecedenceAmongSharedValues) {
    struct Case {
        const char* what;
        // A pointer to member, because the Chain of a row does not exist until the loop builds it;
        // chain.*group then selects top or sub.
        std::vector<std::pair<CDeviceGroup * Chain::*, const wchar_t*>> groupValues;
        std::vector<const wchar_t*> tableValues;
        const wchar_t* deviceValue;
        const wchar_t* expected;
    };
    // Together the rows fix the order of precedence: groups, then the table, then the device.
    // Within a group the last value added wins, but within a table the first one does.
    const Case cases[] = {
        {"later value of one group wins",
         {{&Chain::sub, L"first"}, {&Chain::sub, L"second"}},
         {},
         L"device",
         L"second"},
        {"earlier value of the table wins", {}, {L"first", L"second"}, L"device", L"first"},
        {"group beats table", {{&Chain::top, L"top"}}, {L"table"}, L"device", L"top"},
        {"shared value beats the device's", {}, {L"table"}, L"device", L"table"},
        {"the device's own value", {}, {}, L"device", L"device"},
    };
    for (const Case& c : cases) {
        Chain chain;
        for (const auto& [group, value] : c.groupValues) (chain.*group)->AddMinorProp({kA, value});
        for (const wchar_t* value : c.tableValues) chain.table->AddMinorProp({kA, value});
        EXPECT_EQ(chain.MapOf({{kA, c.deviceValue}}), (Props{{L"a", c.expected}})) << c.what;
    }
}

TEST(DeviceTree, MapSkipsUndefinedValuesAndKeepsEarlierEntries) {
    Chain chain;
    chain.table->AddBaseProp(Definition(kB, L"b"));
    // The first GUID has no definition in the chain, so it has no name to be stored under and is
    // left out. The second is defined on the table as b.
    AddDevice(*chain.table, 7, {{L"CCCCCCCC-0000-0000-0000-000000000003", L"stray"}, {kB, L"x"}});
    // a is defined by the type but has no value here, so the entry already in the map is not
    // replaced.
    Props props{{L"a", L"kept"}};
    ASSERT_TRUE(chain.table->GetDevicePropsMap(7, props));
    EXPECT_EQ(props, (Props{{L"a", L"kept"}, {L"b", L"x"}}));
}

TEST(DeviceTree, MapFailsWithoutDefinitionsOrDevice) {
    auto table = NamedTable(L"Alone", 1);
    AddDevice(*table, 1, {{kA, L"x"}});
    Props props{{L"z", L"untouched"}};
    // The device exists, but without any definition its value cannot be named, and the call fails
    // instead of giving an empty map.
    EXPECT_FALSE(table->GetDevicePropsMap(1, props));
    Chain chain;
    EXPECT_FALSE(chain.table->GetDevicePropsMap(99, props));
    EXPECT_EQ(props, (Props{{L"z", L"untouched"}}));
}

TEST(DeviceTree, InheritedDefinitionsRunFromTypeToTable) {
    Chain chain;
    chain.top->AddBaseProp(Definition(kB, L"top"));
    chain.sub->AddBaseProp(Definition(kB, L"sub"));
    chain.table->AddBaseProp(Definition(kB, L"table"));
    // When a table collects, entries already in the list stay in front. CDeviceGroup does the
    // opposite and puts the inherited ones before them.
    std::list<CDeviceParameter> props{Definition(kB, L"before")};
    chain.table->CollectBaseDeviceProps(props);
    std::vector<CString> names;
    for (const CDeviceParameter& prop : props) names.push_back(prop.GetName());
    // Three nodes define the same GUID and all three entries are kept: collecting does not merge
    // duplicates.
    EXPECT_EQ(names, (std::vector<CString>{L"before", L"a", L"top", L"sub", L"table"}));
}

TEST(DeviceTree, SharedValuesOfAGroupComeNearestFirstEachReversed) {
    Chain chain;
    chain.top->AddMinorProp({kA, L"t1"});
    chain.top->AddMinorProp({kA, L"t2"});
    chain.sub->AddMinorProp({kA, L"s1"});
    chain.sub->AddMinorProp({kA, L"s2"});
    std::list<CDeviceMinorParameter> values{{kA, L"p1"}, {kA, L"p2"}};
    chain.sub->CollectMinorDeviceProps(values);
    std::vector<CString> texts;
    for (const CDeviceMinorParameter& value : values) texts.push_back(value.GetValue());
    // The incoming p1, p2 are reversed as well, then each group follows from the nearest out with
    // its own values last to first.
    EXPECT_EQ(texts, (std::vector<CString>{L"p2", L"p1", L"s2", L"s1", L"t2", L"t1"}));
}

TEST(DeviceTree, DetachedNodesCollectOnlyTheirOwn) {
    CDeviceGroup group;
    group.AddBaseProp(Definition(kA, L"own"));
    group.AddMinorProp({kA, L"value"});
    std::list<CDeviceParameter> definitions;
    group.CollectBaseDeviceProps(definitions);
    std::list<CDeviceMinorParameter> values;
    group.CollectMinorDeviceProps(values);
    EXPECT_EQ(definitions.size(), 1u);
    EXPECT_EQ(values.size(), 1u);
    CDeviceTable table;
    table.AddBaseProp(Definition(kB, L"b"));
    // The list still holds the group's definition, so the table's own one becomes the second
    // entry.
    table.CollectBaseDeviceProps(definitions);
    EXPECT_EQ(definitions.back().GetName(), L"b");
    EXPECT_EQ(definitions.size(), 2u);
}

TEST(DeviceTree, ChildDefinitionsDepthFirst) {
    Chain chain;
    chain.top->AddBaseProp(Definition(kB, L"top"));
    chain.table->AddBaseProp(Definition(kB, L"table"));
    chain.sub->AddBaseProp(Definition(kB, L"sub"));
    std::list<CDeviceParameter> props;
    // The walk starts at the group passed in, not at the one the method is called on, so top is
    // included. A node comes before what lies below it, whatever the order in which the
    // definitions were added.
    chain.sub->CollectChildBaseDeviceProps(props, chain.top);
    std::vector<CString> names;
    for (const CDeviceParameter& prop : props) names.push_back(prop.GetName());
    EXPECT_EQ(names, (std::vector<CString>{L"top", L"sub", L"table"}));
}

TEST(DeviceTree, ShortPathsListTheInnerGroupFirst) {
    Chain chain;
    EXPECT_EQ(chain.sub->GetShortPath(), L"Sub \\ Top");
    // Only the groups run from the inside out; the table's name still comes last.
    EXPECT_EQ(chain.table->GetShortPath(), L"Sub \\ Top \\ Table");
    EXPECT_EQ(NamedTable(L"Alone", 1)->GetShortPath(), L"Alone");
}

// Builds a table `depth` group levels below a type and returns its key.
struct DeepTable {
    explicit DeepTable(int depth) {
        // The holder must be in place before a type is taken from it, since the groups below are
        // added to that type by reference.
        holder = testing::RegisteredTypes();
        CDeviceType& pipes = testing::TypeById(holder, 0);
        CDeviceGroup* group = NamedGroup(pipes.AddGroup(), L"G1", 40001);
        for (int level = 2; level <= depth; ++level)
            group = NamedGroup(group->AddGroup(), L"G", 40000 + level);
        auto table = NamedTable(L"T", 50000);
        table->AddMinorProp({L"C1C2A0D5-FC5C-4640-957A-E115315A650F", L"doc of depth"});
        AddDevice(*table, 70000, {{L"866CE5A2-1DE4-4D1C-8A87-51E4EACBC0D0", L"57"}});
        group->AddTable(table);
        // GetKey climbs through the parent links, so it can succeed only after AddTable has tied
        // the table to its group.
        EXPECT_TRUE(table->Get().front().GetKey(key));
    }
    CTolmarchHolder holder;
    KeyDV key;
};

TEST(DeviceKey, KeysOfEveryDepthResolve) {
    for (int depth = 1; depth <= 4; ++depth) {
        DeepTable deep(depth);
        std::array<std::int32_t, 6> expected;
        expected.fill(-1);
        expected[0] = 0;
        // For depth 2 the key reads 0, 40001, 40002, 50000, -1, -1. Depth 4 fills all six places,
        // which makes it the deepest that fits.
        for (int level = 1; level <= depth; ++level) expected[level] = 40000 + level;
        expected[depth + 1] = 50000;
        EXPECT_EQ(deep.key.m_Values, expected) << depth;
        EXPECT_EQ(deep.key.m_DeviceId, 70000);
        Props props;
        ASSERT_TRUE(deep.holder.Find(deep.key, props)) << depth;
        EXPECT_EQ(props[L"d"], L"57");
        EXPECT_EQ(props[L"doc"], L"doc of depth");
    }
}

// An id of -1 reads as no id when the path is turned round: it is passed over and the ids
// after it move up in front of it.
TEST(DeviceKey, AnIdOfMinusOneIsPassedOverWhenThePathIsTurnedRound) {
    // Take groups -1, 7 and table 9. The upward path is 9, 7, -1, 0, -1, -1. From the back, the
    // first value other than -1 is the type's 0, which swaps with the 9 in front. The next value
    // back is -1 and is skipped, and there the two ends meet, leaving 0, 7, -1, 9, -1, -1.
    const struct {
        std::vector<int> groups;  // from the top group down
        int table;
        std::array<std::int32_t, 6> key;
    } cases[] = {
        {{-1, 7}, 9, {0, 7, -1, 9, -1, -1}},     {{7, -1}, 9, {0, 7, -1, 9, -1, -1}},
        {{-1, 5, 6}, 9, {0, 5, 6, -1, 9, -1}},   {{5, -1, 6}, 9, {0, 5, -1, 6, 9, -1}},
        {{-1, 1, 2, 3}, 9, {0, 1, 2, 3, -1, 9}}, {{7}, -1, {0, 7, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        CTolmarchHolder holder = testing::RegisteredTypes();
        CDeviceGroup* group = nullptr;
        for (const int id : c.groups) {
            // The first id hangs from the type, and each later one from the group made before it.
            CDeviceGroup* added =
                group != nullptr ? group->AddGroup() : testing::TypeById(holder, 0).AddGroup();
            group = NamedGroup(added, L"G", id);
        }
        auto table = NamedTable(L"T", c.table);
        AddDevice(*table, 70000, {});
        group->AddTable(table);
        KeyDV key;
        ASSERT_TRUE(table->Get().front().GetKey(key));
        EXPECT_EQ(key.m_Values, c.key) << ::testing::PrintToString(c.groups);
        EXPECT_EQ(key.m_DeviceId, 70000);
    }
}

TEST(DeviceKey, TooDeepOrDetachedDevicesHaveNoKey) {
    CDeviceType type;
    CDeviceGroup* group = type.AddGroup();
    // Four more levels make five groups. With the table and the type that is seven values, one
    // more than the key can hold.
    for (int level = 1; level < 5; ++level) group = group->AddGroup();
    auto table = NamedTable(L"T", 1);
    AddDevice(*table, 1, {});
    group->AddTable(table);
    KeyDV key;
    EXPECT_FALSE(table->Get().front().GetKey(key));
    EXPECT_FALSE(CDevice().GetKey(key));
    // Neither failed call may have written to the key.
    EXPECT_EQ(key, KeyDV());
}

TEST(DeviceKey, EqualityCoversEveryValue) {
    KeyDV a, b;
    EXPECT_EQ(a, b);
    b.m_DeviceId = 1;
    EXPECT_NE(a, b);
    b = a;
    // Index 5 is the last path value, so the comparison has to reach the end of the array.
    b.m_Values[5] = 3;
    EXPECT_TRUE(a != b);
}

TEST(DeviceKey, FindRejectsUnknownTableAndLeavesPropsUnchanged) {
    DeepTable deep(2);
    KeyDV key = deep.key;
    // In a key of depth 2 the table's id is at index 3, after the type and two groups. Index 0,
    // changed further down, is the type.
    key.m_Values[3] = 12345;
    Props props{{L"x", L"y"}};
    EXPECT_FALSE(deep.holder.Find(key, props));
    key = deep.key;
    key.m_Values[0] = 77;
    EXPECT_FALSE(deep.holder.Find(key, props));
    EXPECT_EQ(props, (Props{{L"x", L"y"}}));
}

TEST(DeviceTree, CopiesLinkToTheirOwnNodes) {
    auto source = std::make_unique<CDeviceType>();
    Chain chain;
    *source = chain.type;
    // The tree has now passed through both assignment and copy construction, and the links must be
    // right after the two together.
    const CDeviceType copy = *source;
    // With the source gone, a parent link still aimed at its nodes would dangle, so the checks
    // below need the copy to point only at itself.
    source.reset();
    const CDeviceGroup& top = copy.GetGroups().front();
    const CDeviceGroup& sub = top.GetGroups().front();
    const CDeviceTable& table = *sub.GetTables().front();
    EXPECT_EQ(top.GetParentType(), &copy);
    EXPECT_EQ(sub.GetParentGroup(), &top);
    EXPECT_EQ(table.GetParentGroup(), &sub);
    EXPECT_NE(&table, chain.table.get());
    EXPECT_EQ(table.GetShortPath(), L"Sub \\ Top \\ Table");
}

TEST(DeviceTree, CopiedHolderOwnsItsTables) {
    auto source = std::make_unique<CTolmarchHolder>(testing::SampleCatalog());
    const CTolmarchHolder copy = *source;
    // The copy has to answer the queries below after the holder it was made from is destroyed.
    source.reset();
    std::set<CString> paths;
    ASSERT_TRUE(copy.GetTablesPathSetByType(0, paths));
    EXPECT_EQ(paths, (std::set<CString>{L"Сварные \\ Стальные & <прочие> \\ Трубы 108"}));
    std::set<CString> docs;
    EXPECT_TRUE(copy.GetRegDocsSet(0, docs));
    EXPECT_EQ(docs, (std::set<CString>{L"ГОСТ 10704-91"}));
}

TEST(DeviceTree, TableCopyKeepsIdAndJoinsTheGroup) {
    Chain chain;
    AddDevice(*chain.table, 1, {{kA, L"x"}});
    // The argument selects the table to copy, and the copy keeps that id, so the group then holds
    // two tables with id 3. The copied devices must name the copy as their parent.
    const auto copy = chain.sub->CreateTableCopy(3);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetId(), 3);
    EXPECT_EQ(copy->GetParentGroup(), chain.sub);
    EXPECT_EQ(copy->Get().front().GetParentTable(), copy.get());
    EXPECT_EQ(chain.sub->GetTables().size(), 2u);
    EXPECT_EQ(chain.sub->CreateTableCopy(99), nullptr);
}

TEST(DeviceTree, RemovalByReferenceNeedsTheStoredElement) {
    CDeviceGroup group;
    const CDeviceMinorParameter* stored = group.AddMinorProp({kA, L"x"});
    // This temporary has the same content as the stored value but is another object, so nothing is
    // removed. Elements are matched by identity.
    group.RemoveMinorPropByRef(CDeviceMinorParameter(kA, L"x"));
    EXPECT_EQ(group.GetMinorProps().size(), 1u);
    group.RemoveMinorPropByRef(*stored);
    EXPECT_TRUE(group.GetMinorProps().empty());
}

TEST(DeviceTree, TypeFindsTopGroupsOnly) {
    Chain chain;
    EXPECT_EQ(chain.type.FindGroup(1), chain.top);
    // Sub has id 2 but lies below Top, and the search does not descend.
    EXPECT_EQ(chain.type.FindGroup(2), nullptr);
    EXPECT_TRUE(chain.type.RemoveGroup(1));
    EXPECT_FALSE(chain.type.RemoveGroup(1));
}

TEST(DeviceParameter, TrueTextAndEquality) {
    // Case does not matter, but the word itself does: 1 and yes do not count as true.
    for (const wchar_t* yes : {L"true", L"TRUE", L"tRuE"})
        EXPECT_TRUE(CDeviceParameter::IsParamValTrue(yes)) << yes;
    for (const wchar_t* no : {L"1", L"yes", L""})
        EXPECT_FALSE(CDeviceParameter::IsParamValTrue(no)) << no;
    const CDeviceParameter a(kA, L"d", L"One", true, ptReal, pdLength, L"мм", {L"x"});
    // Differs from a in GUID, third argument, flag, dimension and unit, yet compares equal. The
    // last two checks show that the value list and the type do count.
    const CDeviceParameter b(kB, L"d", L"Other", false, ptReal, pdMass, L"кг", {L"x"});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, CDeviceParameter(kA, L"d", L"One", true, ptReal, pdLength, L"мм", {L"y"}));
    EXPECT_NE(a, CDeviceParameter(kA, L"d", L"One", true, ptText, pdLength, L"мм", {L"x"}));
}

}  // namespace
}  // namespace kest::devices

#include <gtest/gtest.h>

#include "bom/tracing/rules/DeviceRule.h"

namespace {

using tracing::DeviceRule;
using tracing::Field;
using Op = Field::Operator;
using Type = Field::Type;

Field MakeField(const wchar_t* device, const wchar_t* system, Op op = Op::Equal,
                Type type = Type::String) {
    Field field;
    field.m_name = device;
    field.m_deviceField = device;
    field.m_systemField = system;
    field.m_operator = op;
    field.m_type = type;
    return field;
}

TEST(RuleField, ComparesByOperatorAndType) {
    struct Case {
        Op op;
        Type type;
        const wchar_t* a;
        const wchar_t* b;
        bool holds;
    };
    const Case cases[] = {
        {Op::Equal, Type::Double, L" 10,5 ", L"10.5\t", true},
        {Op::Equal, Type::Int, L"12abc", L"12", true},
        {Op::Equal, Type::String, L"Abc", L"abc", false},
        {Op::Less, Type::Double, L"3", L"3", false},
        {Op::EquelLess, Type::Double, L"3", L"3", true},
        {Op::EquelLess, Type::Double, L"3.0000005", L"3", true},
        {Op::EquelMore, Type::Double, L"2.9999995", L"3", true},
        {Op::More, Type::Double, L"3.0000005", L"3", false},
        {Op::More, Type::Double, L"3.00001", L"3", true},
        {Op::NotEuqal, Type::Double, L"3.0000005", L"3", false},
        {Op::NotEuqal, Type::Double, L"3.00001", L"3", true},
        {Op::More, Type::Int, L"10", L"9", true},
        {Op::More, Type::String, L"10", L"9", false},
        {Op::EquelMore, Type::Int, L"-2", L"-3", true},
        {Op::NotEuqal, Type::String, L"a", L"a", false},
        {Op::Less, static_cast<Type>(7), L"10", L"9", true},  // read as texts
        {static_cast<Op>(6), Type::String, L"a", L"a", false},
    };
    for (const Case& c : cases) {
        const Field field = MakeField(L"d", L"s", c.op, c.type);
        EXPECT_EQ(field.Apply({{L"d", c.a}}, {{L"s", c.b}}), c.holds)
            << static_cast<int>(c.op) << ' ' << static_cast<int>(c.type) << ' ' << c.a << ' '
            << c.b;
    }
}

TEST(RuleField, MissingKeyFailsEvenNotEqual) {
    const Field field = MakeField(L"d", L"s", Op::NotEuqal);
    EXPECT_FALSE(field.Apply({{L"x", L"1"}}, {{L"s", L"2"}}));
    EXPECT_FALSE(field.Apply({{L"d", L"1"}}, {{L"x", L"2"}}));
    EXPECT_TRUE(field.Apply({{L"d", L"1"}}, {{L"s", L"2"}}));
}

TEST(RuleField, EqualFieldsJoinTheSameKeys) {
    EXPECT_EQ(MakeField(L"d", L"s", Op::More), MakeField(L"d", L"s", Op::Less, Type::Int));
    EXPECT_FALSE(MakeField(L"d", L"s") == MakeField(L"d", L"t"));
}

// Fields on "a", "b", "c" of both maps; the device map's values pass where they are "1".
DeviceRule GroupRule(std::initializer_list<std::pair<bool, bool>> orIgnore) {
    DeviceRule rule;
    const wchar_t* const keys[] = {L"a", L"b", L"c"};
    size_t at = 0;
    for (const auto& [isOr, ignore] : orIgnore) {
        Field field = MakeField(keys[at], keys[at]);
        field.m_or = isOr;
        field.m_ignore = ignore;
        rule.m_fields.push_back(field);
        ++at;
    }
    return rule;
}

TEST(DeviceRule, AssemblyPassesByThePlainOrTheAlternativeGroup) {
    const ParamMap system{{L"a", L"1"}, {L"b", L"1"}, {L"c", L"1"}};
    const ParamMap failA{{L"a", L"0"}, {L"b", L"1"}, {L"c", L"1"}};
    const ParamMap failAB{{L"a", L"0"}, {L"b", L"0"}, {L"c", L"1"}};
    struct Case {
        DeviceRule rule;
        const ParamMap* device;
        bool assembly;
        bool tracing;
    };
    const Case cases[] = {
        {GroupRule({}), &failA, true, true},
        {GroupRule({{true, false}, {true, false}}), &failA, true, false},  // no plain field
        {GroupRule({{false, false}, {true, false}, {true, false}}), &failA, true, false},
        {GroupRule({{false, false}, {true, false}, {true, false}}), &failAB, false, false},
        {GroupRule({{false, false}}), &failA, false, false},
        {GroupRule({{false, true}, {false, false}}), &failA, true, false},  // ignored by assembly
        {GroupRule({{false, false}, {false, false}}), &system, true, true},
    };
    for (size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ(cases[at].rule.CheckAssembly(*cases[at].device, system), cases[at].assembly)
            << at;
        EXPECT_EQ(cases[at].rule.CheckTracing(*cases[at].device, system), cases[at].tracing) << at;
    }
}

TEST(DeviceRule, InstructionsCombineTheFieldOutcomes) {
    DeviceRule rule = GroupRule({{false, false}, {false, false}});
    const ParamMap system{{L"a", L"1"}, {L"b", L"1"}};
    const ParamMap device{{L"a", L"1"}, {L"b", L"0"}};
    struct Case {
        const wchar_t* instruction;
        bool holds;
    };
    const Case cases[] = {
        {L"[a]+[b]", true}, {L"[b]", false},  {L"[a]/2", false},  // 0.5 has the leading integer 0
        {L"[a]*3", true},   {L"[a]+", false},
    };
    for (const Case& c : cases) {
        rule.m_tracingInstruction = c.instruction;
        rule.m_assemblyInstruction = c.instruction;
        EXPECT_EQ(rule.CheckTracing(device, system), c.holds) << c.instruction;
        EXPECT_EQ(rule.CheckAssembly(device, system), c.holds) << c.instruction;
    }
}

TEST(DeviceRule, PartnerValuesComeByKeyByPartnerFieldOrByImport) {
    DeviceRule own;
    own.m_fields = {MakeField(L"D", L"Dsys"), MakeField(L"M", L"Msys"), MakeField(L"G", L"Gsys"),
                    MakeField(L"H", L"Hsys"), MakeField(L"D2", L"Dsys")};
    own.m_imports = {{L"Gpartner", L"G"}, {L"Hpartner", L"H"}};
    DeviceRule partner;
    partner.m_fields = {MakeField(L"Mp", L"Msys"), MakeField(L"Gp", L"Gpartner")};
    const ParamMap partnerData{
        {L"D", L"57"}, {L"Mp", L"3"}, {L"Gp", L"ГОСТ"}, {L"D2", L"89"}, {L"Hpartner", L"2,5"}};
    ParamMap out;
    own.CollectPartnerValues(partner, partnerData, out);
    const ParamMap expected{{L"D", L"57"},  {L"Dsys", L"57"},  // the later D2 does not win
                            {L"M", L"3"},   {L"Msys", L"3"},   {L"G", L"ГОСТ"}, {L"Gsys", L"ГОСТ"},
                            {L"H", L"2,5"}, {L"Hsys", L"2,5"}, {L"D2", L"89"}};
    EXPECT_EQ(out, expected);
    ParamMap ownData = expected;
    ownData[L"D2"] = L"57";  // compared with the partner's D under Dsys
    EXPECT_TRUE(own.CheckAssemblyWith(partner, ownData, partnerData));
    EXPECT_FALSE(own.CheckAssemblyWith(partner, {{L"D", L"76"}}, partnerData));
}

}  // namespace

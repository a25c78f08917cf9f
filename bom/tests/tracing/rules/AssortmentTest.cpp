#include <gtest/gtest.h>

#include "bom/tests/tracing/rules/RuleFile.h"
#include "bom/tracing/rules/TraceOpHolder.h"

namespace {

using rule_testing::WriteRuleFile;

AssortmentField Field(AssortmentField::Operator op, AssortmentField::Type type) {
    AssortmentField field;
    field.m_local = L"D";
    field.m_check = L"d";
    field.m_operator = op;
    field.m_type = type;
    return field;
}

bool Apply(const AssortmentField& field, const wchar_t* rowValue, const wchar_t* value) {
    return field.Apply({{L"Name", L"Труба"}, {L"D", rowValue}}, {{L"d", value}});
}

TEST(AssortmentField, ComparesByOperatorAndType) {
    using F = AssortmentField;
    struct Case {
        F::Operator op;
        F::Type type;
        const wchar_t* row;
        const wchar_t* value;
        bool holds;
    };
    const Case cases[] = {
        {F::Equal, F::Double, L"12,50", L"12.5", true},
        {F::Equal, F::Double, L"1", L"1.005", true},
        {F::NotEuqal, F::Double, L"1", L"1.005", true},
        {F::Equal, F::Double, L"1", L"1.02", false},
        {F::More, F::Double, L"1,5", L"1.2", true},
        {F::Equal, F::Int, L"12,5", L"12", true},
        {F::More, F::Int, L"12,5", L"12", false},
        {F::EquelMore, F::Int, L"12", L"12", true},
        {F::Less, F::Int, L"9", L"10", true},
        {F::EqualLess, F::Int, L"11", L"10", false},
        {F::Less, F::String, L"9", L"10", false},
        {F::Equal, F::String, L"a", L"A", false},
        {F::NotEuqal, F::String, L"a", L"A", true},
        {F::EqualLess, F::String, L"ab", L"ab", true},
        {F::Equal, static_cast<F::Type>(7), L"1", L"1", false},
        {F::NotEuqal, static_cast<F::Type>(7), L"1", L"2", false},
        {static_cast<F::Operator>(9), F::Int, L"1", L"1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apply(Field(c.op, c.type), c.row, c.value), c.holds)
            << c.op << ' ' << c.type << ' ' << c.row << ' ' << c.value;
    }
}

TEST(AssortmentField, MissingFieldOrParameterFailsEveryOperator) {
    for (const auto op : {AssortmentField::Equal, AssortmentField::NotEuqal}) {
        const AssortmentField field = Field(op, AssortmentField::String);
        EXPECT_FALSE(field.Apply({{L"E", L"1"}}, {{L"d", L"2"}}));
        EXPECT_FALSE(field.Apply({{L"D", L"1"}}, {{L"e", L"2"}}));
    }
}

TEST(AssortmentField, TheFirstCellOfTheFieldCounts) {
    const AssortmentField field = Field(AssortmentField::Equal, AssortmentField::Int);
    EXPECT_TRUE(field.Apply({{L"D", L"5"}, {L"D", L"6"}}, {{L"d", L"5"}}));
}

const char* const kRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<tracing>
  <system pipe="">
    <line><device><name>Пропущено</name></device></line>
  </system>
  <system pipe="Сталь">
    <line><device><name>Труба</name></device></line>
    <cross>
      <device>
        <name>Крестовина</name>
        <field op="equal-more" type="double"><local>D</local><check>d</check></field>
        <field op="???"><check>c</check><local>l</local></field>
        <gost>ГОСТ 1</gost>
      </device>
      <device><gost>ГОСТ 2</gost><name>Вторая</name></device>
    </cross>
    <trans><device><name>Переход</name></device></trans>
  </system>
</tracing>
)";

TEST(TraceOpHolder, ReadsPartsInTheirFixedOrderOnly) {
    kest::testing::TempFolder folder;
    AssortmentsByPipe result;
    CTraceOpHolder holder(result);
    ASSERT_TRUE(holder.Load(WriteRuleFile(folder, kRules)));
    ASSERT_EQ(result.size(), 1u);
    const AssortmentsByPart& parts = result.at(L"Сталь");
    // "line" stands before "cross": only the cross and the transition are read.
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_FALSE(parts.contains(Assortment::Line));
    ASSERT_EQ(parts.at(Assortment::Transition).size(), 1u);
    const auto& cross = parts.at(Assortment::Cross);
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0].m_name, L"Крестовина");
    EXPECT_EQ(cross[0].m_gost, L"ГОСТ 1");
    ASSERT_EQ(cross[0].m_fields.size(), 2u);
    const AssortmentField& first = cross[0].m_fields[0];
    EXPECT_EQ(first.m_local, L"D");
    EXPECT_EQ(first.m_check, L"d");
    EXPECT_EQ(first.m_operator, AssortmentField::EquelMore);
    EXPECT_EQ(first.m_type, AssortmentField::Double);
    // Unknown operator, missing type, "check" before "local" (so it is not found).
    const AssortmentField& second = cross[0].m_fields[1];
    EXPECT_EQ(second.m_operator, AssortmentField::Equal);
    EXPECT_EQ(second.m_type, AssortmentField::String);
    EXPECT_EQ(second.m_local, L"l");
    EXPECT_EQ(second.m_check, L"");
    // "gost" before "name": the name is read, the standard is not.
    EXPECT_EQ(cross[1].m_name, L"Вторая");
    EXPECT_EQ(cross[1].m_gost, L"");
}

TEST(TraceOpHolder, LaterLoadsReplaceTheirPipesAndKeepOthers) {
    kest::testing::TempFolder folder;
    AssortmentsByPipe result;
    result[L"Медь"];
    result[L"Сталь"][Assortment::Tee].emplace_back();
    CTraceOpHolder holder(result);
    ASSERT_TRUE(holder.Load(WriteRuleFile(folder, kRules)));
    EXPECT_TRUE(result.contains(L"Медь"));
    EXPECT_FALSE(result.at(L"Сталь").contains(Assortment::Tee));
}

TEST(TraceOpHolder, UnreadableOrForeignFileChangesNothing) {
    kest::testing::TempFolder folder;
    AssortmentsByPipe result;
    result[L"Медь"];
    CTraceOpHolder holder(result);
    EXPECT_FALSE(holder.Load(CString(folder.Wide("missing.xml").c_str())));
    EXPECT_FALSE(holder.Load(WriteRuleFile(folder, "<rules><system pipe=\"x\"/></rules>")));
    EXPECT_FALSE(holder.Load(WriteRuleFile(folder, "<tracing><system")));
    EXPECT_EQ(result.size(), 1u);
}

}  // namespace

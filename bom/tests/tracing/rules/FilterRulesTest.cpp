/*
 * Pins down how filter rules compare device values and how CRulesHolder reads and searches them.
 * The first two tests take comparison operations from a CRule by code and need no file. The others
 * write XML with WriteRuleFile, hand its path to a CRulesHolder and call Load before looking at
 * the rules. WriteRuleFile writes to one fixed name in the folder, so a second write changes what
 * an existing holder reads at its next Load.
 */
#include <gtest/gtest.h>

#include "bom/tests/tracing/rules/RuleFile.h"
#include "bom/tracing/rules/RulesHolder.h"

namespace {

using rule_testing::WriteRuleFile;

// The low three bits of the type choose how both texts are read: 1 as whole numbers, 2 as doubles,
// 4 as text. Exactly one of them must be set: 9 is binary 1001 and leaves 1, while 8 leaves none
// and 3 leaves two, and then even equal texts fail.
TEST(ExecudeOperation, ComparesByCodeAndTypeBits) {
    struct Case {
        int code;
        unsigned type;
        const wchar_t* left;
        const wchar_t* right;
        bool holds;
    };
    // Equal on doubles takes the comma as a decimal point, so 12,5 equals 12.5, but MoreEqual
    // stops at it and compares 12 with 12.5, which fails. Text order respects case: "B" stands
    // before "a".
    const Case cases[] = {
        {CExecudeOperation::Equal, 2, L"12,5", L"12.5", true},
        {CExecudeOperation::Equal, 2, L"1", L"1.00001", false},
        {CExecudeOperation::MoreEqual, 2, L"12,5", L"12.5", false},  // reads 12
        {CExecudeOperation::LessEqual, 2, L"12,5", L"12.5", true},
        {CExecudeOperation::More, 2, L"12.6", L"12.5", true},
        {CExecudeOperation::Less, 2, L"12.5", L"12.5", false},
        {CExecudeOperation::Equal, 1, L"12,5", L"12", true},
        {CExecudeOperation::More, 1, L"13", L"12", true},
        {CExecudeOperation::Less, 1, L"13", L"12", false},
        {CExecudeOperation::MoreEqual, 4, L"b", L"a", true},
        {CExecudeOperation::Less, 4, L"B", L"a", true},
        {CExecudeOperation::Equal, 4, L"a", L"a", true},
        {CExecudeOperation::Equal, 8, L"1", L"1", false},
        {CExecudeOperation::LessEqual, 8, L"1", L"1", false},
        {CExecudeOperation::Equal, 9, L"1", L"1", true},  // only the lowest three bits count
        {CExecudeOperation::Equal, 3, L"1", L"1", false},
    };
    const CRule rule;
    for (const Case& c : cases) {
        CExecudeOperation* operation = rule.GetOperation(c.code);
        // A null would be dereferenced just below, so the test has to stop here; an EXPECT would
        // go on.
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->GetCode(), c.code);
        EXPECT_EQ(operation->Execude(c.left, c.right, c.type), c.holds)
            << c.code << ' ' << c.type << ' ' << c.left << ' ' << c.right;
    }
    // A code without an operation gives null and no default operation, so callers have to check.
    EXPECT_EQ(rule.GetOperation(5), nullptr);
}

// The elements are pointers, so comparing the vectors compares addresses: both rules hold the very
// same objects. The last two checks fix the order, with Less at 3 before More at 4.
TEST(ExecudeOperation, RulesShareOneInstanceEach) {
    const CRule first, second;
    ASSERT_EQ(first.m_operations.size(), 5u);
    EXPECT_EQ(first.m_operations, second.m_operations);
    EXPECT_EQ(first.m_operations[3]->GetCode(), CExecudeOperation::Less);
    EXPECT_EQ(first.m_operations[4]->GetCode(), CExecudeOperation::More);
}

// The pair "Труба" and "ГОСТ 2" is the second device of one rule and the first of the next, so a
// search by it must look at both places. "Чужой" is in no filter.
const char* const kRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<rules>
  <rule>
    <filter><device name="Отвод" doc="ГОСТ 1"/><device name="Труба" doc="ГОСТ 2"/></filter>
    <condition op="equal" type="double">
      <device name="Отвод" field="D"/><device name="Труба" field="Dn"/>
      <device name="Чужой" field="X"/>
    </condition>
    <condition op="more" type="int"/>
    <condition op="???" type="???"/>
  </rule>
  <rule>
    <filter><device name="Труба" doc="ГОСТ 2"/><device name="Муфта" doc="ГОСТ 3"/></filter>
  </rule>
</rules>
)";

TEST(CRulesHolder, ReadsRulesAndTheirConditions) {
    kest::testing::TempFolder folder;
    const CString path = WriteRuleFile(folder, kRules);
    CRulesHolder holder(path);
    ASSERT_TRUE(holder.Load());
    const auto& rules = holder.GetAllRules();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].m_firstDevice, L"Отвод");
    EXPECT_EQ(rules[0].m_firstDoc, L"ГОСТ 1");
    EXPECT_EQ(rules[0].m_secondDevice, L"Труба");
    EXPECT_EQ(rules[0].m_secondDoc, L"ГОСТ 2");
    ASSERT_EQ(rules[0].m_conditions.size(), 3u);
    const CRuleCondition& first = rules[0].m_conditions[0];
    EXPECT_EQ(first.m_operator, CExecudeOperation::Equal);
    EXPECT_EQ(first.m_type, 2u);
    EXPECT_EQ(first.m_firstFields, std::vector<CString>{L"D"});
    // A field goes to the second list when its device is not the first one, so "X" of the foreign
    // device lands beside "Dn".
    EXPECT_EQ(first.m_secondFields, (std::vector<CString>{L"Dn", L"X"}));
    EXPECT_EQ(rules[0].m_conditions[1].m_operator, CExecudeOperation::More);
    EXPECT_EQ(rules[0].m_conditions[1].m_type, 1u);
    // Unknown texts: equal, and no type, so that nothing compares true.
    EXPECT_EQ(rules[0].m_conditions[2].m_operator, CExecudeOperation::Equal);
    EXPECT_EQ(rules[0].m_conditions[2].m_type, 0u);
}

TEST(CRulesHolder, FindsRulesByEitherDevice) {
    kest::testing::TempFolder folder;
    const CString path = WriteRuleFile(folder, kRules);
    CRulesHolder holder(path);
    ASSERT_TRUE(holder.Load());
    std::vector<CRule> found;
    ASSERT_TRUE(holder.GetRules(L"Труба", L"ГОСТ 2", found));
    EXPECT_EQ(found.size(), 2u);
    // The vector is reused without clearing: one rule, not three, shows that GetRules replaces its
    // contents.
    ASSERT_TRUE(holder.GetRules(L"Муфта", L"ГОСТ 3", found));
    EXPECT_EQ(found.size(), 1u);
    // Name and document must match within one device. Both texts occur in the first rule, or in
    // the second, only on different devices, so nothing is found and the old result is emptied.
    EXPECT_FALSE(holder.GetRules(L"Муфта", L"ГОСТ 2", found));
    EXPECT_TRUE(found.empty());
}

TEST(CRulesHolder, EachLoadAppendsAndAFaultyRuleKeepsThoseBefore) {
    kest::testing::TempFolder folder;
    CString path = WriteRuleFile(folder, kRules);
    CRulesHolder holder(path);
    ASSERT_TRUE(holder.Load());
    ASSERT_TRUE(holder.Load());
    // Loading the same file twice is not noticed as a repetition: 2 + 2 = 4.
    EXPECT_EQ(holder.GetAllRules().size(), 4u);
    // One device alone in a filter makes Load fail. The file name is the same as before, which is
    // why the existing holder reads the new text.
    path = WriteRuleFile(folder,
                         "<rules><rule><filter><device name=\"a\" doc=\"b\"/></filter></rule>"
                         "</rules>");
    EXPECT_FALSE(holder.Load());
    // A rule with a condition but no filter fails as well.
    path = WriteRuleFile(folder, "<rules><rule><condition/></rule></rules>");
    EXPECT_FALSE(holder.Load());
    EXPECT_EQ(holder.GetAllRules().size(), 4u);
}

TEST(CRulesHolder, EmptyRootLoadsAndForeignFilesFail) {
    kest::testing::TempFolder folder;
    CString path = WriteRuleFile(folder, "<rules/>");
    CRulesHolder holder(path);
    // A root without rules is a success with an empty list; it is the root's name that decides, as
    // the next file shows.
    EXPECT_TRUE(holder.Load());
    EXPECT_TRUE(holder.GetAllRules().empty());
    path = WriteRuleFile(folder, "<tracing/>");
    EXPECT_FALSE(holder.Load());
    path = CString(folder.Wide("missing.xml").c_str());
    EXPECT_FALSE(holder.Load());
}

}  // namespace

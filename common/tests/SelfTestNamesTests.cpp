#include <gtest/gtest.h>

#include <string>

#include "common/LanguagePack.h"
#include "common/SelfTestNames.h"
#include "platform/testing/TableRow.h"

namespace {

using namespace kest::selftest;

const std::pair<Operation, const wchar_t*> kNames[] = {
    {Operation::Constructor, L"Constructor"},
    {Operation::Assign, L"AssignMethod"},
    {Operation::Setter, L"SetterMethod"},
    {Operation::Equal, L"EqualOp"},
    {Operation::NotEqual, L"NotEqualOp"},
    {Operation::Less, L"LessOp"},
    {Operation::LessOrEqual, L"LessOrEqualOp"},
    {Operation::Greater, L"GreterOp"},
    {Operation::GreaterOrEqual, L"GreterOrEqualOp"},
    {Operation::Copy, L"CopyMethod"},
    {Operation::Clone, L"CloneMethod"},
    {Operation::DebugInfo, L"DebugInfo"},
};

TEST(SelfTestNames, HoldTheirTextsInEveryLanguage) {
    for (const auto language :
         {languagePack::Localization::Russian, languagePack::Localization::Ukrainian,
          languagePack::Localization::English}) {
        languagePack::InitKestFuncsLanguage(language);
        for (const auto& row : kNames) {
            SCOPED_TRACE(kest::testing::RowOf(kNames, row));
            const auto& [operation, name] = row;
            EXPECT_EQ(OperationName(operation).str(), name);
        }
    }
}

TEST(SelfTestNames, ResultNamesJoinUnitAndOperation) {
    const CString unit = L"Metr";
    EXPECT_EQ((unit + L"::" + OperationName(Operation::Greater)).str(), L"Metr::GreterOp");
    EXPECT_EQ((unit + L"::" + OperationName(Operation::Less)).str(), L"Metr::LessOp");
    EXPECT_EQ((unit + L"::" + OperationName(Operation::Assign)).str(), L"Metr::AssignMethod");
}

TEST(SelfTestNames, ConversionTableStartsEmptyAndOrdersKeysUnsigned) {
    ConversionFactorTable& table = ConversionFactors();
    EXPECT_TRUE(table.empty());
    table[0xFFFFFFFFFFFFFFFFull][2] = 0.001;
    table[1][0x8000000000000000ull] = 1000;
    table[1][7] = 10;
    EXPECT_EQ(table.begin()->first, 1u);
    EXPECT_EQ(table.begin()->second.begin()->first, 7u);
    EXPECT_EQ(&ConversionFactors(), &table);
    table.clear();
}

}  // namespace

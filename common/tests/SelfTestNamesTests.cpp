#include <gtest/gtest.h>

#include <string>

#include "common/selftest/SelfTestNames.h"
#include "common/system/LanguagePack.h"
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

}  // namespace

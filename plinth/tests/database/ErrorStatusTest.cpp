/*
 * Checks how a failing status turns into an exception: CheckStatus is handed codes, and the error
 * it throws must carry the status's name as its message and the status itself. The parameterised
 * cases feed one throwing test; the plain tests cover eOk, the base class a caller may catch, and
 * copying of the exception object.
 */
#include <gtest/gtest.h>

#include <string>

#include "plinth/database/ErrorStatus.h"

namespace {

struct StatusCase {
    int value;
    const wchar_t* message;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << "status " << c.value; }

class CheckStatusThrows : public testing::TestWithParam<StatusCase> {};

TEST_P(CheckStatusThrows, CarriesStatusAndName) {
    const auto status = static_cast<Acad::ErrorStatus>(GetParam().value);
    try {
        CheckStatus(status);
        FAIL() << "no throw";
    } catch (const Mishap::CErrorI& error) {
        EXPECT_EQ(std::wstring(error.GetMessageW()), GetParam().message);
        // The catch is by a base reference, so this cast succeeds only if the thrown object kept
        // its concrete type.
        const auto* carried = dynamic_cast<const cmnAcadDB::CErrorStatus*>(&error);
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(carried->GetErrorStatus(), status);
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, CheckStatusThrows,
                         testing::Values(StatusCase{3, L"eInvalidInput"},
                                         StatusCase{80, L"eWasErased"}, StatusCase{123456, L""}));

TEST(CheckStatus, OkDoesNothing) { EXPECT_NO_THROW(CheckStatus(Acad::eOk)); }

TEST(CheckStatus, CaughtAsRuntimeError) {
    EXPECT_THROW(CheckStatus(Acad::eNullObjectId), Mishap::CRuntimeError);
}

TEST(CErrorStatus, CopyAndAssignKeepMessageAndStatus) {
    const cmnAcadDB::CErrorStatus original(Acad::eWasErased);
    const cmnAcadDB::CErrorStatus copy(original);
    cmnAcadDB::CErrorStatus assigned(Acad::eOk);
    assigned = original;
    // The braced list copies both objects once more, so a second-generation copy is what gets
    // checked.
    for (const auto& e : {copy, assigned}) {
        EXPECT_EQ(e.GetErrorStatus(), Acad::eWasErased);
        EXPECT_EQ(std::wstring(e.GetMessageW()), L"eWasErased");
    }
}

}  // namespace

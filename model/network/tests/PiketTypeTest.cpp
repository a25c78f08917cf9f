/*
 * Checks PiketType as an independent value and then its text form. The text follows a format set
 * on the class, not on one station, so a change affects every station. Tests that change the
 * format belong in the StationFormat fixture, which puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/network/PiketType.h"
#include "platform/testing/TableRow.h"

namespace wl {
namespace {

TEST(PiketType, ConstructorsFillTheirFieldsInOrder) {
    const PiketType unset;
    EXPECT_EQ(unset.GetIdex(), 0);
    EXPECT_EQ(unset.GetBase(), 0);
    EXPECT_EQ(unset.GetPusValue(), 0.0);

    const PiketType full(3, 7, 12.5);
    EXPECT_EQ(full.GetIdex(), 3);
    EXPECT_EQ(full.GetBase(), 7);
    EXPECT_EQ(full.GetPusValue(), 12.5);

    // With two arguments the first is the base, not the index, which stays 0.
    const PiketType basePlus(7, 12.5);
    EXPECT_EQ(basePlus.GetIdex(), 0);
    EXPECT_EQ(basePlus.GetBase(), 7);
    EXPECT_EQ(basePlus.GetPusValue(), 12.5);
}

TEST(PiketType, CopiesDoNotShareTheirStation) {
    const PiketType source(1, 2, 3.0);
    PiketType copy(source);
    copy = PiketType(9, 9, 9.0);
    EXPECT_EQ(source.GetBase(), 2);
    EXPECT_EQ(copy.GetBase(), 9);

    PiketType assigned;
    assigned = source;
    assigned = PiketType(4, 4.0);
    EXPECT_EQ(source.GetIdex(), 1);
    EXPECT_EQ(source.GetPusValue(), 3.0);
}

class StationFormat : public ::testing::Test {
protected:
    // Runs after each test, even when an assertion has failed, so a changed format cannot leak
    // into later tests.
    ~StationFormat() override { PiketType::SetFormat(L"ПК[P]+[L:2]"); }
};

TEST_F(StationFormat, TextFollowsTheLibraryWideFormat) {
    const PiketType station(5, 7, 12.5);
    // Checked before the first SetFormat call, so it covers the format in force at the start.
    EXPECT_EQ(station.ToString(), L"ПК7+12.50");

    // [I] is the index, [P] the base and [L:n] the rest with n decimals, two if n is left out.
    // With none, 12.5 becomes 12, since an exact half goes to the even digit. Malformed or
    // unclosed placeholders stay as literal text, and 99 decimals are cut to a fixed maximum.
    const struct {
        std::wstring format;
        std::wstring text;
    } cases[] = {
        {L"[P]+[L:0]", L"7+12"},
        {L"[I]/[P]+[L:3]", L"5/7+12.500"},
        {L"[P]+[L]", L"7+12.50"},
        {L"ПК [P]", L"ПК 7"},
        {L"[L:x] [P", L"[L:x] [P"},
        {L"[L:2", L"[L:2"},
        {L"", L""},
        {L"[L:99]", L"12.500000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        PiketType::SetFormat(c.format);
        EXPECT_EQ(station.ToString(), c.text);
    }
}

}  // namespace
}  // namespace wl

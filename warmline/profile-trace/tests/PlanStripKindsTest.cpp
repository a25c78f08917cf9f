// The stored names of the plan strip's kinds are part of the drawing format: drawings written
// with them must read back, so they are held here as the drawings carry them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "warmline/profile-trace/PlanStripKinds.h"

namespace {

using wl::profile::PlanStripKinds;
using wl::profile::StripEntity;

// Copies the keys into strings so that two lists compare by their text; the raw pointers would
// compare by address.
std::vector<std::wstring> Texts(std::span<const wchar_t* const> keys) {
    return {keys.begin(), keys.end()};
}

TEST(PlanStripKinds, EachKindStoresUnderItsOwnNameAndCode) {
    // The table is matched by position, so the order of the kinds counts as well as their values.
    // Codes need not follow on from one another: 134 is followed by 137, and 139 by 141. The type
    // is a set of bits: 9 is 8 + 1, and 25 adds 16, the bit for a label.
    const struct {
        const wchar_t* name;
        int code;
        StripEntity entity;
        int type;
    } expected[] = {
        {L"WL_TRACE_PLANLINE", 123, StripEntity::Line, 9},
        {L"WL_CP_PLANLINE", 124, StripEntity::BlockReference, 25},
        {L"WL_COMPENSATOR_PLANLINEN", 125, StripEntity::BlockReference, 25},
        {L"WL_FIXSUP_PLANLINE", 126, StripEntity::BlockReference, 25},
        {L"WL_INTERSECT_PLANLINE", 127, StripEntity::BlockReference, 9},
        {L"WL_OVERFALL_PLANLINE", 128, StripEntity::BlockReference, 9},
        {L"WL_THERMALUNIT_PLANLINE", 129, StripEntity::BlockReference, 25},
        {L"WL_PUMPPLANT_PLANLINE", 130, StripEntity::BlockReference, 9},
        {L"WL_CUSTOMER_PLANLINE", 131, StripEntity::BlockReference, 9},
        {L"WL_SLSUP_PLANLINEN", 132, StripEntity::BlockReference, 9},
        {L"WL_SOURCE_PLANLINE", 133, StripEntity::BlockReference, 9},
        {L"WL_TURN_PLANLINE", 134, StripEntity::Polyline, 9},
        {L"WL_BRANCH_PLANLINE", 137, StripEntity::Polyline, 9},
        {L"WL_DRAINAGE_PLANLINE", 138, StripEntity::Line, 9},
        {L"WL_CANAL_PLANLINE", 139, StripEntity::Line, 9},
        {L"WL_TRACE_PLANLINE", 141, StripEntity::AlignedDimension, 9},
    };
    const auto kinds = PlanStripKinds();
    // Has to stop the test on a mismatch, since the loop indexes the expected table by the kinds'
    // own count.
    ASSERT_EQ(kinds.size(), std::size(expected));
    std::set<int> codes;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].className);
        EXPECT_STREQ(kinds[i].stored.key, expected[i].name);
        EXPECT_EQ(kinds[i].stored.code, expected[i].code);
        EXPECT_EQ(kinds[i].entity, expected[i].entity);
        EXPECT_EQ(kinds[i].dataType, expected[i].type);
        // Every kind names the profile view it belongs to.
        ASSERT_FALSE(kinds[i].xdataKeys.empty());
        EXPECT_STREQ(kinds[i].xdataKeys[0], L"Handle");
        // A label part only where the type holds one.
        EXPECT_EQ(kinds[i].labelKeys.empty(), (kinds[i].dataType & 16) == 0);
        // Codes must differ because names do not: the trace and the dimension both store under
        // WL_TRACE_PLANLINE, and only 123 against 141 tells them apart.
        codes.insert(kinds[i].stored.code);
    }
    EXPECT_EQ(codes.size(), kinds.size());
    // The compensator's type depends on the object. Type 0 gives 29, which is 25 with the bit 4
    // added, while type 2 keeps the 25 of the table.
    EXPECT_EQ(wl::profile::CompensatorStripDataType(0), 29);
    EXPECT_EQ(wl::profile::CompensatorStripDataType(2), 25);
}

TEST(PlanStripKinds, AKindsKeysComeByPart) {
    const auto kinds = PlanStripKinds();
    // Returns a pointer into kinds, which therefore has to outlive its use, or null when no kind
    // has the name. The cast on the last line gives both returns the same type, as a lambda
    // without a declared return type requires.
    const auto find = [&](const std::wstring& name) {
        for (const auto& kind : kinds)
            if (name == kind.className) return &kind;
        return static_cast<const wl::profile::PlanStripKind*>(nullptr);
    };
    const auto* thermal = find(L"CProfPLineTermalUnit");
    ASSERT_NE(thermal, nullptr);
    // The lists are compared in order, so moving a key within a part fails as surely as renaming
    // it.
    EXPECT_EQ(Texts(thermal->xdataKeys),
              (std::vector<std::wstring>{L"Handle", L"ProfScale", L"BlockName", L"CellHeight"}));
    EXPECT_EQ(Texts(thermal->graphicsKeys),
              (std::vector<std::wstring>{L"InsPt", L"DirX", L"Length", L"Width", L"Radius"}));
    EXPECT_EQ(Texts(thermal->labelKeys), std::vector<std::wstring>{L"NameKey"});
    const auto* branch = find(L"CProfPLineConnection");
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(Texts(branch->xdataKeys),
              (std::vector<std::wstring>{L"Handle", L"CellHeight", L"Angle", L"Laying"}));
    EXPECT_EQ(Texts(branch->graphicsKeys), (std::vector<std::wstring>{L"StartPt", L"DirX"}));
    const auto* compensator = find(L"CProfPLineCompensator");
    ASSERT_NE(compensator, nullptr);
    // There is no block name among these keys: a compensator's block is worked out from its side
    // and type, so both have to be stored.
    EXPECT_EQ(
        Texts(compensator->xdataKeys),
        (std::vector<std::wstring>{L"Handle", L"ProfScale", L"CellHeight", L"Side", L"TypeKey"}));
    // The links from a branch and from a turn to their angular dimensions are stored under these
    // two different keys. With either one changed, the link in a drawing already written would no
    // longer be found.
    EXPECT_STREQ(wl::profile::strip_keys::kBranchAngleDim, L"DimAngMarkKey");
    EXPECT_STREQ(wl::profile::strip_keys::kTurnAngleDim, L"DIM");
}

}  // namespace

/*
 * Checks two helpers that work on a profile and its entities without drawing a frame. A station
 * close to an end of the profile is pulled onto that end, and others stay as they are. Links
 * written as marks on an owner entity are read back as object ids, and a lookup that fails clears
 * the id it was given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plinth/xdata/EntityMarks.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

// The station is changed in place and the call returns 300 whatever the station is. So
// 299.9999996, off by 0.0000004, becomes 300, while 299.999998, off by 0.000002, stays.
TEST(StationSnap, StationsWithinAMillionthOfAnEndBecomeThatEnd) {
    const CProfInfo info = profiletest::FrameProfile();
    struct Case {
        double station;
        double snapped;
    };
    const std::vector<Case> cases = {
        {0.0000004, 0.0},     {-0.0000004, 0.0},        {300.0000004, 300.0}, {299.9999996, 300.0},
        {0.000002, 0.000002}, {299.999998, 299.999998}, {150.0, 150.0}};
    for (const Case& test : cases) {
        double station = test.station;
        EXPECT_DOUBLE_EQ(wl::profile::SnapStationToProfile(info, station), 300.0);
        EXPECT_DOUBLE_EQ(station, test.snapped) << test.station;
    }
}

class LinkedIds : public drafttest::DraftDrawing {};

TEST_F(LinkedIds, TheLinksGiveTheEntitiesTheirHandlesName) {
    OpenNew();
    const AcDbObjectId owner = AddLine(0, 0, 1, 1);
    const AcDbObjectId ordinate = AddLine(0, 0, 0, 1);
    const AcDbObjectId note = AddLine(1, 0, 1, 1);
    const AcDbObjectId left = AddLine(2, 0, 2, 1);
    const AcDbObjectId right = AddLine(3, 0, 3, 1);
    ASSERT_TRUE(utlXData::markEntity(owner, L"ORDINATE", ordinate.handle()));
    ASSERT_TRUE(utlXData::markEntity(owner, L"NOTE", note.handle()));
    ASSERT_TRUE(utlXData::markEntity(owner, L"LEFT_DEPTH", left.handle()));
    ASSERT_TRUE(utlXData::markEntity(owner, L"RIGHT_DEPTH", right.handle()));
    AcDbObjectId found;
    EXPECT_EQ(wl::profile::GetLinkedOrdinateId(owner, found), Acad::eOk);
    EXPECT_EQ(found, ordinate);
    EXPECT_EQ(wl::profile::GetLinkedNoteId(owner, found), Acad::eOk);
    EXPECT_EQ(found, note);
    AcDbObjectId leftFound, rightFound;
    wl::profile::GetLinkedDepthIds(owner, leftFound, rightFound);
    EXPECT_EQ(leftFound, left);
    EXPECT_EQ(rightFound, right);
    // The ordinate line carries no links of its own. The id still holds the note from the earlier
    // lookup, so a null here shows that the failed call cleared it.
    EXPECT_NE(wl::profile::GetLinkedOrdinateId(ordinate, found), Acad::eOk);
    EXPECT_TRUE(found.isNull());
}

}  // namespace

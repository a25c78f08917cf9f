/*
 * Pins down how CHeatMainSegment behaves as a value: its defaults, laying texts, plan geometry,
 * profile slope, identifier map and copies. Several tests run a table of rows through one reused
 * segment, with SCOPED_TRACE telling which row failed. The length in metres is the one result that
 * depends on a second object, a CTraceModel the segment has been added to. The copy test changes
 * the source after assigning it, so that state shared between two segments would show in the
 * target.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/network/HeatMainSegment.h"
#include "platform/testing/TableRow.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

TEST(HeatMainSegment, NewSegmentDefaults) {
    const CHeatMainSegment segment;
    EXPECT_EQ(segment.GetLaying(), HeatingMainType::kNoLaying);
    EXPECT_STREQ(segment.GetLayingStr(), L"");
    EXPECT_STREQ(segment.GetSectionNumber(), L"");
    EXPECT_TRUE(segment.GetSectionDir());
    EXPECT_FALSE(segment.GetIsDrainage());
    // The two side fields start from different values, 1 for drainage and 0 for the wall, so they
    // cannot share one default.
    EXPECT_EQ(segment.GetDrainageSide(), 1);
    EXPECT_EQ(segment.GetWallSide(), 0);
    EXPECT_EQ(segment.GetChanelHeight(), 0.0);
    EXPECT_EQ(segment.GetStartPiket().GetBase(), 0);
    EXPECT_TRUE(segment.GetProfIdentMap().empty());
}

TEST(HeatMainSegment, LayingTexts) {
    const struct {
        int laying;
        std::wstring text;
    } cases[] = {
        {0, L"Бесканальная"},
        {1, L"В проходном канале"},
        {2, L"В непроходном канале"},
        {3, L"На низких опорах"},
        {4, L"На высоких опорах"},
        {5, L"По стене"},
        {6, L"На эстакадах"},
        {7, L""},
        {-1, L""},
        {8, L""},
    };
    // One segment serves all rows, so each SetLaying must fully replace the text left by the row
    // before.
    CHeatMainSegment segment;
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        // The cast lets codes outside 0 to 6 reach the lookup. For 7, 8 and -1 the answer must be
        // an empty text.
        EXPECT_EQ(CHeatMainSegment::GetLayingString(static_cast<HeatingMainType::LAYING>(c.laying)),
                  c.text);
        // SetLaying takes the raw number, so out-of-range codes can also be stored in a segment;
        // after SetLaying(8) its text is empty.
        segment.SetLaying(c.laying);
        EXPECT_EQ(segment.GetLayingStr(), c.text);
    }
}

TEST(HeatMainSegment, PlanLengthDirectionAndMetres) {
    // A 3-4-5 triangle, so the plan length is exactly 5.
    CHeatMainSegment segment(HeatingMainType::kChannelless, {0.0, 0.0}, {3.0, 4.0});
    EXPECT_DOUBLE_EQ(segment.GetLengthAcad(), 5.0);
    // The direction is end minus start and keeps its length: (3, 4), not the unit vector (0.6,
    // 0.8).
    const CVector2d direction = segment.GetDirection();
    EXPECT_EQ(direction.x, 3.0);
    EXPECT_EQ(direction.y, 4.0);
    // Metres need the scale of a model. Until the segment belongs to one, the answer is the marker
    // kNoLength.
    EXPECT_EQ(segment.GetLengthMeter(), kNoLength);

    CTraceModel fullMetre;
    // Metres are the drawn length times the scale over 1000: 5 * 1000 / 1000 = 5 here, and 5 * 500
    // / 1000 = 2.5 for the model below.
    fullMetre.SetScale(1000);
    EXPECT_TRUE(segment.AddToModel(fullMetre));
    EXPECT_DOUBLE_EQ(segment.GetLengthMeter(), 5.0);
    CTraceModel halfMetre;
    halfMetre.SetScale(500);
    // The segment is already in the first model. The one it was added to last supplies the scale.
    segment.AddToModel(halfMetre);
    EXPECT_DOUBLE_EQ(segment.GetLengthMeter(), 2.5);
    // The scale changes without adding the segment again, so this also proves that the length is
    // worked out from the model's current scale and not stored. A zero scale gives kNoLength, not
    // a length of 0.
    halfMetre.SetScale(0);
    EXPECT_EQ(segment.GetLengthMeter(), kNoLength);
}

TEST(HeatMainSegment, PointsOnTheSegment) {
    const CHeatMainSegment segment(HeatingMainType::kChannelless, {0.0, 0.0}, {3.0, 4.0});
    const struct {
        CPoint2d point;
        bool on;
    } cases[] = {
        {{0.0, 0.0}, true},   {{3.0, 4.0}, true},    {{1.5, 2.0}, true},    {{6.0, 8.0}, false},
        {{1.5, 2.01}, false}, {{-0.3, -0.4}, false}, {{1.5, 2.0001}, true},  // within the length
                                                                             // tolerance: 2h²/L is
                                                                             // far below 1e-6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        // The tolerance applies to the distances to both ends added together, compared with the
        // length 5. Points on the line but past an end fail clearly: (6, 8) gives 10 + 5 = 15, and
        // (-0.3, -0.4) gives 0.5 + 5.5 = 6. For (1.5, 2.01) the offset h is 0.01 * 0.6 = 0.006, so
        // the excess 2h²/L is about 1.4e-5 and the point is off. For (1.5, 2.0001) it is about
        // 1.4e-9 and the point is on.
        EXPECT_EQ(segment.HasPoint(c.point), c.on) << c.point.x << ", " << c.point.y;
    }
}

TEST(HeatMainSegment, InclineOnTheProfile) {
    // Incline is rise over run, signed from start to end: (9 - 10) / 100 = -0.01 and (12 - 10) /
    // 50 = 0.04. A run of zero or one going backwards gives 0, which avoids the division by zero
    // and a slope of flipped sign.
    const struct {
        CPoint2d start;
        CPoint2d end;
        double incline;
    } cases[] = {
        {{0.0, 10.0}, {100.0, 9.0}, -0.01},
        {{0.0, 10.0}, {0.0, 9.0}, 0.0},
        {{0.0, 10.0}, {-5.0, 9.0}, 0.0},
        {{0.0, 10.0}, {50.0, 12.0}, 0.04},
    };
    CHeatMainSegment segment;
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        // The 4M getters return references into the segment, so assigning to them edits its
        // profile points in place.
        segment.GetProfStart4M() = c.start;
        segment.GetProfEnd4M() = c.end;
        EXPECT_DOUBLE_EQ(segment.GetIncline(), c.incline);
    }
}

TEST(HeatMainSegment, ProfileIdentifiersOverwrite) {
    CHeatMainSegment segment;
    segment.AddProfIdent(L"P1", HeatingMainType::kBeginsAtStart);
    // Adding a known identifier replaces its value: the map keeps one entry, and the later
    // kContinues wins.
    segment.AddProfIdent(L"P1", HeatingMainType::kContinues);
    EXPECT_EQ(segment.GetProfIdentMap().size(), 1u);
    // Preset to a value that was never stored under P1, so the check below proves that the lookup
    // wrote to it.
    HeatingMainType::StartProfIdent how = HeatingMainType::kBeginsAtEnd;
    EXPECT_TRUE(segment.GetProdIdent(L"P1", how));
    EXPECT_EQ(how, HeatingMainType::kContinues);
    // Reset before the failing lookup, which must return false and leave the caller's variable as
    // it was.
    how = HeatingMainType::kBeginsAtEnd;
    EXPECT_FALSE(segment.GetProdIdent(L"P2", how));
    EXPECT_EQ(how, HeatingMainType::kBeginsAtEnd);
}

TEST(HeatMainSegment, AssignmentCopiesEveryFieldIndependently) {
    // Fields such as the section direction and the drainage flag are set to the opposite of their
    // defaults. A field that the assignment skipped would read as its default in the target and
    // fail below.
    CHeatMainSegment source(HeatingMainType::kAlongWall, {1.0, 2.0}, {3.0, 4.0});
    source.SetSectionNumber(L"У-7");
    source.SetStartPiket(PiketType(2, 15.5));
    source.SetEndPiket(PiketType(3, 1.0));
    source.SetChanelHeight(0.8);
    source.SetSectionDir(false);
    source.SetIsDrainage(true);
    source.SetDrainageSide(HeatingMainType::kSide0);
    source.SetWallSide(HeatingMainType::kSide1);
    source.AddProfIdent(L"P", HeatingMainType::kBeginsAtEnd);

    CHeatMainSegment target;
    target = source;
    // From here on only the source changes, through setters and through the references it hands
    // out. The target must keep the values it took at the assignment.
    source.SetStartPiket(PiketType(9, 9.0));
    source.GetProfIdentMap4M().clear();
    source.GetStart4M() = {7.0, 7.0};
    source.SetSectionNumber(L"");

    EXPECT_EQ(target.GetLaying(), HeatingMainType::kAlongWall);
    EXPECT_EQ(target.GetStart().x, 1.0);
    EXPECT_EQ(target.GetEnd().y, 4.0);
    EXPECT_STREQ(target.GetSectionNumber(), L"У-7");
    EXPECT_EQ(target.GetStartPiket().GetBase(), 2);
    EXPECT_EQ(target.GetStartPiket().GetPusValue(), 15.5);
    EXPECT_EQ(target.GetEndPiket().GetBase(), 3);
    EXPECT_EQ(target.GetChanelHeight(), 0.8);
    EXPECT_FALSE(target.GetSectionDir());
    EXPECT_TRUE(target.GetIsDrainage());
    EXPECT_EQ(target.GetDrainageSide(), HeatingMainType::kSide0);
    EXPECT_EQ(target.GetWallSide(), HeatingMainType::kSide1);
    EXPECT_EQ(target.GetProfIdentMap().count(L"P"), 1u);

    // The copy constructor is separate from assignment, so it gets its own check: clearing the
    // target's map must leave the copy's single entry.
    const CHeatMainSegment copy(target);
    target.GetProfIdentMap4M().clear();
    EXPECT_EQ(copy.GetProfIdentMap().size(), 1u);
}

TEST(HeatMainSegment, NoGridCoordinates) {
    const CHeatMainSegment segment(HeatingMainType::kChannelless, {5.0, 5.0}, {6.0, 6.0});
    // The grid coordinates stay 0 although the plan points are 5 and 6: they are not derived from
    // the plan.
    EXPECT_EQ(segment.GetStartCoord().x, 0.0);
    EXPECT_EQ(segment.GetEndCoord().y, 0.0);
}

TEST(HeatMainSegment, ANullTextIsEmpty) {
    CHeatMainSegment segment;
    segment.SetSectionNumber(L"1");
    // The text "1" is set first, so a null that was merely ignored would leave it in place and
    // fail.
    segment.SetSectionNumber(nullptr);
    EXPECT_STREQ(segment.GetSectionNumber(), L"");
}

}  // namespace
}  // namespace wl

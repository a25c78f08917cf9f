// The piezometric graph over a profile frame: head lines through the stations' heads, a pump
// station's step from inlet to outlet, the scale's top and ticks, and the axes' arrows.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "profile/info/ProfInfo.h"
#include "warmline/hydraulics/PiezoGraphBuilder.h"
#include "warmline/options/OptionVariables.h"

namespace {

using wl::CPiezoGraphBuilder;
using wl::CPiezoStationMap;

// Builds the piezometric graph over a made-up profile and checks each entity's coordinates, widths
// and properties. The builder takes its settings from shared option values, which Option returns
// by reference, so SetUp writes them all before each fixture test. Build() then turns the profile
// and the stations, keyed by distance along the path, into entities in a fixed order: supply line,
// return line, horizontal axis, scale axis, then a tick and its number for each step. The static
// helpers for heads and the scale's top are also tested without a drawing.
template <typename T>
T& Option(const wchar_t* key) {
    return wl::OptionValue<T>(L"piezo-graph-opt", key);
}

// The settings as a new configuration has them.
void SetGraphOptions() {
    // Gap between the top of the profile frame and the graph's axis.
    Option<double>(L"vert-offset") = 10.0;
    // Shared out over the scale's top value: with a top of 50 m each metre of head takes 1.4
    // units.
    Option<double>(L"graph-height") = 70.0;
    Option<int>(L"step-value") = 10;
    Option<double>(L"arrow-length") = 2.0;
    Option<double>(L"shelf-length") = 2.0;
    Option<CEntOptItem>(L"frame-opt").layer = L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК";
    auto& supply = Option<CPolyOptItem>(L"pod-line-opt");
    supply.layer = L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ПОДАЮЩИЙ";
    supply.color = 1;
    auto& back = Option<CPolyOptItem>(L"obr-line-opt");
    back.layer = L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ОБРАТНЫЙ";
    back.color = 4;
    auto& text = Option<CMTextOptItem>(L"value-text-opt");
    text.layer = L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ШКАЛА_ТЕКСТ";
    text.styleName = L"ВЛ_НАДПИСЬ";
    text.height = 2.5;
}

// Owns the entities that Build() hands over and deletes them at the end of the test, so it must
// not be copied.
struct Entities {
    std::vector<AcDbEntity*> list;
    ~Entities() {
        for (auto* entity : list) delete entity;
    }
    // Gives null when the entity is not a polyline, which ExpectVertices reports; an index past
    // the end throws.
    AcDbPolyline* Line(std::size_t index) const { return AcDbPolyline::cast(list.at(index)); }
};

std::vector<AcGePoint2d> Vertices(const AcDbPolyline* line) {
    std::vector<AcGePoint2d> points(line->numVerts());
    for (unsigned int i = 0; i < line->numVerts(); ++i) line->getPointAt(i, points[i]);
    return points;
}

void ExpectVertices(const AcDbPolyline* line, const std::vector<AcGePoint2d>& expected) {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(line, nullptr);
    const auto points = Vertices(line);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << i;
    }
}

// A frame at (100, 200), one drawing unit per metre along, ten per metre of mark, marks from
// 100 to 110, 100 m long: the graph's axis runs at 200 + 100 + 10. The options take a
// working drawing for their layers and style.
class PiezoGraph : public dbtest::DrawingTest {
protected:
    void SetUp() override {
        SetGraphOptions();
        profile.SetBasePoint(AcGePoint2d(100.0, 200.0));
        // Twice the unit length on purpose: a station at 30 m is still expected at x = 130, so
        // only the direction counts.
        profile.baseLineVec = AcGeVector2d(2.0, 0.0);
        profile.ordinateVec = AcGeVector2d(0.0, 1.0);
        profile.SetHorScale(0.001);
        profile.SetVertScale(0.01);
        profile.SetHorizon(100.0, 110.0);
        // Lengths of the path's two parts, 100 m together. No station stands on the joint at 60 m.
        profile.SetPathPntDist({60.0, 40.0});
        stations[0.0] = {{L"ObjType", L"1"}, {L"Ht_pod", L"47"}, {L"Ht_obr", L"20"}};
        stations[30.0] = {{L"ObjType", L"4"},
                          {L"Hin_pod", L"40"},
                          {L"Hout_pod", L"45,5"},
                          {L"Hin_obr", L"25"},
                          {L"Hout_obr", L"22"}};
        // Zero heads are valid values: the lines come down to the axis here and do not skip the
        // station.
        stations[50.0] = {{L"ObjType", L"2"}, {L"H_pod", L"0"}, {L"H_obr", L"0"}};
        stations[80.0] = {{L"ObjType", L"3"}, {L"H_pod", L"35,5"}, {L"H_obr", L"30"}};
    }

    // Makes a new builder on each call, so changes a test makes to options or stations take
    // effect.
    bool Build() { return CPiezoGraphBuilder(&profile, &stations).Build(entities.list); }

    CProfInfo profile;
    CPiezoStationMap stations;
    Entities entities;
};

constexpr double kAxis = 310.0;
// The greatest supply head is 47 and the step is 10, so the scale ends at 50 and its 70 units are
// divided by that.
constexpr double kScale = 70.0 / 50.0;

TEST_F(PiezoGraph, HeadLinesPassThroughEveryHeadAndAPumpStationStepsFromInletToOutlet) {
    ASSERT_TRUE(Build());
    // The pump station gives two vertices at x = 130, inlet then outlet, so the line rises
    // vertically from 40 to 45.5; the return line below drops from 25 to 22.
    ExpectVertices(entities.Line(0), {{100, kAxis + kScale * 47},
                                      {130, kAxis + kScale * 40},
                                      {130, kAxis + kScale * 45.5},
                                      {150, kAxis},
                                      {180, kAxis + kScale * 35.5}});
    ExpectVertices(entities.Line(1), {{100, kAxis + kScale * 20},
                                      {130, kAxis + kScale * 25},
                                      {130, kAxis + kScale * 22},
                                      {150, kAxis},
                                      {180, kAxis + kScale * 30}});
    EXPECT_EQ(CString(entities.list[0]->layer()), L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ПОДАЮЩИЙ");
    EXPECT_EQ(entities.list[0]->colorIndex(), 1);
    EXPECT_EQ(CString(entities.list[1]->layer()), L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ОБРАТНЫЙ");
    EXPECT_EQ(entities.list[1]->colorIndex(), 4);
}

TEST_F(PiezoGraph, AxesEndInArrowsAndTheScaleIsTickedUpToItsTop) {
    ASSERT_TRUE(Build());
    // Two head lines and two axes, then a tick and a number for each of the six marks from 0 to
    // 50.
    ASSERT_EQ(entities.list.size(), 4u + 2u * 6u);
    // Width of the arrow's base, about 1.147 for a length of 2.
    const double arrow = 2.0 * std::sin(35.0 * std::numbers::pi / 180.0);
    ExpectVertices(entities.Line(2), {{100, kAxis}, {198, kAxis}, {200, kAxis}});
    ExpectVertices(entities.Line(3),
                   {{100, kAxis}, {100, kAxis + 70}, {100, kAxis + 72}, {100, kAxis + 74}});
    double start = 0.0, end = 0.0;
    // Segment 1 is the arrow itself: it starts at full width and narrows to nothing at the axis's
    // end.
    entities.Line(2)->getWidthsAt(1, start, end);
    EXPECT_NEAR(start, arrow, 1e-9);
    EXPECT_EQ(end, 0.0);
    entities.Line(3)->getWidthsAt(2, start, end);
    EXPECT_NEAR(start, arrow, 1e-9);
    // On the scale axis the stretch just past the top mark is still a plain line, and the arrow
    // follows it as segment 2.
    entities.Line(3)->getWidthsAt(1, start, end);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(CString(entities.list[2]->layer()), L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК");

    for (int i = 0; i < 6; ++i) {
        // A step of 10 m at 1.4 units per metre.
        const double y = kAxis + 14.0 * i;
        ExpectVertices(entities.Line(4 + 2 * i), {{101, y}, {99, y}});
        const auto* text = AcDbMText::cast(entities.list[5 + 2 * i]);
        ASSERT_NE(text, nullptr);
        CString expected;
        expected.Format(L"%d", 10 * i);
        // contents() returns a string that the caller has to free, hence the holder.
        EXPECT_EQ(CString(cmnSP::CAcadStringAutoPtr(text->contents())), expected);
        EXPECT_NEAR(text->location().x, 99.0, 1e-9);
        EXPECT_NEAR(text->location().y, y, 1e-9);
        EXPECT_EQ(text->textHeight(), 2.5);
        EXPECT_EQ(CString(text->layer()), L"ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ШКАЛА_ТЕКСТ");
    }
}

struct TopCase {
    double maxHead;
    int step;
    double top;
};

class PiezoScaleTop : public ::testing::TestWithParam<TopCase> {};

// The top is strictly above the head: 47 holds four whole tens, so it gives 50, while exactly 50
// gives 60. A zero step gives 0 and is not divided by.
TEST_P(PiezoScaleTop, IsTheNextWholeStepAboveTheGreatestHead) {
    EXPECT_EQ(CPiezoGraphBuilder::GetTopValue(GetParam().maxHead, GetParam().step), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Heads, PiezoScaleTop,
                         ::testing::Values(TopCase{47.0, 10, 50.0}, TopCase{50.0, 10, 60.0},
                                           TopCase{0.0, 10, 10.0}, TopCase{49.99, 5, 50.0},
                                           TopCase{47.0, 0, 0.0}));

TEST(PiezoHeads, ComeByKindAndAMissingKeyOrOtherKindGivesNone) {
    std::vector<double> heads;
    // The flag picks the line: false reads the return keys, true the supply ones. A pump station
    // needs both its inlet and its outlet.
    EXPECT_TRUE(CPiezoGraphBuilder::GetHeads(
        {{L"ObjType", L"4"}, {L"Hin_obr", L"1,5"}, {L"Hout_obr", L"2"}}, false, heads));
    EXPECT_EQ(heads, (std::vector<double>{1.5, 2.0}));
    EXPECT_FALSE(
        CPiezoGraphBuilder::GetHeads({{L"ObjType", L"4"}, {L"Hin_pod", L"1"}}, true, heads));
    EXPECT_FALSE(CPiezoGraphBuilder::GetHeads({{L"ObjType", L"6"}, {L"H_pod", L"1"}}, true, heads));
    EXPECT_FALSE(CPiezoGraphBuilder::GetHeads({{L"H_pod", L"1"}}, true, heads));
    EXPECT_TRUE(CPiezoGraphBuilder::GetHeads({{L"ObjType", L"2"}, {L"H_pod", L"7"}}, true, heads));
    // The vector held two heads from the first call; only 7 is left, so a successful read replaces
    // the contents.
    EXPECT_EQ(heads, (std::vector<double>{7.0}));
}

// The type is read as the report reads it: its leading integer ("2e300" is 2), a number
// beyond int at int's nearest end, which is no kind.
TEST(PiezoHeads, TheTypeIsItsLeadingIntegerWhateverFollows) {
    const struct {
        const wchar_t* type;
        bool read;
    } cases[] = {{L"2,0", true},   {L" 2", true},           {L"2.9", true},
                 {L"2e300", true}, {L"99999999999", false}, {L"-99999999999", false}};
    for (const auto& c : cases) {
        std::vector<double> heads;
        EXPECT_EQ(
            CPiezoGraphBuilder::GetHeads({{L"ObjType", c.type}, {L"H_pod", L"7"}}, true, heads),
            c.read)
            << platform::WideToUtf8(c.type);
    }
}

TEST_F(PiezoGraph, ObjectsWithoutSupplyHeadsAddNothingToTheGreatestHead) {
    // Its return head of 99 would push the scale's top to 100 if return heads counted.
    stations[90.0] = {{L"ObjType", L"3"}, {L"H_obr", L"99"}};
    EXPECT_EQ(CPiezoGraphBuilder::GetMaxHead(stations), 47.0);
}

TEST_F(PiezoGraph, FailsOnNoStationsAZeroStepOrAStationWithoutHeads) {
    CPiezoStationMap none;
    EXPECT_FALSE(CPiezoGraphBuilder(&profile, &none).Build(entities.list));
    // A failed build hands over no entities, so the caller has nothing to delete.
    EXPECT_TRUE(entities.list.empty());

    Option<int>(L"step-value") = 0;
    EXPECT_FALSE(Build());
    EXPECT_TRUE(entities.list.empty());
    // Restored so that the last failure comes from the added station alone.
    Option<int>(L"step-value") = 10;

    // Type 5 is no kind with heads, and one such station fails the whole graph though the others
    // are complete.
    stations[90.0] = {{L"ObjType", L"5"}};
    EXPECT_FALSE(Build());
    EXPECT_TRUE(entities.list.empty());
}

}  // namespace

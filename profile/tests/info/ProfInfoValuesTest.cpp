/*
 * Checks the plain values a CProfInfo holds and the calculations it does on them, with no drawing
 * open. Each test builds its own objects and most run a table of inputs with worked results, so
 * the tests don't depend on each other's order. Where a call can refuse its input, the tests check
 * the returned flag and often what happens to the output argument or the stored value as well. The
 * last test covers ProposedHorizon, a free function with its own rounding rule.
 */
#include <gtest/gtest.h>

#include "profile/info/ProposedHorizon.h"
#include "profile/tests/info/ProfileFixture.h"

namespace {

TEST(ProfInfoValues, DefaultsAreThoseOfAnEmptyProfile) {
    const CProfInfo info;
    EXPECT_EQ(info.length, -1.0);
    EXPECT_TRUE(info.GetShowName() && info.GetShowRule() && info.GetShowScale() &&
                info.GetShowHorizon() && info.GetShowDezudiHead());
    EXPECT_FALSE(info.GetShowDezudiUnion());
    EXPECT_EQ(info.missingMark, CString(L"Не удалось определить отметку земли в ординате"));
    EXPECT_EQ(info.missingEarth, CString(L"Отсутствует линия земли в ординате"));
    EXPECT_EQ(info.meterShort, CString(L"м"));
    EXPECT_TRUE(info.redLineMap.empty() && info.drawnBlackLines.empty() &&
                info.pathPntDist.empty() && info.addData.empty() && info.name.IsEmpty());
}

// The text is 1 over the scale: 1 / 0.002 = 500 gives 1:500. Zero and negative scales have no
// ratio and give an empty text.
TEST(ProfInfoValues, ScaleTextsNameTheRatio) {
    const CProfInfo info;
    const std::pair<double, const wchar_t*> cases[] = {
        {0.002, L"1:500"}, {0.0004, L"1:2500"}, {1.0, L"1:1"}, {0.0, L""}, {-0.002, L""}};
    for (const auto& [scale, text] : cases) EXPECT_EQ(info.GetScaleStr(scale), CString(text));
}

TEST(ProfInfoValues, HorizonOnlyGoesDown) {
    CProfInfo info;
    // The two-argument call sets the horizon and the greatest mark together. The one-argument
    // calls after it accept an equal or lower horizon, refuse 96.0 because 95.5 is already set,
    // and leave the greatest mark at 120.
    info.SetHorizon(100.0, 120.0);
    EXPECT_TRUE(info.SetHorizon(100.0));
    EXPECT_TRUE(info.SetHorizon(95.5));
    EXPECT_FALSE(info.SetHorizon(96.0));
    EXPECT_EQ(info.GetHorizon(), 95.5);
    EXPECT_EQ(info.GetMaxMark(), 120.0);
}

TEST(ProfInfoValues, TurnAnglesBelongToThePathVertices) {
    CProfInfo info;
    // The distances are the steps between neighbouring vertices, not stations. Steps of 0, 10 and
    // 20 put the vertices at 0, 10 and 30, which is why the length is 30 and the third angle is
    // found at 30, not at 20.
    info.SetPathPntDist({0.0, 10.0, 20.0});
    info.SetAngleVec({0.5, 1.5, 2.5});
    EXPECT_DOUBLE_EQ(info.GetProfLength(), 30.0);
    // The last pair is off the vertex at 10 by 1e-7 and must still find its angle, so the search
    // needs a tolerance instead of an exact match.
    const std::pair<double, double> found[] = {
        {0.0, 0.5}, {10.0, 1.5}, {30.0, 2.5}, {10.0000001, 1.5}};
    for (const auto& [dist, expected] : found) {
        double angle = -1.0;
        EXPECT_TRUE(info.GetAngleAtDist(dist, angle)) << dist;
        EXPECT_EQ(angle, expected) << dist;
    }
    // The two failures differ in what they leave behind. A distance on the path but between
    // vertices sets the angle to 0, while a negative distance leaves the caller's value alone.
    double angle = -1.0;
    EXPECT_FALSE(info.GetAngleAtDist(5.0, angle));
    EXPECT_EQ(angle, 0.0);
    angle = -1.0;
    EXPECT_FALSE(info.GetAngleAtDist(-1.0, angle));
    EXPECT_EQ(angle, -1.0);
    // With two angles for three distances, the vertex at 30 has no angle of its own, and the
    // lookup fails there.
    info.SetAngleVec({0.5, 1.5});
    EXPECT_FALSE(info.GetAngleAtDist(30.0, angle));
}

// The expected number and plus are compared only when found is true; the zeros in the other rows
// are fillers.
struct PicketCase {
    int number;
    double plus;
    std::vector<double> lengths;
    double dist;
    bool found;
    int expectedNumber;
    double expectedPlus;
};

TEST(ProfInfoValues, PicketsCountUpOrDownFromTheStart) {
    // From 10+20, a distance of 90 reaches 110, which is 10 past the first 100 and so reads 11+10.
    // Only 280 remains of the three lengths after the starting 20, so 300 isn't found. Negative
    // lengths count the number down while the plus still grows with the distance: 150 uses up the
    // first 100 and reads 9+50. A distance of exactly 100 stays in the first picket as 10+100.
    // Negative distances and an empty list find nothing.
    const PicketCase cases[] = {
        {10, 20.0, {100.0, 100.0, 100.0}, 50.0, true, 10, 70.0},
        {10, 20.0, {100.0, 100.0, 100.0}, 90.0, true, 11, 10.0},
        {10, 20.0, {100.0, 100.0, 100.0}, 300.0, false, 0, 0.0},
        {10, 0.0, {-100.0, -100.0}, 150.0, true, 9, 50.0},
        {10, 0.0, {-100.0, -100.0}, 100.0, true, 10, 100.0},
        {10, 0.0, {-100.0, -100.0}, 250.0, false, 0, 0.0},
        {10, 20.0, {100.0}, -1.0, false, 0, 0.0},
        {10, 20.0, {}, 5.0, false, 0, 0.0},
    };
    for (const PicketCase& c : cases) {
        CProfInfo info;
        info.SetPicketData(c.number, c.plus, c.lengths);
        int number = 0;
        double plus = 0.0;
        ASSERT_EQ(info.GetPicket(c.dist, number, plus), c.found) << c.dist;
        if (!c.found) continue;
        EXPECT_EQ(number, c.expectedNumber) << c.dist;
        EXPECT_NEAR(plus, c.expectedPlus, 1e-9) << c.dist;
    }
}

TEST(ProfInfoValues, PicketTextsReadAndWriteTheSameValues) {
    CProfInfo info;
    // Lengths may carry blanks and tabs around them and use a decimal comma, whereas the start is
    // written as number+plus with a decimal point.
    ASSERT_TRUE(info.SetPicketData(CString(L"12+35.5"), {CString(L"100"), CString(L" 87,5\t")}));
    int number = 0;
    double plus = 0.0;
    std::vector<double> lengths;
    info.GetPicketData(number, plus, lengths);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(plus, 35.5);
    EXPECT_EQ(lengths, (std::vector<double>{100.0, 87.5}));

    // A start needs one plus sign with a number before it. A refused text must not disturb the
    // values already set, so the number is still 12 afterwards.
    for (const wchar_t* refused : {L"12", L"+35.5", L"1+2+3", L""})
        EXPECT_FALSE(info.SetPicketData(CString(refused), {CString(L"5")})) << refused;
    EXPECT_EQ(info.picketNumber, 12);

    info.SetPicketData(3, 1.25, {100.0, 87.5, 0.1});
    // The old element shows that the call replaces the list instead of appending to it.
    std::vector<CString> texts{CString(L"old")};
    ASSERT_TRUE(info.GetPicketData(number, plus, texts));
    EXPECT_EQ(texts, (std::vector<CString>{CString(L"100"), CString(L"87,5"), CString(L"0,1")}));
    CProfInfo reread;
    ASSERT_TRUE(reread.SetPicketData(CString(L"3+1.25"), texts));
    // The lengths are compared exactly, so the written text must carry enough digits to give back
    // the same double, even for 0.1, which has no exact binary form.
    EXPECT_EQ(reread.picketLengths, info.picketLengths);

    // Without picket data the call returns false and leaves the caller's list as it was.
    CProfInfo none;
    texts = {CString(L"kept")};
    EXPECT_FALSE(none.GetPicketData(number, plus, texts));
    EXPECT_EQ(texts.size(), 1u);
}

TEST(ProfInfoValues, AddDataIsCopiedKeyByKey) {
    CProfInfo info;
    info.SetAddData(L"Dezudi_template", L"A");
    info.SetAddData(L"Own", L"kept");
    CProfInfo other;
    other.SetAddData(L"Dezudi_template", L"B");
    other.SetAddData(L"Dezudi_freezed", L"1;2");
    // The copy merges: a key in both takes the other's value, a key only here stays, and a key
    // only there is added.
    info.CopyAddData(other);
    CString value;
    ASSERT_TRUE(info.GetAddData(L"Dezudi_template", value));
    EXPECT_EQ(value, CString(L"B"));
    ASSERT_TRUE(info.GetAddData(L"Own", value));
    EXPECT_EQ(value, CString(L"kept"));
    ASSERT_TRUE(info.GetAddData(L"Dezudi_freezed", value));
    EXPECT_EQ(value, CString(L"1;2"));
    value = L"untouched";
    EXPECT_FALSE(info.GetAddData(L"Missing", value));
    EXPECT_EQ(value, CString(L"untouched"));
}

// Builds a polyline of straight segments, since each vertex gets a zero bulge.
geometry::polyline2d Line(std::initializer_list<AcGePoint2d> points) {
    geometry::polyline2d line;
    for (const AcGePoint2d& point : points) line.AddVertex(point, 0.0);
    return line;
}

TEST(ProfInfoValues, HorizonLiesUnderEveryUsableVertex) {
    struct Case {
        ProfLineMap red;
        ProfLineMap black;
        double reserve;
        double expected;
    };
    // The reserve is taken off the lowest usable mark of both maps: 123.7 - 2 = 121.7 gives 121,
    // and 140 - 0.5 = 139.5 gives 139. The marks of -2000000 and -1000001 are passed over as
    // unusable. With no usable vertex left, the call still returns true and the horizon keeps its
    // preset 77.
    const Case cases[] = {
        {{{L"a", Line({{0, 130.0}, {10, 123.7}})}}, {}, 2.0, 121.0},
        {{}, {{L"b", Line({{0, -5.3}, {5, 2.0}})}}, 0.0, -5.0},
        {{{L"a", Line({{0, 150.0}})}}, {{L"b", Line({{0, -2000000.0}, {1, 140.0}})}}, 0.5, 139.0},
        {{}, {}, 1.0, 77.0},
        {{{L"a", Line({{0, -1000001.0}})}}, {}, 1.0, 77.0},
    };
    for (const Case& c : cases) {
        double horizon = 77.0;
        EXPECT_TRUE(CProfInfo::CalcHorizon(c.red, c.black, horizon, c.reserve));
        EXPECT_EQ(horizon, c.expected);
    }
}

TEST(ProfInfoValues, TerrainPointsBecomeAGroundLineInProfileValues) {
    ProfLineMap lines{{L"Red", Line({{0, 0}})}};
    // A single point makes no line, so the first call must leave the stored one-vertex line in
    // place.
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(0.0, 0.0, 1.0));
    CProfInfo::Dtm2Prof(L"Red", points, 0.002, lines);
    EXPECT_EQ(lines.at(L"Red").GetVertexCount(), 1);
    points.append(AcGePoint3d(3.0, 4.0, 2.0));
    points.append(AcGePoint3d(3.0, 10.0, 3.0));
    CProfInfo::Dtm2Prof(L"Red", points, 0.002, lines);
    const geometry::polyline2d& line = lines.at(L"Red");
    ASSERT_EQ(line.GetVertexCount(), 3);
    // At a scale of 0.002 lengths and marks are halved. The station adds up distances in plan,
    // without the height: 5 for the 3-4-5 step, then 6 more, so 5 / 2 = 2.5 and 11 / 2 = 5.5.
    const AcGePoint2d expected[] = {{0.0, 0.5}, {2.5, 1.0}, {5.5, 1.5}};
    for (int i = 0; i < 3; ++i) {
        AcGePoint2d point;
        line.GetPointAt(i, point);
        EXPECT_NEAR(point.x, expected[i].x, 1e-12);
        EXPECT_NEAR(point.y, expected[i].y, 1e-12);
    }
}

TEST(ProfInfoValues, CopiesAreDeep) {
    CProfInfo info = profiletest::MakeProfile();
    info.redLineMap[L"Red"] = Line({{0, 100}, {10, 101}});
    CProfInfo copy(info);
    // Moving a vertex of the source after the copy would show up in the copy if the two shared
    // their polylines.
    info.redLineMap[L"Red"].SetPointAt(0, AcGePoint2d(5, 5));
    AcGePoint2d first;
    copy.redLineMap.at(L"Red").GetPointAt(0, first);
    EXPECT_TRUE(first.isEqualTo(AcGePoint2d(0, 100)));
    // Assigning the object to itself must not empty its maps before reading them.
    const CProfInfo& same = copy;
    copy = same;
    EXPECT_EQ(copy.redLineMap.size(), 1u);
}

// The dialog's horizon from the path's lowest mark and a bottom offset of 2: a lowest mark a
// rounding above a whole number keeps the whole offset under it.
TEST(ProposedHorizon, IsTheCeilingOfTheRoomUnderTheLowestMarkBeyondItsRounding) {
    // 95.3 - 2 = 93.3 goes up to 94, and -2.5 goes up to -2. An excess of 1e-10 counts as rounding
    // and stays at 92, while 2e-6 is a real excess and gives 93. The last row repeats the rounding
    // check at a large mark, where neighbouring doubles lie about 1e-9 apart.
    const struct {
        double lowest;
        double horizon;
    } cases[] = {{95.3, 94},        {94.0, 92}, {94.0 + 1e-10, 92},         {94.0 - 1e-10, 92},
                 {94.0 + 2e-6, 93}, {-0.5, -2}, {6500000.0 + 3e-9, 6499998}};
    for (const auto& c : cases) EXPECT_EQ(ProposedHorizon(c.lowest, 2.0), c.horizon) << c.lowest;
}

}  // namespace

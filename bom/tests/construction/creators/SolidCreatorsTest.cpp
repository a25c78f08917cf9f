// The solid and region creators: what each reads, where its solid stands, and how each fails.

#include <gtest/gtest.h>

#include <string>

#include "bom/construction/creators/CreatorBase.h"
#include "bom/tests/construction/creators/CreatorRun.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Region.h"
#include "platform/solids/Solid3d.h"

namespace {

using SolidCreators = CreatorRun;

template <class Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
    return "Row" + std::to_string(info.index);
}

// The misspelt cilinder must not find the cylinder creator.
TEST(SolidCreatorNames, AreRegisteredUnderTheirExactNames) {
    for (const wchar_t* name : {L"cylinder", L"sphere", L"box", L"regionByPoints"})
        EXPECT_EQ(ConstructCreators().count(name), 1u) << name;
    EXPECT_EQ(ConstructCreators().count(L"cilinder"), 0u);
}

// The two opposite corners of the box around the finished solid, with its sides along the world
// axes, after any tilt and turn.
struct SolidPlace {
    const wchar_t* type;
    const wchar_t* children;
    AcGePoint3d low;
    AcGePoint3d high;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the struct.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const SolidPlace& place, std::ostream* out) {
    *out << platform::WideToUtf8(place.type) << " " << platform::WideToUtf8(place.children);
}

class SolidPlaces : public CreatorRun, public testing::WithParamInterface<SolidPlace> {};

TEST_P(SolidPlaces, StandWhereTheirChildrenSay) {
    const auto entity = create(GetParam().type, GetParam().children);
    const auto* solid = AcDb3dSolid::cast(entity.get());
    ASSERT_NE(solid, nullptr) << context.text.GetString();
    EXPECT_EQ(context.GetCode(), 1);
    AcDbExtents extents;
    ASSERT_EQ(solid->getGeomExtents(extents), Acad::eOk);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_NEAR(extents.minPoint()[i], GetParam().low[i], 1e-6) << i;
        EXPECT_NEAR(extents.maxPoint()[i], GetParam().high[i], 1e-6) << i;
    }
}

// Turning the box by 90 degrees about the origin takes its centre from (10, 0) to (0, 10) and
// swaps the half sizes 5 and 10, hence x from -10 to 10 and y from 5 to 15. About its own centre
// it only swaps them. With the normal along X the height [w]/4 = 10 runs along X, and the length
// given as x lies along Z. Only the direction of a normal counts: y = -2 still gives a cylinder
// 7.5 high, not 15.
INSTANTIATE_TEST_SUITE_P(
    Rows, SolidPlaces,
    testing::Values(
        // The centre is the middle of the base; the box reaches its height along the normal.
        SolidPlace{L"box",
                   L"<normal x=\"0\" y=\"0\" z=\"1\"/><center/><length x=\"10\" y=\"20\" z=\"5\"/>",
                   {-5, -10, 0},
                   {5, 10, 5}},
        // Without a point of its own the box turns about the origin, not its centre.
        SolidPlace{L"box",
                   L"<center x=\"10\"/><length x=\"10\" y=\"20\" z=\"5\"/><rotate-angle a=\"90\"/>",
                   {-10, 5, 0},
                   {10, 15, 5}},
        SolidPlace{L"box",
                   L"<center x=\"10\"/><length x=\"10\" y=\"20\" z=\"5\"/><rotate-angle a=\"90\"/>"
                   L"<rotate-pnt x=\"10\"/>",
                   {0, -5, 0},
                   {20, 5, 5}},
        // A point to turn about counts only after an angle.
        SolidPlace{L"box",
                   L"<center/><length x=\"2\" y=\"2\" z=\"2\"/><rotate-pnt x=\"50\"/>",
                   {-1, -1, 0},
                   {1, 1, 2}},
        SolidPlace{L"box",
                   L"<normal x=\"1\"/><center/><length x=\"2\" y=\"4\" z=\"[w]/4\"/>",
                   {0, -2, -1},
                   {10, 2, 1}},
        SolidPlace{L"cylinder",
                   L"<center x=\"1\" y=\"2\" z=\"3\"/><radius r=\"5\"/><height h=\"10\"/>",
                   {-4, -3, 3},
                   {6, 7, 13}},
        SolidPlace{L"cylinder",
                   L"<normal y=\"-2\"/><center/><radius r=\"1\"/><height h=\"h\"/>",
                   {-1, -7.5, -1},
                   {1, 0, 1}},
        SolidPlace{L"sphere",
                   L"<center x=\"1\" y=\"1\" z=\"1\"/><radius r=\"2\"/>",
                   {-1, -1, -1},
                   {3, 3, 3}}),
    RowName<SolidPlaces::ParamType>);

// The tag that should stand first on the path in context. It is null in the rows with code 128,
// where the path is not looked at.
struct SolidFailure {
    const wchar_t* type;
    const wchar_t* children;
    int code;
    const wchar_t* firstTag;
};

void PrintTo(const SolidFailure& failure, std::ostream* out) {
    *out << platform::WideToUtf8(failure.type) << " " << platform::WideToUtf8(failure.children);
}

class SolidFailures : public CreatorRun, public testing::WithParamInterface<SolidFailure> {};

TEST_P(SolidFailures, HandNothingBackAndSayWhy) {
    EXPECT_EQ(create(GetParam().type, GetParam().children), nullptr);
    EXPECT_EQ(context.GetCode(), GetParam().code);
    if (GetParam().firstTag != nullptr) {
        // Stops the test before front() is called on an empty list, which is undefined.
        ASSERT_FALSE(context.tags.empty());
        EXPECT_EQ(context.tags.front(), CString(GetParam().firstTag));
    }
}

// In the second cylinder row the radius stands before the center; once the center is found the
// radius is no longer ahead and counts as missing. A box whose normal has no coordinates gets a
// zero vector, which gives no direction to build along.
INSTANTIATE_TEST_SUITE_P(
    Rows, SolidFailures,
    testing::Values(
        SolidFailure{L"cylinder", L"<center/><radius r=\"1\"/>", 2, L"height"},
        SolidFailure{L"cylinder", L"<radius r=\"1\"/><center/><height h=\"1\"/>", 2, L"radius"},
        SolidFailure{L"cylinder", L"<center/><radius r=\"0\"/><height h=\"1\"/>", 128, nullptr},
        SolidFailure{L"cylinder", L"<center/><radius r=\"1\"/><height h=\"0\"/>", 128, nullptr},
        SolidFailure{L"sphere", L"<center/>", 2, L"radius"},
        SolidFailure{L"sphere", L"<center/><radius r=\"-1\"/>", 128, nullptr},
        SolidFailure{L"box", L"<center/>", 2, L"length"},
        SolidFailure{L"box", L"<center/><length x=\"0\" y=\"1\" z=\"1\"/>", 128, nullptr},
        SolidFailure{L"box", L"<normal/><center/><length x=\"1\" y=\"1\" z=\"1\"/>", 128, nullptr},
        SolidFailure{L"regionByPoints", L"<point/>", 2, L"vertexes"},
        // Too few points leave the tag of the list on the path.
        SolidFailure{L"regionByPoints", L"<vertexes><point/><point x=\"1\"/></vertexes>", 2,
                     L"vertexes"},
        // Three points make two lines, which close nothing.
        SolidFailure{L"regionByPoints",
                     L"<vertexes><point/><point x=\"1\"/><point y=\"1\"/></vertexes>", 128,
                     nullptr}),
    RowName<SolidFailures::ParamType>);

// Four points make three lines, one between each pair of neighbours, so the first point is
// repeated at the end to close the outline. The right triangle with legs of 10 has the area 10·10
// / 2 = 50.
TEST_F(SolidCreators, ARegionByPointsIsTheOutlineTheyClose) {
    const auto entity = create(L"regionByPoints",
                               L"<vertexes><point/><point x=\"10\"/><point x=\"10\" y=\"10\"/>"
                               L"<point/></vertexes>");
    const auto* region = AcDbRegion::cast(entity.get());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(context.GetCode(), 1);
    // After success the tag of the list is off the path again, unlike in the row with too few
    // points.
    EXPECT_TRUE(context.tags.empty());
    EXPECT_EQ(region->outline().size(), 3u);
    double area = 0.0;
    ASSERT_EQ(region->getArea(area), Acad::eOk);
    EXPECT_DOUBLE_EQ(area, 50.0);
}

// The sphere gets no settings from the caller, so the colour can come only from its opt.
TEST_F(SolidCreators, TakeTheSettingsOfTheirOpt) {
    const auto entity =
        create(L"sphere", L"<center/><radius r=\"1\"/><opt><line-color c=\"3\"/></opt>");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->colorIndex(), 3);
}

}  // namespace

// A pick at the command line finds a curve of any kind that passes under it in plan, however
// its height runs, in drawings another DXF program wrote.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

const std::string kOracle = std::string(KEST_TEST_SCRIPTS) + "/picked_curves.py";

struct PickCase {
    const char* point;
    const char* left;  // the layers left after ERASE at the point
};

void PrintTo(const PickCase& pick, std::ostream* out) { *out << pick.point; }

class CurvePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(CurvePick, EraseAtAPointOnTheCurveTakesIt) {
    kest::testing::TempFolder folder;
    const std::string source = (folder / "curves.dxf").string();
    const std::string erased = (folder / "erased.dxf").string();
    const auto made = kest::testing::RunProgram({"/usr/bin/python3", kOracle, "make", source});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    kest::testing::WriteBytes(folder / "run.scr",
                              std::string("ERASE\n") + GetParam().point + "\n\n");
    const auto run = kest::testing::RunProgram({KEST_CADHOST, "--open", source, "--script",
                                                (folder / "run.scr").string(), "--save", erased});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto left = kest::testing::RunProgram({"/usr/bin/python3", kOracle, "left", erased});
    ASSERT_EQ(left.exitCode, 0) << left.errors;
    EXPECT_EQ(left.output, GetParam().left) << GetParam().point;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CurvePick,
    ::testing::Values(
        // A line rising from 0 to 40, picked halfway in plan where it stands at 20.
        PickCase{"5,0", "BULGED\nLWPOLYLINE\nPOLYLINE2D\nPOLYLINE3D\n"},
        // A 3D polyline's second segment, falling from 50 to -30.
        PickCase{"15,20", "BULGED\nLINE\nLWPOLYLINE\nPOLYLINE2D\n"},
        // An old-style 2D polyline at elevation 7.5, on its second segment.
        PickCase{"10,45", "BULGED\nLINE\nLWPOLYLINE\nPOLYLINE3D\n"},
        // The lowest point of a 2D polyline's half circle, which its chord does not reach.
        PickCase{"5,55", "LINE\nLWPOLYLINE\nPOLYLINE2D\nPOLYLINE3D\n"},
        PickCase{"5,80", "BULGED\nLINE\nPOLYLINE2D\nPOLYLINE3D\n"},
        // Between the curves nothing is found and everything stays.
        PickCase{"5,30", "BULGED\nLINE\nLWPOLYLINE\nPOLYLINE2D\nPOLYLINE3D\n"},
        PickCase{"5,60", "BULGED\nLINE\nLWPOLYLINE\nPOLYLINE2D\nPOLYLINE3D\n"}));

}  // namespace

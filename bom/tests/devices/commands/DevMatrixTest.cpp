/*
 * Compares the coordinate system that CDevicesDrawer::GetDevMatrix builds from a device's point
 * and two named anchors with the one a separate Python script computes. The frames go to the
 * script in a single run, nine numbers per line, and twelve numbers come back per frame: three
 * axes, then the origin. Degenerate frames are among them, so a change to how those are handled
 * has to be made in both places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bom/devices/commands/DevicesDrawer.h"
#include "platform/testing/RunProgram.h"

namespace {

struct FrameCase {
    AcGePoint3d point, first, second;
};

// A plain frame, a quarter turn, a second anchor off the right angle, a frame standing up,
// anchors on one line (horizontal, vertical, and within the tolerance of one).
const std::vector<FrameCase> kFrames{
    {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},       {{10, 5, 0}, {10, 6, 0}, {9, 6, 0}},
    {{0, 0, 0}, {2, 0, 0}, {3, 1, 1}},       {{1, 2, 3}, {1, 2, 5}, {2, 2, 5}},
    {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},       {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}},
    {{0, 0, 0}, {1, 0, 0}, {2, 0.00005, 0}}, {{-3, 4, 1}, {-1, 5, 2}, {-1, 5, 7}},
};

std::vector<double> Oracle(const std::vector<FrameCase>& frames) {
    std::ostringstream input;
    // Seventeen significant digits carry a double through text unchanged; fewer could bring in
    // differences larger than the 1e-12 allowed below.
    input.precision(17);
    for (const FrameCase& f : frames) {
        for (const AcGePoint3d& p : {f.point, f.first, f.second})
            input << p.x << ' ' << p.y << ' ' << p.z << ' ';
        input << '\n';
    }
    const auto oracle = std::filesystem::path(KEST_TEST_DATA).parent_path() / "devices" /
                        "commands" / "dev_matrix_oracle.py";
    const kest::testing::ProgramResult result = kest::testing::RunProgram(
        {"/usr/bin/python3", oracle.string()}, std::chrono::seconds(120), input.str());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream numbers(result.output);
    std::vector<double> values;
    // Stops at the first token that is not a number, so broken output shows up as a short list.
    for (double value; numbers >> value;) values.push_back(value);
    return values;
}

TEST(DevMatrix, AgreesWithAnIndependentFrame) {
    const std::vector<double> expected = Oracle(kFrames);
    // Guards the indexing below, where frame i starts at i * 12: the third axis of frame 1 begins
    // at 12 + 6 = 18 and its origin at 12 + 9 = 21.
    ASSERT_EQ(expected.size(), kFrames.size() * 12);
    for (size_t i = 0; i < kFrames.size(); ++i) {
        // The names order the anchors: "А" comes before "Б" whatever the insertion order.
        const std::map<CString, AcGePoint3d> anchors{{L"Б", kFrames[i].second},
                                                     {L"А", kFrames[i].first}};
        AcGeMatrix3d matrix;
        CDevicesDrawer::GetDevMatrix(kFrames[i].point, anchors, matrix);
        AcGePoint3d origin;
        AcGeVector3d axes[3];
        matrix.getCoordSystem(origin, axes[0], axes[1], axes[2]);
        for (int axis = 0; axis < 3; ++axis) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(axes[axis][k], expected[i * 12 + axis * 3 + k], 1e-12)
                    << "frame " << i << " axis " << axis;
        }
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(origin[k], expected[i * 12 + 9 + k], 1e-12);
    }
}

}  // namespace

// Whether re-laid pieces make one pipe over a profile of 100 m: each case a list of pieces,
// (station, mark) to (station, mark), in no particular order.

#include <gtest/gtest.h>

#include <vector>

#include "warmline/profile-sync/ContinuousPipe.h"

namespace {

// One piece from station s0 at mark z0 to station s1 at mark z1; equal stations make it vertical.
struct Piece {
    double s0, z0, s1, z1;
};

// Sets just the two profile ends of a segment and leaves the rest as constructed, so the cases can
// differ in nothing else.
std::vector<wl::CHeatMainSegment> Pieces(const std::vector<Piece>& pieces) {
    std::vector<wl::CHeatMainSegment> segments;
    for (const Piece& piece : pieces) {
        wl::CHeatMainSegment segment;
        segment.GetProfStart4M() = kest::geometry::CPoint2d(piece.s0, piece.z0);
        segment.GetProfEnd4M() = kest::geometry::CPoint2d(piece.s1, piece.z1);
        segments.push_back(segment);
    }
    return segments;
}

// The false cases each break one rule: the gap lies between 45.5 and 46, the short pipe ends at 88
// of 100, and the overlap covers stations 50 to 60. A step from 99 to 98.5 at station 50 passes
// only when a vertical piece joins the two marks.
TEST(ContinuousPipe, APipeIsContinuousOnlyFromStartToEndWithoutABreak) {
    const struct {
        const char* what;
        std::vector<Piece> pieces;
        bool continuous;
    } cases[] = {
        {"two pieces meeting, given in reverse", {{50, 99, 100, 98}, {0, 100, 50, 99}}, true},
        {"a step with its vertical piece",
         {{0, 100, 50, 99}, {50, 99, 50, 98.5}, {50, 98.5, 100, 98}},
         true},
        {"a vertical piece at the start, touching the pipe",
         {{0, 101, 0, 100}, {0, 100, 100, 98}},
         true},
        {"a piece running backwards", {{50, 99, 0, 100}, {50, 99, 100, 98}}, true},
        {"no pieces", {}, false},
        {"a gap of half a metre", {{0, 100, 45.5, 99}, {46, 99, 100, 98}}, false},
        {"short of the end", {{0, 100, 50, 99}, {50, 99, 88, 98}}, false},
        {"not from the start", {{5, 100, 100, 98}}, false},
        {"two pieces over one station", {{0, 100, 60, 99}, {50, 99, 100, 98}}, false},
        {"a step without its vertical piece", {{0, 100, 50, 99}, {50, 98.5, 100, 98}}, false},
        {"a vertical piece hanging free",
         {{0, 100, 50, 99}, {50, 99, 100, 98}, {70, 98.6, 70, 97}},
         false},
        {"a vertical piece where the marks meet",
         {{0, 100, 50, 99}, {50, 99, 50, 98}, {50, 99, 100, 98}},
         false},
        {"only a vertical piece", {{0, 100, 0, 99}}, false},
    };
    // A failed expectation does not end the loop, so one run reports all wrong cases, each by its
    // description.
    for (const auto& c : cases)
        EXPECT_EQ(wl::sync::IsContinuousPipe(Pieces(c.pieces), 100.0), c.continuous) << c.what;
}

}  // namespace

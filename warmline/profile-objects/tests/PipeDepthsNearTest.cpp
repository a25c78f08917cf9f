#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "warmline/profile-objects/notes/PipeDepths.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::kNoPipe;

class PipeDepthsOnFrame : public tracetest::TraceDrawing {
protected:
    PipeDepthsOnFrame() : frame(Draw()) {}

    // Every trace of the frame in the collection's order, as the depth notes took them before
    // they read through the station index.
    std::vector<wl::CHeatMainSegment> FrameTraces() {
        std::vector<wl::CHeatMainSegment> segments;
        for (const auto& trace : Traces().GetObjects())
            if (trace->GetProfile() == frame) segments.push_back(*trace->GetSegment());
        return segments;
    }

    double GroundMark(double station) {
        AcGePoint2d ground;
        EXPECT_TRUE(Info(frame).GetProfEarthPoint(station, ground));
        return Info(frame).GetProfMark(ground);
    }

    wl::profile::CProfObject* frame;
};

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Touching ends, a riser and a drop, a piece 1e-6 long, a reversed trace, overlaps and a pipe at
// the ground, drawn out of station order: at each end, 0.01 either side of it and a double off
// those, the index gives each side the very double the walk over all traces gives.
TEST_F(PipeDepthsOnFrame, TheStationIndexGivesTheDepthsOfTheWholeWalk) {
    ASSERT_NE(frame, nullptr);
    const double ground = GroundMark(85.0);
    Create(frame, CPoint2d(50.0, 96.0), CPoint2d(60.0, 95.0));
    Create(frame, CPoint2d(40.0, 97.0), CPoint2d(50.0, 96.5));  // touches the one above
    Create(frame, CPoint2d(60.0, 95.0), CPoint2d(60.0, 93.0));  // a drop
    Create(frame, CPoint2d(60.0, 93.0), CPoint2d(60.0 + 1e-6, 93.0));
    Create(frame, CPoint2d(60.0 + 1e-6, 93.0), CPoint2d(70.0, 92.0));
    // Written in station order, then turned in place: the collection writes none reversed.
    const auto reversed = Create(frame, CPoint2d(70.0, 92.5), CPoint2d(80.0, 94.0));
    std::swap(reversed->GetSegment()->GetProfStart4M(), reversed->GetSegment()->GetProfEnd4M());
    Create(frame, CPoint2d(70.0, 92.0), CPoint2d(70.0, 99.0));      // a riser
    Create(frame, CPoint2d(45.0, 90.0), CPoint2d(75.0, 91.0));      // under the others
    Create(frame, CPoint2d(85.0, ground), CPoint2d(95.0, ground));  // at the ground at 85
    Create(frame, CPoint2d(97.0, 96.0), CPoint2d(97.0 + 0.02, 96.0));
    const std::vector<wl::CHeatMainSegment> walked = FrameTraces();
    std::vector<double> stations;
    for (double end : {40.0, 45.0, 50.0, 60.0, 60.0 + 1e-6, 70.0, 75.0, 80.0, 85.0, 90.0, 95.0,
                       97.0, 97.01, 97.02}) {
        for (double offset : {0.0, -0.01, 0.01, -1e-6, 1e-6}) {
            const double station = end + offset;
            stations.push_back(station);
            stations.push_back(std::nextafter(station, -1e9));
            stations.push_back(std::nextafter(station, 1e9));
        }
    }
    int overlapping = 0;
    for (double station : stations) {
        SCOPED_TRACE(station);
        const double groundMark = GroundMark(station);
        double wantLeft = kNoPipe, wantRight = kNoPipe;
        wl::profile::PipeDepthsAt(walked, station, groundMark, wantLeft, wantRight);
        double left = kNoPipe, right = kNoPipe;
        ASSERT_TRUE(wl::profile::GetPipeDepthsAt(frame, CPoint2d(station, 0.0), left, right));
        EXPECT_EQ(Bits(left), Bits(wantLeft));
        EXPECT_EQ(Bits(right), Bits(wantRight));
        if (wantLeft != kNoPipe && wantRight != kNoPipe && wantLeft != wantRight) ++overlapping;
    }
    EXPECT_GT(overlapping, 10);
    // Only the reversed trace lies at 77; the pipe on the ground gives 0 right of 85.
    double left = kNoPipe, right = kNoPipe;
    ASSERT_TRUE(wl::profile::GetPipeDepthsAt(frame, CPoint2d(77.0, 0.0), left, right));
    EXPECT_NEAR(left, GroundMark(77.0) - 93.55, 1e-9);
    EXPECT_NEAR(right, GroundMark(77.0) - 93.55, 1e-9);
    left = right = kNoPipe;
    ASSERT_TRUE(wl::profile::GetPipeDepthsAt(frame, CPoint2d(85.0, 0.0), left, right));
    EXPECT_EQ(left, kNoPipe);
    EXPECT_EQ(Bits(right), Bits(0.0));
}

// The index follows the traces: a trace moved, erased or added between two reads is seen by
// the next.
TEST_F(PipeDepthsOnFrame, TheDepthsFollowTheTracesAsTheyChange) {
    ASSERT_NE(frame, nullptr);
    const auto pipe = Create(frame, CPoint2d(40.0, 97.0), CPoint2d(60.0, 97.0));
    const auto depthsAt = [&](double station) {
        double left = kNoPipe, right = kNoPipe;
        EXPECT_TRUE(wl::profile::GetPipeDepthsAt(frame, CPoint2d(station, 0.0), left, right));
        return std::pair(left, right);
    };
    const double ground = GroundMark(50.0);
    EXPECT_NEAR(depthsAt(50.0).first, ground - 97.0, 1e-9);
    pipe->GetSegment()->GetProfStart4M() = CPoint2d(40.0, 95.0);
    pipe->GetSegment()->GetProfEnd4M() = CPoint2d(60.0, 95.0);
    ASSERT_TRUE(Traces().UpdateObject(pipe.get()));
    EXPECT_NEAR(depthsAt(50.0).first, ground - 95.0, 1e-9);
    Create(frame, CPoint2d(50.0, 90.0), CPoint2d(55.0, 90.0));
    EXPECT_NEAR(depthsAt(50.0).first, ground - 95.0, 1e-9);
    EXPECT_NEAR(depthsAt(50.0).second, ground - 90.0, 1e-9);
    ASSERT_TRUE(Traces().EraseObject(pipe.get()));
    EXPECT_EQ(depthsAt(50.0).first, kNoPipe);
    EXPECT_NEAR(depthsAt(50.0).second, ground - 90.0, 1e-9);
}

}  // namespace

// The user's own commands on trace polylines (STRETCH of an end, MOVE into another frame and
// out of every frame, ERASE, U, REDO) taken in by the session when each command ends. The
// sample frame stands at (1000, 2000): a station s lies 2 s units along, a mark m 20 (m - 100)
// units up.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/CommandEdits.h"

namespace {

namespace HeatingMainType = wl::HeatingMainType;
using wl::profile::CProfObject;

// The drawing read again by a session of its own, which watches the entities it loads.
class TraceCommandEdits : public tracetest::TraceDrawing {
protected:
    void Reopen() {
        DropDraft();
        LoadDraft();
    }

    CProfObject* FrameAt(double y) {
        for (const auto& frame : Frames().GetObjects())
            if (std::abs(frame->GetProfView()->GetProfInfo().GetBasePoint().y - y) < 1e-9)
                return frame.get();
        return nullptr;
    }

    std::shared_ptr<wl::profile::CProfTrace> OnlyTrace() {
        EXPECT_EQ(Traces().GetObjects().size(), 1u);
        return Traces().GetObjects().empty() ? nullptr : Traces().GetObjects()[0];
    }

    drafttest::CommandEdits edits{draft};
};

TEST_F(TraceCommandEdits, AStretchedEndMovesTheStationAndTheChannelLinesFollow) {
    ASSERT_NE(Draw(), nullptr);
    // From (1020, 2120) to (1120, 2100).
    Create(FrameAt(2000), {{10, 106}, {60, 105}, HeatingMainType::kNonThroughChannel, 0.8});
    Reopen();
    CProfObject* frame = FrameAt(2000);
    const auto trace = OnlyTrace();
    ASSERT_NE(trace, nullptr);
    edits.Run({L"STRETCH", L"C", L"1115,2095", L"1125,2105", L"", L"1120,2100", L"1140,2080"});
    ASSERT_EQ(Traces().GetObjects().size(), 1u);
    EXPECT_EQ(trace->GetProfile(), frame);
    EXPECT_NEAR(trace->GetSegment()->GetProfStart().x, 10, 1e-9);
    EXPECT_NEAR(trace->GetSegment()->GetProfEnd().x, 70, 1e-9);
    EXPECT_NEAR(trace->GetSegment()->GetProfEnd().y, 104, 1e-9);
    const std::vector<AcGePoint2d> top = Vertices(trace->GetUpLineId());
    ASSERT_EQ(top.size(), 2u);
    EXPECT_TRUE(top[1].isEqualTo(AcGePoint2d(1140, 2096)));
    EXPECT_TRUE(top[0].isEqualTo(AcGePoint2d(1020, 2136)));
}

TEST_F(TraceCommandEdits, AMovedTraceTakesTheFrameItLandsOnOrNone) {
    ASSERT_NE(Draw(), nullptr);
    ASSERT_NE(Draw(AcGePoint2d(1000, 4000), L"Профиль 2"), nullptr);
    Create(FrameAt(2000), {10, 106}, {60, 105});
    Reopen();
    CProfObject* first = FrameAt(2000);
    CProfObject* second = FrameAt(4000);
    const auto trace = OnlyTrace();
    ASSERT_NE(trace, nullptr);
    edits.Run({L"MOVE", L"1070,2110", L"", L"0,0", L"0,2000"});
    EXPECT_EQ(trace->GetProfile(), second);
    EXPECT_NEAR(trace->GetSegment()->GetProfStart().y, 106, 1e-9);
    std::vector<wl::CHeatMainSegment> segments;
    EXPECT_TRUE(Traces().GetProfileTraces(second, &segments, nullptr, false));
    EXPECT_FALSE(Traces().GetProfileTraces(first, &segments, nullptr, false));

    edits.Run({L"MOVE", L"1070,4110", L"", L"0,0", L"5000,0"});
    EXPECT_EQ(trace->GetProfile(), nullptr);
    EXPECT_NEAR(trace->GetSegment()->GetStart().x, 6020, 1e-9);
    EXPECT_FALSE(Traces().GetProfileTraces(second, &segments, nullptr, false));
}

TEST_F(TraceCommandEdits, AnErasedTraceComesBackOnceWithUAndGoesAgainWithRedo) {
    ASSERT_NE(Draw(), nullptr);
    const AcDbObjectId id = Create(FrameAt(2000), {10, 106}, {60, 105})->getObjectId();
    Reopen();
    CProfObject* frame = FrameAt(2000);
    edits.Run({L"ERASE", L"1070,2110", L""});
    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(Traces().GetObjects().empty());
    edits.Run({L"U"});
    ASSERT_EQ(Traces().GetObjects().size(), 1u);
    EXPECT_EQ(Traces().GetObjects()[0]->getObjectId(), id);
    EXPECT_EQ(Traces().GetObjects()[0]->GetProfile(), frame);
    edits.Run({L"REDO"});
    EXPECT_TRUE(Traces().GetObjects().empty());
}

// Traces another program wrote beside a frame: read with the drawing, edited, saved, and
// read back by ezdxf with the stations and marks numpy gives.
TEST_F(TraceCommandEdits, TracesWrittenByAnotherProgramFollowTheEditsIntoTheSavedDrawing) {
    ASSERT_NE(Draw(), nullptr);
    const std::filesystem::path frame = folder / "frame.dxf", written = folder / "traces.dxf",
                                saved = folder / "saved.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(frame.string()).c_str()), Acad::eOk);
    const std::string script = std::string(KEST_PROFILE_TRACE_TESTS) + "/profile_traces.py";
    const auto write = kest::testing::RunProgram(
        {"/usr/bin/python3", script, "write", frame.string(), written.string()});
    ASSERT_EQ(write.exitCode, 0) << write.errors;
    DropDraft();
    OpenFile(written);
    LoadDraft();
    ASSERT_EQ(Traces().GetObjects().size(), 2u);
    EXPECT_NE(Traces().GetObjects()[0]->GetProfile(), nullptr);

    // The channel trace's end from station 60 to 70, a metre down; the other a metre up.
    edits.Run({L"STRETCH", L"C", L"1115,2095", L"1125,2105", L"", L"1120,2100", L"1140,2080"});
    edits.Run({L"MOVE", L"1190,2090", L"", L"0,0", L"0,20"});
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const auto read =
        kest::testing::RunProgram({"/usr/bin/python3", script, "inspect", saved.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // The second is stored from its lower station now.
    EXPECT_EQ(read.output,
              "trace 2 10.000000 106.000000 70.000000 104.000000\n"
              "up 10.000000 106.800000 70.000000 104.800000\n"
              "down 10.000000 106.000000 70.000000 104.000000\n"
              "trace 0 70.000000 106.000000 120.000000 105.000000\n");
}

}  // namespace

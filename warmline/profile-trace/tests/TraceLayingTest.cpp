// The operations on the traces of one profile: a stretch erased, a depth note linked, the
// traces laid anew from segments and aligned through a point.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CHeatMainSegment;
using wl::profile::CProfObject;
using wl::profile::CProfTrace;

using TraceLaying = tracetest::TraceDrawing;

// The search resumes one character after each hit, so overlapping hits count as well: "aa" occurs
// twice in "aaa".
std::size_t Occurrences(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(TraceLaying, AStretchErasesTheTracesLyingInItWithinAMicron) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto first = Create(frame, {0, 104}, {20, 103});
    const auto second = Create(frame, {20, 103}, {40, 102});
    const auto third = Create(frame, {40, 102}, {60, 101});
    // A reversed stretch and a missing frame are both refused before anything is erased, which the
    // count of three confirms.
    EXPECT_FALSE(Traces().EraseProfileTraces(frame, 40, 20));
    EXPECT_FALSE(Traces().EraseProfileTraces(nullptr, 0, 60));
    EXPECT_EQ(Traces().GetObjects().size(), 3u);

    // The ids are noted while the traces are still stored, since the erased state is asked of the
    // id afterwards.
    const AcDbObjectId secondId = second->getObjectId(), thirdId = third->getObjectId();
    // The first sticks out by 2e-6, the last by 5e-7 only.
    ASSERT_TRUE(Traces().EraseProfileTraces(frame, 2e-6, 60 - 5e-7));
    EXPECT_FALSE(first->getObjectId().isErased());
    EXPECT_TRUE(secondId.isErased());
    EXPECT_TRUE(thirdId.isErased());
    ASSERT_EQ(Traces().GetObjects().size(), 1u);
    EXPECT_EQ(Traces().GetObjects()[0], first);
    // A stretch that holds no traces is still a success: false is kept for bad arguments such as
    // those above.
    EXPECT_TRUE(Traces().EraseProfileTraces(frame, 100, 200));
}

TEST_F(TraceLaying, ADepthNoteInAGapBetweenTracesIsDrawnButLinkedToNone) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto left = Create(frame, {0, 104}, {20, 103});
    // Leaves a gap of 0.005 after the left trace. The note goes to its middle, 0.0025 from either
    // end, so neither trace may claim it.
    const auto right = Create(frame, {20.005, 103}, {40, 102});
    // Counted after the traces are drawn, so that the difference is the note's own entities.
    const int before = EntitiesInModelSpace();
    // False here means that no trace was linked, not that nothing was drawn; a caller cannot take
    // it as a sign of an unchanged drawing.
    EXPECT_FALSE(Traces().InsertDepthNote(frame, Info(frame).GetProfilePoint(20.0025, 104)));
    // The leader and its text stay.
    EXPECT_EQ(EntitiesInModelSpace(), before + 2);
    EXPECT_EQ(left->GetDepthNoteIds().length(), 0);
    EXPECT_EQ(right->GetDepthNoteIds().length(), 0);
    EXPECT_FALSE(Traces().InsertDepthNote(nullptr, AcGePoint2d(1010, 2010)));
}

TEST_F(TraceLaying, NewSegmentsReplaceTheOldTracesInStationOrder) {
    // Covers more, fewer, none and equally many old traces. For 3 -> 5 the old ones cover 0 to 180
    // in steps of 60 and the new ones 0 to 300, also in steps of 60; for 5 -> 3 the new step is
    // 100.
    const struct { int oldCount, newCount; } cases[] = {{3, 5}, {5, 3}, {0, 3}, {2, 2}};
    double base = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.oldCount << " -> " << c.newCount);
        // Each case gets a frame 1000 higher than the last, the first at y = 3000, so the frames
        // of different cases do not share an origin.
        CProfObject* frame = Draw(AcGePoint2d(1000, base += 1000));
        ASSERT_NE(frame, nullptr);
        std::vector<AcDbObjectId> oldIds;
        for (int i = 0; i < c.oldCount; ++i)
            oldIds.push_back(Create(frame, {i * 60.0, 103}, {i * 60.0 + 60, 103})->getObjectId());
        std::vector<CHeatMainSegment> segments;
        // The segments join end to end over 0 to 300 whatever their number, and all lie flat at
        // 101, a mark that differs from the old 103 so that the source of the result can be told.
        const double step = 300.0 / c.newCount;
        for (int i = 0; i < c.newCount; ++i)
            segments.push_back(tracetest::Segment({{i * step, 101}, {i * step + step, 101}}));
        ASSERT_TRUE(Traces().ReplaceProfileTraces(frame, segments, {}));

        const wl::profile::TraceList traces = Traces().GetProfileTraceList(frame);
        // The list must hold exactly the new traces: neither leftovers of the old laying nor
        // duplicates.
        ASSERT_EQ(traces.size(), static_cast<std::size_t>(c.newCount));
        for (int i = 0; i < c.newCount; ++i) {
            const CHeatMainSegment& segment = *traces[i]->GetSegment();
            EXPECT_NEAR(segment.GetProfStart().x, i * step, 1e-9);
            // The old traces reach as far along as the new ones: each takes the marks laid
            // before; with none, the segment's own.
            EXPECT_NEAR(segment.GetProfStart().y, c.oldCount > 0 ? 103 : 101, 1e-9);
            if (i < c.oldCount) {
                // The old entities are reused in station order, so the i-th new trace keeps the
                // i-th old id and only the excess is created: with 3 -> 5, three ids survive and
                // two are new.
                EXPECT_EQ(traces[i]->getObjectId(), oldIds[i]);
            }
        }
        // Old entities beyond the new count are erased: with 5 -> 3 these are the ones at index 3
        // and 4. The loop does not run when the count grows or stays equal.
        for (int i = c.newCount; i < c.oldCount; ++i) EXPECT_TRUE(oldIds[i].isErased());
        ASSERT_TRUE(Traces().EraseProfileObjects(frame));
    }
    // Without a frame the call is refused, even with no segments to lay.
    EXPECT_FALSE(Traces().ReplaceProfileTraces(nullptr, {}, {}));
}

TEST_F(TraceLaying, SelectedTracesAlignThroughTheAnchorKeepingTheirInclines) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto first = Create(frame, {0, 104}, {20, 103});
    // Starts at 102 where the first ends at 103, and ends at 104 where the last starts at 101;
    // aligning has to close both steps.
    const auto middle = Create(frame, {20, 102}, {40, 104});
    const auto last = Create(frame, {40, 101}, {60, 100});
    // Not put among the ids below, so it must keep its marks.
    const auto apart = Create(frame, {80, 101}, {90, 100});
    AcDbObjectIdArray ids;
    // Selected out of station order on purpose of the check: the result must follow the stations,
    // not the order of picking.
    for (const auto& trace : {last, first, middle}) ids.append(trace->getObjectId());
    // The frame is no trace; it must cost one message and not stop the rest from being aligned.
    ids.append(frame->getObjectId());
    // Emptied first so that the count below covers this call alone.
    platform::ed::clearCommandLine();
    Traces().AlignTraces(Info(frame), ids, {30, 100});
    EXPECT_EQ(
        Occurrences(platform::ed::commandLineText(), L"Указанный объект не является трассой!"), 1u);

    // Reads the segment anew at each call; first is the mark at the start, second the one at the
    // end.
    const auto marks = [](const std::shared_ptr<CProfTrace>& trace) {
        return std::pair(trace->GetSegment()->GetProfStart().y,
                         trace->GetSegment()->GetProfEnd().y);
    };
    // Through (30, 100) with the incline 0.1; the neighbours hang on its ends.
    EXPECT_NEAR(marks(middle).first, 99, 1e-9);
    EXPECT_NEAR(marks(middle).second, 101, 1e-9);
    // Incline -0.05 over 20 hung on the middle's start: the end takes 99 and the start becomes 99
    // + 1 = 100. The last goes the other way, from 101 down to 100.
    EXPECT_NEAR(marks(first).second, 99, 1e-9);
    EXPECT_NEAR(marks(first).first, 100, 1e-9);
    EXPECT_NEAR(marks(last).first, 101, 1e-9);
    EXPECT_NEAR(marks(last).second, 100, 1e-9);
    EXPECT_NEAR(marks(apart).first, 101, 1e-9);
    // The polyline in the drawing must follow the marks, not just the segment in memory.
    const std::vector<AcGePoint2d> drawn = Vertices(first->getObjectId());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0].isEqualTo(Info(frame).GetProfilePoint(0, 100)));
}

TEST_F(TraceLaying, AChainBackwardsHangsEachTraceOnTheStartOfThePreviousOne) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto first = Create(frame, {0, 104}, {20, 103});
    const auto second = Create(frame, {20, 102}, {40, 104});
    // Listed from the far end back, each trace with its start station. The frame between them must
    // be reported without breaking the chain from the second trace to the first.
    const std::vector<wl::profile::AlignEntry> entries = {
        {second->getObjectId(), 20}, {frame->getObjectId(), 10}, {first->getObjectId(), 0}};
    platform::ed::clearCommandLine();
    // With true the point (40, 100) fixes the end of the first entry: its start is 100 - 0.1 * 20
    // = 98, which becomes the end of the next trace, whose start is then 98 + 0.05 * 20 = 99.
    Traces().SetInclineChain(Info(frame), entries, true, {40, 100});
    EXPECT_EQ(
        Occurrences(platform::ed::commandLineText(), L"Указанный объект не является трассой!"), 1u);
    // Inclines 0.1 and -0.05 kept, the line unbroken at 20.
    EXPECT_NEAR(second->GetSegment()->GetProfStart().y, 98, 1e-9);
    EXPECT_NEAR(second->GetSegment()->GetProfEnd().y, 100, 1e-9);
    EXPECT_NEAR(first->GetSegment()->GetProfStart().y, 99, 1e-9);
    EXPECT_NEAR(first->GetSegment()->GetProfEnd().y, 98, 1e-9);
    const std::vector<AcGePoint2d> drawn = Vertices(first->getObjectId());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0].isEqualTo(Info(frame).GetProfilePoint(0, 99)));
}

TEST_F(TraceLaying, SelectedTracesTakeTheMarksOfOneLine) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto first = Create(frame, {0, 104}, {20, 103});
    const auto last = Create(frame, {40, 101}, {60, 100});
    AcDbObjectIdArray ids;
    ids.append(frame->getObjectId());
    ids.append(last->getObjectId());
    ids.append(first->getObjectId());
    platform::ed::clearCommandLine();
    // Unlike aligning, this drops the traces' own inclines: the mark at station x is 100 + 0.05 *
    // (x - 30), so station 0 gets 98.5 and station 60 gets 101.5.
    Traces().SetIncline(Info(frame), ids, {30, 100}, 0.05);
    EXPECT_EQ(
        Occurrences(platform::ed::commandLineText(), L"Указанный объект не является трассой!"), 1u);
    const struct {
        std::shared_ptr<CProfTrace> trace;
        // Both traces fell by 0.05 before and now rise. The line runs on across the gap from 20 to
        // 40, so the last starts at 100.5 and not at the 99.5 where the first ends.
        double start, end;
    } cases[] = {{first, 98.5, 99.5}, {last, 100.5, 101.5}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.trace->GetSegment()->GetProfStart().y, c.start, 1e-9);
        EXPECT_NEAR(c.trace->GetSegment()->GetProfEnd().y, c.end, 1e-9);
    }
    const std::vector<AcGePoint2d> drawn = Vertices(last->getObjectId());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[1].isEqualTo(Info(frame).GetProfilePoint(60, 101.5)));
}

TEST_F(TraceLaying, ATextAmongTheSelectedTracesIsToldAndLeftAsItWas) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto first = Create(frame, {0, 104}, {20, 103});
    const auto last = Create(frame, {40, 101}, {60, 100});
    const AcDbObjectId text =
        Add(new AcDbText(AcGePoint3d(1010, 2010, 0), L"ПК1", AcDbObjectId::kNull, 2.5));
    AcDbObjectIdArray ids;
    ids.append(first->getObjectId());
    ids.append(text);
    ids.append(last->getObjectId());
    platform::ed::clearCommandLine();
    // The line falls 0.01 per unit from 100 at station 0, giving 99.8 at 20, 99.6 at 40 and 99.4
    // at 60.
    Traces().SetIncline(Info(frame), ids, {0, 100}, -0.01);
    EXPECT_EQ(
        Occurrences(platform::ed::commandLineText(), L"Указанный объект не является трассой!"), 1u);
    EXPECT_NEAR(first->GetSegment()->GetProfStart().y, 100, 1e-9);
    EXPECT_NEAR(first->GetSegment()->GetProfEnd().y, 99.8, 1e-9);
    // The one after the text is laid too.
    EXPECT_NEAR(last->GetSegment()->GetProfStart().y, 99.6, 1e-9);
    EXPECT_NEAR(last->GetSegment()->GetProfEnd().y, 99.4, 1e-9);
    // Opened for reading only, to see that neither the wording nor the place of the text was
    // touched.
    AcDbObjectPointer<AcDbText> label(text, AcDb::kForRead);
    ASSERT_EQ(label.openStatus(), Acad::eOk);
    EXPECT_STREQ(label->textStringConst(), L"ПК1");
    EXPECT_TRUE(label->position().isEqualTo(AcGePoint3d(1010, 2010, 0)));
}

}  // namespace

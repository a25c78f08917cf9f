// What the drawer puts into the drawing with a profile trace: its channel lines, the ordinate
// of a vertical trace, its depth notes, and the marks of a trace not laid by the rules or of
// a foreign entity.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/db/entities/Line.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-trace/TraceKeys.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

using kest::geometry::CPoint2d;
namespace HeatingMainType = wl::HeatingMainType;
using wl::profile::CProfObject;
using wl::profile::CProfTrace;
namespace keys = wl::profile::trace_keys;

using TraceDrawer = tracetest::TraceDrawing;

// The colour index of an entity that takes the colour of its layer. A line drawn with it carries
// no mark of its own, while index 1 is red.
constexpr int kByLayer = 256;

// Gives the ground's mark at a station by taking the ground point in drawing units and converting
// it back. Cases built on it keep their place above or below ground if the sample profile changes.
double GroundMark(const CProfInfo& info, double station) {
    AcGePoint2d ground;
    EXPECT_TRUE(info.GetProfEarthPoint(station, ground));
    return info.GetProfMark(ground);
}

// Builds a second trace from what stands in the drawing, so a check on it proves that the links
// were written to the entity and not just kept in memory. A refused load leaves the pointer null,
// and the callers test for that; otherwise the caller owns the result.
std::unique_ptr<CProfTrace> Reload(wl::profile::CProfTraceCollection& traces,
                                   const AcDbObjectId& id) {
    CProfTrace* loaded = nullptr;
    traces.LoadObject(id, loaded);
    return std::unique_ptr<CProfTrace>(loaded);
}

TEST_F(TraceDrawer, ChannelLinesFollowTheLayingAndTheChannelHeight) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // The laying decides whether there are lines at all: a channelless trace gets none even with a
    // height of 0.8. A channel laying without a height still gets its lines, raised by 1.0 and
    // coloured red to show that the height was not given.
    const struct {
        HeatingMainType::LAYING laying;
        double channel;
        bool lines;
        double raise;
        int colour;
    } cases[] = {
        {HeatingMainType::kNonThroughChannel, 0.8, true, 0.8, kByLayer},
        {HeatingMainType::kNonThroughChannel, 0, true, 1.0, 1},
        {HeatingMainType::kThroughChannel, 1.5, true, 1.5, kByLayer},
        {HeatingMainType::kChannelless, 0.8, false, 0, 0},
        {HeatingMainType::kLowSupports, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.laying << " " << c.channel);
        const auto trace = Create(frame, {{10, 106}, {60, 105}, c.laying, c.channel});
        const AcDbObjectId up = trace->GetUpLineId(), down = trace->GetDownLineId();
        ASSERT_EQ(up.isNull(), !c.lines);
        ASSERT_EQ(down.isNull(), !c.lines);
        // The checks below read vertices that a laying without a channel does not have.
        if (!c.lines) continue;
        const CProfInfo& info = Info(frame);
        const std::vector<AcGePoint2d> top = Vertices(up), bottom = Vertices(down);
        ASSERT_EQ(top.size(), 2u);
        ASSERT_EQ(bottom.size(), 2u);
        // The raise is in marks, not drawing units. For the first case the top line runs from
        // 106.8 to 105.8 while the bottom one lies on the trace itself, from 106 to 105.
        EXPECT_TRUE(top[0].isEqualTo(info.GetProfilePoint(10, 106 + c.raise)));
        EXPECT_TRUE(top[1].isEqualTo(info.GetProfilePoint(60, 105 + c.raise)));
        EXPECT_TRUE(bottom[0].isEqualTo(info.GetProfilePoint(10, 106)));
        EXPECT_TRUE(bottom[1].isEqualTo(info.GetProfilePoint(60, 105)));
        EXPECT_EQ(Colour(up), c.colour);
        EXPECT_EQ(Colour(down), c.colour);
        const auto read = Reload(Traces(), trace->getObjectId());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetUpLineId(), up);
        EXPECT_EQ(read->GetDownLineId(), down);
    }
}

TEST_F(TraceDrawer, AChannelLayingTakenBackDrawsItsLinesAgain) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace =
        Create(frame, {{10, 106}, {60, 105}, HeatingMainType::kNonThroughChannel, 0.8});
    const AcDbObjectId firstUp = trace->GetUpLineId(), firstDown = trace->GetDownLineId();
    ASSERT_FALSE(firstUp.isNull());

    trace->GetSegment()->SetLaying(HeatingMainType::kChannelless);
    // The update compares the laying with the lines already drawn: it erases both entities and
    // clears the ids in the trace.
    ASSERT_TRUE(Traces().UpdateObject(trace.get()));
    EXPECT_TRUE(firstUp.isErased());
    EXPECT_TRUE(firstDown.isErased());
    EXPECT_TRUE(trace->GetUpLineId().isNull());
    // The erased lines' handles still stand on the polyline; read back, they link nothing.
    const auto read = Reload(Traces(), trace->getObjectId());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->GetUpLineId().isNull());
    EXPECT_TRUE(read->GetDownLineId().isNull());

    trace->GetSegment()->SetLaying(HeatingMainType::kNonThroughChannel);
    ASSERT_TRUE(Traces().UpdateObject(trace.get()));
    const AcDbObjectId up = trace->GetUpLineId();
    ASSERT_FALSE(up.isNull());
    EXPECT_FALSE(up.isErased());
    // The lines are new entities. The first pair stays erased, so an id kept from before the
    // change does not lead to the new lines.
    EXPECT_NE(up, firstUp);
    ASSERT_EQ(Vertices(up).size(), 2u);
    // The height of 0.8 stayed in the segment while the laying was channelless, so the top line's
    // end is back at 105 + 0.8 = 105.8.
    EXPECT_TRUE(Vertices(up)[1].isEqualTo(Info(frame).GetProfilePoint(60, 105.8)));
    // The new handles must have replaced the erased ones on the polyline, or a fresh read would
    // still link nothing.
    const auto again = Reload(Traces(), trace->getObjectId());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetUpLineId(), up);
}

TEST_F(TraceDrawer, AVerticalTracesOrdinateStandsOnTheGroundOrItsUpperEnd) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const CProfInfo& info = Info(frame);
    const double ground = GroundMark(info, 50);
    // The ordinate reaches the higher of the ground and the trace's upper end. An upper end 1
    // above the ground gives ground + 1; one that is 1 below it gives the ground itself.
    const struct {
        double lower, upper, expected;
    } cases[] = {{ground - 2, ground + 1, ground + 1}, {ground - 3, ground - 1, ground}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper - ground);
        // Drawn from the upper end down: the higher end is found whichever comes first.
        const auto trace = Create(frame, {50, c.upper}, {50, c.lower});
        const AcDbObjectId ordinate = trace->GetOrdinateId();
        ASSERT_FALSE(ordinate.isNull());
        const std::vector<AcGePoint2d> line = Vertices(ordinate);
        ASSERT_EQ(line.size(), 2u);
        EXPECT_TRUE(line[1].isEqualTo(info.GetProfilePoint(50, c.expected)));
        EXPECT_TRUE(trace->GetUpLineId().isNull());
        const auto read = Reload(Traces(), trace->getObjectId());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetOrdinateId(), ordinate);
    }
}

TEST_F(TraceDrawer, ADepthNoteOffTheTraceIsUnlinkedAndKept) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const CProfInfo& info = Info(frame);
    const auto trace = Create(frame, {10, 103}, {60, 102});
    // The pick lies above the trace, which passes station 20 at 102.8 and station 40 at 102.4. The
    // note goes to the trace under the picked station, so the pick need not touch the line.
    ASSERT_TRUE(Traces().InsertDepthNote(frame, info.GetProfilePoint(20, 104)));
    ASSERT_TRUE(Traces().InsertDepthNote(frame, info.GetProfilePoint(40, 104)));
    ASSERT_EQ(trace->GetDepthNoteIds().length(), 2);
    const AcDbObjectId kept = trace->GetDepthNoteIds()[0], left = trace->GetDepthNoteIds()[1];
    CString joined;
    ASSERT_TRUE(utlXData::checkEntity(trace->getObjectId(), keys::kDepthNote, joined));
    // The polyline holds the handles of its notes in one string, in order of insertion, parted by
    // semicolons with none at the end.
    EXPECT_EQ(joined, CString(platform::db::HandleText(kept.handle()).c_str()) + L";" +
                          platform::db::HandleText(left.handle()).c_str());

    // Shortened to end before the second note.
    trace->GetSegment()->GetProfEnd4M() = {30, 102.6};
    ASSERT_TRUE(Traces().UpdateObject(trace.get()));
    ASSERT_EQ(trace->GetDepthNoteIds().length(), 1);
    EXPECT_EQ(trace->GetDepthNoteIds()[0], kept);
    // The trace lets go of the note, but the entity stays in the drawing.
    EXPECT_FALSE(left.isErased());
    ASSERT_TRUE(utlXData::checkEntity(trace->getObjectId(), keys::kDepthNote, joined));
    EXPECT_EQ(joined, CString(platform::db::HandleText(kept.handle()).c_str()));
    const std::vector<AcGePoint2d> leader = Vertices(kept);
    ASSERT_EQ(leader.size(), 2u);
    AcGePoint2d ground;
    ASSERT_TRUE(info.GetProfEarthPoint(20, ground));
    // The leader of the note that stayed still ends on the ground at its own station after the
    // update.
    EXPECT_TRUE(leader[1].isEqualTo(ground));
}

TEST_F(TraceDrawer, AHandleOfAPurgedNoteIsSkippedOnReading) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {10, 103}, {60, 102});
    ASSERT_TRUE(Traces().InsertDepthNote(frame, Info(frame).GetProfilePoint(20, 104)));
    const AcDbObjectId note = trace->GetDepthNoteIds()[0];
    // The handle that leads to no entity comes first, so reading has to go on past it to reach the
    // real note.
    const CString text = CString(L"FFFFFF;") + platform::db::HandleText(note.handle()).c_str();
    ASSERT_TRUE(utlXData::markEntity(trace->getObjectId(), keys::kDepthNote, text));
    const auto read = Reload(Traces(), trace->getObjectId());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetDepthNoteIds().length(), 1);
    EXPECT_EQ(read->GetDepthNoteIds()[0], note);
}

TEST_F(TraceDrawer, ATraceNotLaidByTheRulesTurnsRedOnceAndErasesWithAllItDrew) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    auto values = tracetest::TraceValues{{10, 106}, {60, 105}, HeatingMainType::kThroughChannel};
    values.laid = false;
    const auto trace = Create(frame, values);
    EXPECT_EQ(Colour(trace->getObjectId()), 1);
    EXPECT_TRUE(trace->IsGraphicsUpdated());
    // The red belongs to the first drawing. An update writes the polyline afresh and takes the
    // mark away, though the trace was made with laid false.
    ASSERT_TRUE(Traces().UpdateObject(trace.get()));
    EXPECT_NE(Colour(trace->getObjectId()), 1);

    const AcDbObjectId id = trace->getObjectId(), up = trace->GetUpLineId();
    ASSERT_TRUE(Traces().InsertDepthNote(frame, Info(frame).GetProfilePoint(20, 104)));
    const AcDbObjectId note = trace->GetDepthNoteIds()[0];
    AcDbObjectId noteText;
    // The note's text is linked from the note and not from the trace, so the erase has to go two
    // steps: from the trace to the note, then from the note to its text.
    ASSERT_EQ(wl::profile::GetXDataLinkedId(note, keys::kNoteText, noteText), Acad::eOk);
    ASSERT_TRUE(Traces().EraseObject(trace.get()));
    // The bottom line's id is read from the trace after the erase, which works because the test's
    // own shared pointer keeps the object alive.
    for (const AcDbObjectId& gone : {id, up, trace->GetDownLineId(), note, noteText})
        EXPECT_TRUE(gone.isErased());
}

TEST_F(TraceDrawer, AnEntityOfAnotherClassWithTraceDataIsMarkedAndRefused) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {10, 106}, {60, 105});
    resbuf* data = nullptr;
    {
        AcDbObjectPointer<AcDbEntity> polyline(trace->getObjectId(), AcDb::kForRead);
        // The call returns a newly allocated chain with the data of every application, and the
        // caller must free it. Put on a line, it makes an entity that has a trace's data but not
        // its class.
        data = polyline->xData(nullptr);
    }
    ASSERT_NE(data, nullptr);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(1100, 2050, 0), AcGePoint3d(1150, 2050, 0));
    ASSERT_EQ(line->setXData(data), Acad::eOk);
    // setXData copies the chain into the line, so it can be freed before the line is added.
    acutRelRb(data);
    const AcDbObjectId lineId = Add(line.release());
    // The refused read is itself what colours the line, so the colour has to be checked after it.
    EXPECT_EQ(Reload(Traces(), lineId), nullptr);
    EXPECT_EQ(Colour(lineId), 100);
}

TEST_F(TraceDrawer, APolylineOfZeroLengthIsNotWrittenAndATraceOffEveryFrameKeepsItsOwn) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {10, 106}, {60, 105});
    const std::vector<AcGePoint2d> before = Vertices(trace->getObjectId());
    // Both ends now fall on one point. The update fails before it touches the polyline, so the old
    // vertices remain.
    trace->GetSegment()->GetProfEnd4M() = trace->GetSegment()->GetProfStart();
    EXPECT_FALSE(Traces().UpdateObject(trace.get()));
    EXPECT_EQ(Vertices(trace->getObjectId()), before);
    trace->GetSegment()->GetProfEnd4M() = {20, 105};
    trace->SetProfile(nullptr);
    // With no frame, stations and marks cannot be turned into drawing points. The update still
    // succeeds, but the polyline keeps its old end although the segment now says (20, 105).
    EXPECT_TRUE(Traces().UpdateObject(trace.get()));
    EXPECT_EQ(Vertices(trace->getObjectId()), before);
}

}  // namespace

// Profile traces drawn on a frame through the session's collection, read back from their
// polylines, found per profile and erased with it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/Polyline.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CHeatMainSegment;
using wl::profile::CProfObject;
using wl::profile::CProfTrace;

using ProfileTraces = tracetest::TraceDrawing;

TEST_F(ProfileTraces, ATraceIsDrawnInStationOrderAndReadsBackOnItsFrame) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // The ends are given right to left, station 40 first. The polyline must start at station 10
    // all the same, and the trace read back must call that end its start.
    const auto trace = Create(frame, {40, 108.2}, {10, 108.5});
    const CProfInfo& info = frame->GetProfView()->GetProfInfo();
    const std::vector<AcGePoint2d> vertices = Vertices(trace->getObjectId());
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_TRUE(vertices[0].isEqualTo(info.GetProfilePoint(10, 108.5)));
    EXPECT_TRUE(vertices[1].isEqualTo(info.GetProfilePoint(40, 108.2)));

    CProfTrace* loaded = nullptr;
    ASSERT_TRUE(Traces().LoadObject(trace->getObjectId(), loaded));
    // LoadObject hands back a raw pointer to a trace built from the entity, separate from the one
    // the collection holds, and the caller has to delete it.
    const std::unique_ptr<CProfTrace> read(loaded);
    EXPECT_EQ(read->GetProfile(), frame);
    EXPECT_NEAR(read->GetSegment()->GetProfStart().x, 10, 1e-9);
    EXPECT_NEAR(read->GetSegment()->GetProfStart().y, 108.5, 1e-9);
    EXPECT_NEAR(read->GetSegment()->GetProfEnd().x, 40, 1e-9);
    EXPECT_STREQ(read->GetSegment()->GetSectionNumber(), L"1");
}

// A pick at a channel's pipe finds its bottom line, which lies on it: either channel line
// stands for its trace, any other entity for none.
TEST_F(ProfileTraces, AChannelLineIsFoundAsItsTrace) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // The laying and the height of 0.8 give this trace channel lines, while the channelless one
    // below has none and can be found by its polyline alone.
    const auto channel =
        Create(frame, {{10, 106}, {60, 105}, wl::HeatingMainType::kNonThroughChannel, 0.8});
    const auto plain = Create(frame, {60, 105}, {80, 104});
    ASSERT_FALSE(channel->GetDownLineId().isNull());
    const struct {
        AcDbObjectId id;
        const CProfTrace* found;
    } cases[] = {{channel->getObjectId(), channel.get()},   {channel->GetUpLineId(), channel.get()},
                 {channel->GetDownLineId(), channel.get()}, {plain->getObjectId(), plain.get()},
                 {frame->getObjectId(), nullptr},           {AcDbObjectId::kNull, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.handle().value());
        EXPECT_EQ(Traces().FindWithChannelLines(c.id), c.found != nullptr);
        // The current trace is compared after a hit only. What a miss leaves as current is not
        // settled here.
        if (c.found != nullptr) {
            EXPECT_EQ(Traces().GetCurrent(), c.found);
        }
    }
}

// A step down and a step up, each end a hair off the station as a turned frame reads it back:
// the trace keeps the way it was drawn, else a step would link against the pipe it joins.
TEST_F(ProfileTraces, AVerticalTraceReadsBackInTheDirectionItWasDrawn) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // In both steps the start lies 2e-10 further along than the end, so ordering by bare station
    // would swap them. One step goes from 106 to 105.6 and the other back up, so ordering by mark
    // would turn one of them round as well.
    const CPoint2d steps[][2] = {{{40 + 1e-10, 106}, {40 - 1e-10, 105.6}},
                                 {{40 + 1e-10, 105.6}, {40 - 1e-10, 106}}};
    for (const auto& [start, end] : steps) {
        const auto trace = Create(frame, start, end);
        CProfTrace* loaded = nullptr;
        ASSERT_TRUE(Traces().LoadObject(trace->getObjectId(), loaded));
        const std::unique_ptr<CProfTrace> read(loaded);
        EXPECT_NEAR(read->GetSegment()->GetProfStart().y, start.y, 1e-9);
        EXPECT_NEAR(read->GetSegment()->GetProfEnd().y, end.y, 1e-9);
    }
}

TEST_F(ProfileTraces, AnEndWithinAMicronOfTheProfileEndIsSnappedToIt) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {5e-7, 108}, {300 - 5e-7, 107});
    CProfTrace* loaded = nullptr;
    ASSERT_TRUE(Traces().LoadObject(trace->getObjectId(), loaded));
    const std::unique_ptr<CProfTrace> read(loaded);
    // The comparison is exact on purpose: an end left at 5e-7 would pass a loose tolerance, yet it
    // would not be the profile's own end.
    EXPECT_EQ(read->GetSegment()->GetProfStart().x, 0);
    EXPECT_EQ(read->GetSegment()->GetProfEnd().x, 300);
}

TEST_F(ProfileTraces, AProfilesQueriesSeeOnlyItsOwnTraces) {
    CProfObject* first = Draw();
    CProfObject* second = Draw(AcGePoint2d(1000, 4000), L"Профиль 2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The trace further along is created first, so the order checked below comes from the stations
    // and not from the order of creation.
    const auto later = Create(first, {20, 108}, {30, 107}, 0.5);
    const auto earlier = Create(first, {0, 109}, {20, 108}, 0.5);
    const auto elsewhere = Create(second, {0, 110}, {20, 110});

    std::vector<CHeatMainSegment> segments;
    ASSERT_TRUE(Traces().GetProfileTraces(first, &segments, nullptr, false));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[0].GetProfStart().x, 0, 1e-9);
    EXPECT_NEAR(segments[1].GetProfStart().x, 20, 1e-9);
    CPoint2d point(25, 0);
    // At station 25, halfway from 108 to 107, the trace lies at 107.5. With false the mark comes
    // back raised by the channel height, 107.5 + 0.5 = 108; with true it is the trace's own 107.5.
    // The height counts here although the laying is channelless.
    ASSERT_TRUE(Traces().GetTraceMark(first, point, false));
    EXPECT_NEAR(point.y, 108, 1e-9);
    // The call writes the mark it finds into the point's y, so each query starts from a new point.
    point = CPoint2d(25, 0);
    ASSERT_TRUE(Traces().GetTraceMark(first, point, true));
    EXPECT_NEAR(point.y, 107.5, 1e-9);
    point = CPoint2d(25, 0);
    // The second profile's trace ends at station 20, so station 25 has no mark there, although the
    // first profile has one at that station.
    EXPECT_FALSE(Traces().GetTraceMark(second, point, false));
    EXPECT_FALSE(Traces().GetTraceMark(nullptr, point, false));

    const AcDbObjectId laterId = later->getObjectId(), earlierId = earlier->getObjectId();
    ASSERT_TRUE(Traces().EraseProfileObjects(first));
    EXPECT_TRUE(laterId.isErased());
    EXPECT_TRUE(earlierId.isErased());
    ASSERT_EQ(Traces().GetObjects().size(), 1u);
    EXPECT_EQ(Traces().GetObjects()[0], elsewhere);
    // A trace without profile belongs to none: no profile's erase takes it.
    elsewhere->SetProfile(nullptr);
    ASSERT_TRUE(Traces().EraseProfileObjects(second));
    // The trace left over has a null profile too, so a plain comparison of pointers would match it
    // here and erase it. Both calls succeed with nothing to erase.
    ASSERT_TRUE(Traces().EraseProfileObjects(nullptr));
    EXPECT_EQ(Traces().GetObjects().size(), 1u);
    EXPECT_FALSE(elsewhere->getObjectId().isErased());
}

TEST_F(ProfileTraces, AnEditedPolylineIsTakenInAndTheHintTellsTheDepths) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {0, 103.5}, {100, 108.5});
    const CProfInfo& info = frame->GetProfView()->GetProfInfo();
    {
        // The inner block closes the polyline before UpdateData has to read it; left open for
        // write, it could not be opened again.
        AcDbObjectPointer<AcDbPolyline> polyline(trace->getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(polyline->setPointAt(1, info.GetProfilePoint(50, 107)), Acad::eOk);
    }
    // UpdateData carries the drawing's geometry into the trace already held, the opposite way to
    // UpdateObject. The end goes from (100, 108.5) to (50, 107), and the frame stays the same
    // because the new point is still on it.
    ASSERT_TRUE(Traces().UpdateData(trace->getObjectId()));
    EXPECT_NEAR(trace->GetSegment()->GetProfEnd().x, 50, 1e-9);
    EXPECT_NEAR(trace->GetSegment()->GetProfEnd().y, 107, 1e-9);
    EXPECT_EQ(trace->GetProfile(), frame);

    CString hint;
    ASSERT_TRUE(Traces().GetObjectHint(trace->getObjectId(), hint));
    double start = 0, end = 0;
    // The expected levels are asked of the same profile, so the test follows the sample's ground.
    // The hint shows them with the sign turned, to two decimals.
    ASSERT_TRUE(info.GetProfLevel(0, 103.5, start));
    ASSERT_TRUE(info.GetProfLevel(50, 107, end));
    CString expected;
    expected.Format(L"Сегмент сети Нач. загл.:\t%.2f\nКон. загл.:\t%.2f", -start, -end);
    EXPECT_EQ(hint, expected);
    EXPECT_FALSE(Traces().GetObjectHint(frame->getObjectId(), hint));
    // Without a profile there is no ground to measure from, so the hint is refused even for a real
    // trace.
    trace->SetProfile(nullptr);
    EXPECT_FALSE(Traces().GetObjectHint(trace->getObjectId(), hint));
}

TEST_F(ProfileTraces, AFramesEraseTakesItsTracesAndConnectionsWithIt) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {0, 109}, {20, 108});
    wl::ConnectInfo record;
    // The connection stands at the trace's end but lives in a collection of its own, so erasing
    // the frame has to reach both collections.
    record.SetProfPos(CPoint2d(20, 108));
    auto connection = std::make_shared<wl::profile::CProfConnect>(record);
    connection->SetProfile(frame);
    ASSERT_TRUE(draft->GetProfConnectCollection().CreateObject(connection));
    // The ids are copied before the erase, so the entities can be checked whatever happens to the
    // objects that drew them.
    const AcDbObjectId traceId = trace->getObjectId(), connectionId = connection->getObjectId();
    ASSERT_TRUE(Frames().EraseObject(frame));
    EXPECT_TRUE(traceId.isErased());
    EXPECT_TRUE(connectionId.isErased());
    EXPECT_TRUE(Traces().GetObjects().empty());
    EXPECT_TRUE(draft->GetProfConnectCollection().GetObjects().empty());
}

}  // namespace

// A stretch of a profile's pipe laid anew: what lies in it gives way, what reaches into it keeps
// what lies beside it, and a new trace that cannot be drawn leaves the old stretch whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/tables/LayerTable.h"
#include "warmline/profile-trace/TraceRange.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using wl::profile::CProfObject;
using wl::profile::CProfTrace;

using TraceRange = tracetest::TraceDrawing;

std::shared_ptr<CProfTrace> NewTrace(CPoint2d start, CPoint2d end) {
    return std::make_shared<CProfTrace>(tracetest::Segment({start, end}), true);
}

// Each trace of the profile as its two profile points, in station order.
std::vector<std::pair<CPoint2d, CPoint2d>> Laid(wl::profile::CProfTraceCollection& traces,
                                                CProfObject* frame) {
    std::vector<std::pair<CPoint2d, CPoint2d>> laid;
    for (const auto& trace : traces.GetProfileTraceList(frame))
        laid.emplace_back(trace->GetSegment()->GetProfStart(), trace->GetSegment()->GetProfEnd());
    return laid;
}

void ExpectLaid(const std::vector<std::pair<CPoint2d, CPoint2d>>& laid,
                const std::vector<std::pair<CPoint2d, CPoint2d>>& expected) {
    ASSERT_EQ(laid.size(), expected.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(laid[i].first.x, expected[i].first.x, 1e-6);
        EXPECT_NEAR(laid[i].first.y, expected[i].first.y, 1e-6);
        EXPECT_NEAR(laid[i].second.x, expected[i].second.x, 1e-6);
        EXPECT_NEAR(laid[i].second.y, expected[i].second.y, 1e-6);
    }
}

TEST_F(TraceRange, TheTracesInTheStretchGiveWayAndThoseReachingIntoItKeepWhatLiesBeside) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    Create(frame, {0, 104}, {20, 103});
    const auto inside = Create(frame, {25, 103}, {40, 102});
    // Reaches past the stretch's end: cut back to 50-70 on its own line.
    Create(frame, {40, 102}, {70, 101});
    const AcDbObjectId insideId = inside->getObjectId();
    ASSERT_TRUE(wl::profile::ReplaceTracesInRange(
        frame, 20, 50, {NewTrace({20, 101}, {30, 100.5}), NewTrace({30, 100.5}, {50, 100})}));
    EXPECT_TRUE(insideId.isErased());
    ExpectLaid(Laid(Traces(), frame), {{{0, 104}, {20, 103}},
                                       {{20, 101}, {30, 100.5}},
                                       {{30, 100.5}, {50, 100}},
                                       {{50, 101 + 2.0 / 3.0}, {70, 101}}});
    for (const auto& trace : Traces().GetProfileTraceList(frame))
        EXPECT_EQ(trace->GetProfile(), frame);
}

// One old trace 0-100 falling from 100 to 90 and a stretch laid at mark 80: no station keeps
// two pipes, and less than a millimetre beside the stretch is no pipe worth keeping.
TEST_F(TraceRange, AnOldTraceKeepsOnlyWhatLiesBesideTheStretch) {
    const struct {
        const char* what;
        double from, to;
        std::vector<std::pair<CPoint2d, CPoint2d>> kept;
    } cases[] = {
        {"inside: split in two", 20, 70, {{{0, 100}, {20, 98}}, {{70, 93}, {100, 90}}}},
        {"over the start", 0, 40, {{{40, 96}, {100, 90}}}},
        {"over the end", 60, 100, {{{0, 100}, {60, 94}}}},
        {"a hair short of the end", 60, 99.99997, {{{0, 100}, {60, 94}}}},
        {"a hair past the start and short of the end", 0.0005, 99.9995, {}},
    };
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Create(frame, {0, 100}, {100, 90});
        ASSERT_TRUE(wl::profile::ReplaceTracesInRange(frame, c.from, c.to,
                                                      {NewTrace({c.from, 80}, {c.to, 80})}));
        auto expected = c.kept;
        expected.push_back({{c.from, 80}, {c.to, 80}});
        std::sort(expected.begin(), expected.end(),
                  [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        ExpectLaid(Laid(Traces(), frame), expected);
        for (const auto& trace : Traces().GetProfileTraceList(frame))
            ASSERT_TRUE(Traces().EraseObject(trace.get()));
    }
}

// The new stretch lies where the old one did: the old traces are taken before the new join.
TEST_F(TraceRange, TheNewTracesOfTheSameStretchAreNotErasedWithTheOld) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    Create(frame, {10, 104}, {30, 103});
    ASSERT_TRUE(wl::profile::ReplaceTracesInRange(frame, 10, 30, {NewTrace({10, 102}, {30, 101})}));
    ExpectLaid(Laid(Traces(), frame), {{{10, 102}, {30, 101}}});
}

// The second new trace has no length, so it cannot be stored: the first new one is taken
// back and the old stretch stays where it was.
TEST_F(TraceRange, ANewTraceThatCannotBeDrawnLeavesTheOldStretchWhole) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto old = Create(frame, {20, 103}, {40, 102});
    const int before = EntitiesInModelSpace();
    const auto first = NewTrace({20, 101}, {30, 100.5});
    EXPECT_FALSE(wl::profile::ReplaceTracesInRange(
        frame, 20, 40,
        {first, NewTrace({30, 100.5}, {30, 100.5}), NewTrace({30, 100.5}, {40, 100})}));
    EXPECT_FALSE(old->getObjectId().isErased());
    EXPECT_TRUE(first->getObjectId().isNull() || first->getObjectId().isErased());
    ExpectLaid(Laid(Traces(), frame), {{{20, 103}, {40, 102}}});
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

// An old trace of the stretch stands on a locked layer, so it could not be erased: nothing is
// laid, and the stretch keeps its one pipe.
TEST_F(TraceRange, AnOldTraceThatCannotBeErasedLeavesTheStretchWhole) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto old = Create(frame, {20, 103}, {40, 102});
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLayerTableRecord> locked;
        locked.create();
        locked->setName(L"ЗАКРЫТЫЙ");
        locked->setIsLocked(true);
        AcDbObjectId id;
        ASSERT_EQ(layers->add(id, locked.object()), Acad::eOk);
        AcDbObjectPointer<AcDbEntity> entity(old->getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(entity->setLayer(id), Acad::eOk);
    }
    const int before = EntitiesInModelSpace();
    const auto made = NewTrace({20, 101}, {40, 100});
    EXPECT_FALSE(wl::profile::ReplaceTracesInRange(frame, 20, 40, {made}));
    EXPECT_FALSE(old->getObjectId().isErased());
    EXPECT_TRUE(made->getObjectId().isNull());
    ExpectLaid(Laid(Traces(), frame), {{{20, 103}, {40, 102}}});
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

TEST_F(TraceRange, AReversedStretchOrNoFrameIsRefusedWithNothingChanged) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    Create(frame, {20, 103}, {40, 102});
    EXPECT_FALSE(wl::profile::ReplaceTracesInRange(frame, 40, 20, {NewTrace({20, 1}, {40, 1})}));
    EXPECT_FALSE(wl::profile::ReplaceTracesInRange(nullptr, 20, 40, {NewTrace({20, 1}, {40, 1})}));
    ExpectLaid(Laid(Traces(), frame), {{{20, 103}, {40, 102}}});
}

}  // namespace

// The user's edits of trace polylines taken in by the collection: a drag within, out of and
// into a frame, an erase undone, and a drawing that holds no traces.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/ObjectCache.h"

namespace {

using kest::geometry::CPoint2d;
namespace HeatingMainType = wl::HeatingMainType;
using wl::profile::CProfObject;
using wl::profile::CProfTrace;

using TraceEdits = tracetest::TraceDrawing;

// Shifts the stored vertices the way a drag does. Nothing here tells the collection, so the test
// has to call UpdateData itself. A failed ASSERT leaves only this helper, not the test that called
// it.
void MovePolyline(const AcDbObjectId& id, const AcGeVector2d& by) {
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d point;
        polyline->getPointAt(i, point);
        polyline->setPointAt(i, point + by);
    }
}

// Puts vertex 1 at the origin as a marker: found there later, it shows that the ordinate was not
// redrawn.
void BendOrdinate(const AcDbObjectId& ordinate) {
    AcDbObjectPointer<AcDbPolyline> line(ordinate, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setPointAt(1, AcGePoint2d(0, 0));
}

TEST_F(TraceEdits, ADraggedTraceIsBoundToTheFrameUnderIt) {
    enum Target { kSame, kNone, kOther };
    const struct {
        const char* name;
        // The frames are drawn 2000 apart in y, so {0, 2000} carries the trace to the same place
        // in the second frame, while 5000 along x misses both.
        AcGeVector2d by;
        bool result;
        Target frame;
        bool redrawn;
    } cases[] = {
        {"within its frame", {20, 5}, true, kSame, true},
        {"out of every frame", {5000, 0}, false, kNone, false},
        {"into another frame", {0, 2000}, true, kOther, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CProfObject* own = Draw(AcGePoint2d(1000, 2000));
        CProfObject* other = Draw(AcGePoint2d(1000, 4000), L"Профиль 2");
        ASSERT_NE(own, nullptr);
        ASSERT_NE(other, nullptr);
        // Laid as a channel 0.8 high so that it has an upper line whose redrawing can be watched.
        const auto trace =
            Create(own, {{10, 106}, {60, 105}, HeatingMainType::kNonThroughChannel, 0.8});
        // Stands in the second frame, clear of the trace's stations 10 to 60; its bent ordinate
        // shows whether a trace's arrival redraws what that frame already held.
        const auto riser = Create(other, {100, 104}, {100, 102});
        BendOrdinate(riser->GetOrdinateId());
        const std::vector<AcGePoint2d> lineBefore = Vertices(trace->GetUpLineId());
        MovePolyline(trace->getObjectId(), c.by);
        const std::vector<AcGePoint2d> moved = Vertices(trace->getObjectId());

        EXPECT_EQ(Traces().UpdateData(trace->getObjectId()), c.result);
        CProfObject* expected = c.frame == kSame ? own : c.frame == kOther ? other : nullptr;
        // Outside both frames the trace loses its profile rather than holding on to the last one.
        EXPECT_EQ(trace->GetProfile(), expected);
        // The new geometry is kept either way.
        EXPECT_TRUE(
            AcGePoint2d(trace->GetSegment()->GetStart().x, trace->GetSegment()->GetStart().y)
                .isEqualTo(moved[0]));
        EXPECT_EQ(Vertices(trace->GetUpLineId()) != lineBefore, c.redrawn);
        const AcGePoint2d riserTop = Vertices(riser->GetOrdinateId())[1];
        // Vertex 1 leaves the origin only when the trace lands in the riser's frame.
        EXPECT_EQ(!riserTop.isEqualTo(AcGePoint2d(0, 0)), c.frame == kOther);
        if (c.frame != kNone) {
            const CProfInfo& info = Info(expected);
            // Station and mark must come from the frame the trace ended in, not from the one it
            // left.
            EXPECT_NEAR(trace->GetSegment()->GetProfStart().x, info.GetProfOrdinate(moved[0]),
                        1e-9);
            EXPECT_NEAR(trace->GetSegment()->GetProfStart().y, info.GetProfMark(moved[0]), 1e-9);
        }
        ASSERT_TRUE(Traces().EraseProfileObjects(own));
        ASSERT_TRUE(Traces().EraseProfileObjects(other));
        ASSERT_TRUE(Frames().EraseObject(own));
        ASSERT_TRUE(Frames().EraseObject(other));
        // A trace bound to no frame is not reached by the erasing per frame above. The loop walks
        // a copy because EraseObject changes the collection's own list.
        for (const auto& left : std::vector(Traces().GetObjects()))
            Traces().EraseObject(left.get());
    }
}

TEST_F(TraceEdits, AnErasedTraceThatComesBackIsAddedOnce) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto trace = Create(frame, {10, 106}, {60, 105});
    const AcDbObjectId id = trace->getObjectId();
    {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
        ASSERT_EQ(polyline->erase(), Acad::eOk);
    }
    ASSERT_TRUE(Traces().EraseData(id));
    EXPECT_TRUE(Traces().GetObjects().empty());
    // The first call already dropped the trace, so a repeated erase finds nothing to take out.
    EXPECT_FALSE(Traces().EraseData(id));
    {
        // The last argument allows an erased object to be opened; without it the open fails and
        // the erase cannot be undone.
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite, true);
        ASSERT_EQ(polyline->erase(false), Acad::eOk);
    }
    ASSERT_TRUE(Traces().AddData(id));
    // A repeated add succeeds too but must not make a second entry for the same id.
    ASSERT_TRUE(Traces().AddData(id));
    ASSERT_EQ(Traces().GetObjects().size(), 1u);
    const auto& back = Traces().GetObjects()[0];
    EXPECT_EQ(back->getObjectId(), id);
    // The binding to the frame is found again on return, though the erase had emptied the
    // collection.
    EXPECT_EQ(back->GetProfile(), frame);
    EXPECT_NEAR(back->GetSegment()->GetProfEnd().x, 60, 1e-9);
    // The frame's id belongs to no trace, so the update is refused.
    EXPECT_FALSE(Traces().UpdateData(frame->getObjectId()));
}

TEST_F(TraceEdits, ADrawingWithoutTracesLoadsNone) {
    const wl::CObjectCache cache;
    wl::profile::CProfTraceCollection traces(cache);
    // Finding no traces counts as a successful load, not as a failure.
    EXPECT_TRUE(traces.Load());
    EXPECT_TRUE(traces.GetObjects().empty());
}

}  // namespace

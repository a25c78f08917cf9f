// What the trace driver keeps in step with a segment's laying after each store: its channel,
// its drainage, its sliding supports.

#include <gtest/gtest.h>

#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/canal/CanalCollection.h"
#include "warmline/plan-traces/canal/DrainageCollection.h"
#include "warmline/plan-traces/tests/TraceRouteFixture.h"

namespace {

using namespace tracetest;

class TraceDriver : public TraceRoute {
protected:
    // The segment given the laying and drainage flag and stored.
    bool Relay(CTraceSegmentObject& segment, hmt::LAYING laying, bool drainage) {
        CHeatMainSegment record = segment.GetSegment();
        record.SetLaying(laying);
        record.SetIsDrainage(drainage);
        segment.SetSegment(record);
        segment.SetChanged(true);
        return Traces().UpdateObject(&segment);
    }

    std::size_t Canals() { return draft->GetCanalCollection().GetCount(); }
    std::size_t Drainages() { return draft->GetDrainageCollection().GetCount(); }
};

TEST_F(TraceDriver, EachLayingHasItsCompanionsAfterAStore) {
    const auto segment = Segment({0, 0}, {10, 0}, hmt::kThroughChannel);
    EXPECT_EQ(Canals(), 1u);
    EXPECT_EQ(Drainages(), 0u);
    const struct {
        hmt::LAYING laying;
        bool drainage;
        std::size_t canals;
        std::size_t drainages;
    } steps[] = {
        {hmt::kNonThroughChannel, true, 1, 1},
        {hmt::kChannelless, true, 0, 1},
        {hmt::kChannelless, false, 0, 0},
        {hmt::kThroughChannel, true, 1, 1},
        // On supports, a plain update takes channel and drainage and leaves the supports.
        {hmt::kLowSupports, true, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.laying << " " << step.drainage);
        ASSERT_TRUE(Relay(*segment, step.laying, step.drainage));
        EXPECT_EQ(Canals(), step.canals);
        EXPECT_EQ(Drainages(), step.drainages);
        EXPECT_FALSE(segment->IsChanged());
        EXPECT_EQ(draft->GetSLSupportCollection().GetCount(), 0u);
    }
}

// Without the supports' template no support can be made: the store of a segment to be laid
// out on them fails and the segment stays marked for the next store.
TEST_F(TraceDriver, ASegmentWhoseSupportsCannotBeMadeIsNoSilentSuccess) {
    const auto segment = Segment({0, 0}, {10, 0});
    Traces().GetTraceDriver().SetCurrentId(segment->getObjectId());
    EXPECT_FALSE(Relay(*segment, hmt::kHighSupports, false));
    EXPECT_TRUE(segment->IsChanged());
    Traces().GetTraceDriver().SetCurrentId(AcDbObjectId::kNull);
    EXPECT_TRUE(Relay(*segment, hmt::kHighSupports, false));
}

TEST_F(TraceDriver, AnErasedSegmentTakesItsCompanionsWithIt) {
    const auto segment = Segment({0, 0}, {10, 0}, hmt::kThroughChannel);
    ASSERT_TRUE(Relay(*segment, hmt::kThroughChannel, true));
    ASSERT_EQ(Canals(), 1u);
    ASSERT_EQ(Drainages(), 1u);
    const AcDbObjectId line = segment->getObjectId();
    ASSERT_TRUE(Traces().EraseObject(segment.get()));
    EXPECT_TRUE(line.isErased());
    EXPECT_EQ(Canals(), 0u);
    EXPECT_EQ(Drainages(), 0u);
}

}  // namespace

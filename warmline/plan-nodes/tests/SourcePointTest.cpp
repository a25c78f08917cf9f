// Source connections in a session at 1:500: the consumer's stored values under their own key
// with the source flag set by every read, a block turned against its trace kept against it
// when the trace moves, the model builder's tolerance, and the trace graph's source taken
// from the connection of the base model's first source.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/base/BaseModel.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"

namespace {

using consumertest::Line;
using consumertest::Record;
using wl::AbonentInfo;
using wl::plan::CPlnSourcePoint;

class SourcePoints : public consumertest::ConsumerDrawing {
protected:
    wl::plan::CSourcePointCollection& Sources() { return draft->GetSourcePointCollection(); }

    CPlnSourcePoint* Create(const AbonentInfo& info) {
        if (!Sources().CreateSourcePoint(info)) return nullptr;
        return Sources().GetObjects().back().get();
    }
};

TEST_F(SourcePoints, AStoredSourceReadsBackAsASourceUnderItsOwnKey) {
    CPlnSourcePoint* point = Create(Record(5, 2, 0));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetObjectCode(), 118);
    EXPECT_EQ(point->XDataKey(), L"WL_SourcePoint");
    EXPECT_TRUE(point->GetInfo().IsSource());
    ASSERT_TRUE(Sources().UpdateData(point->getObjectId()));
    EXPECT_TRUE(Sources().GetCurrent()->GetInfo().IsSource());
    EXPECT_EQ(Sources().GetCurrent()->GetInfo().GetConnectionObjectId(), 5);

    // The same values read by the consumer's kind stand for a consumer.
    CoreMap map;
    point->Data2Map(map, CKestObject::eXData);
    wl::plan::CPlnConsumerPoint consumer;
    ASSERT_TRUE(consumer.Map2Data(map, CKestObject::eXData));
    EXPECT_FALSE(consumer.GetInfo().IsSource());
}

TEST_F(SourcePoints, ABlockTurnedAgainstItsTraceStaysAgainstItAfterAMove) {
    CPlnSourcePoint* along = Create(Record(1, 4, 0));
    CPlnSourcePoint* against = Create(Record(2, 6, 0, std::numbers::pi));
    ASSERT_NE(against, nullptr);
    const geometry::polyline2d before = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    const geometry::polyline2d after = Line({AcGePoint2d(0, 0), AcGePoint2d(20, 10)});
    ASSERT_TRUE(Sources().MoveToLine(before, after));
    const double tangent = std::atan2(10, 20);
    EXPECT_NEAR(along->GetInfo().GetPos().x, 8, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetAngle(), tangent, 1e-12);
    EXPECT_NEAR(against->GetInfo().GetPos().x, 12, 1e-9);
    EXPECT_NEAR(against->GetInfo().GetAngle(), tangent + std::numbers::pi, 1e-12);
}

TEST_F(SourcePoints, ASourceATenthOfAMicronOffTheLineLiesOnIt) {
    ASSERT_NE(Create(Record(1, 4, 1e-7)), nullptr);
    ASSERT_NE(Create(Record(2, 4, 1e-5)), nullptr);
    std::vector<AbonentInfo> found;
    EXPECT_TRUE(Sources().GetInfosOnLine(Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)}), found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].GetConnectionObjectId(), 1);
}

TEST_F(SourcePoints, TheGraphRunsFromTheConnectionOfTheModelsFirstSource) {
    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model(config);
    const LONG first = model.AddSource(wl::BaseModel::CSource(L"К-1", L"Котельная", {}));
    model.AddSource(wl::BaseModel::CSource(L"К-2", L"Резерв", {}));
    host.baseModel = &model;
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    // The graph's source is one of its nodes.
    ASSERT_NE(Create(Record(static_cast<int>(first) + 1, 0, 0)), nullptr);
    ASSERT_NE(Create(Record(static_cast<int>(first), 10, 0)), nullptr);
    draft->ResetTraceGraph();
    const wl::CTraceGraph* graph = draft->GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_NEAR(graph->GetSourcePoint().x, 10, 1e-9);
    EXPECT_NEAR(graph->GetSourcePoint().y, 0, 1e-9);
    host.baseModel = nullptr;
}

}  // namespace

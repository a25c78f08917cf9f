// Source connections in a session at 1:500: the consumer's stored values under their own key
// with the source flag set by every read, a block turned against its trace kept against it
// when the trace moves, the model builder's tolerance, and the trace graph's source taken
// from the connection of the base model's first source.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "model/base/BaseModel.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using consumertest::Line;
using consumertest::Record;
using wl::AbonentInfo;
using wl::plan::CPlnSourcePoint;

class SourcePoints : public consumertest::ConsumerDrawing {
protected:
    wl::plan::CSourcePointCollection& Sources() { return draft->GetSourcePointCollection(); }

    // Hides the base fixture's Create, which makes consumers; a test that needs a consumer has to
    // name the base class. Null means the source point could not be made.
    CPlnSourcePoint* Create(const AbonentInfo& info) {
        if (!Sources().CreateSourcePoint(info)) return nullptr;
        return Sources().GetObjects().back().get();
    }
};

TEST_F(SourcePoints, AStoredSourceReadsBackAsASourceUnderItsOwnKey) {
    // Record takes the connection's id, then x and y: here id 5 at (2, 0).
    CPlnSourcePoint* point = Create(Record(5, 2, 0));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetObjectCode(), 118);
    EXPECT_EQ(point->XDataKey(), L"WL_SourcePoint");
    EXPECT_TRUE(point->GetInfo().IsSource());
    // Reads the point again from its stored values and leaves it current, so the checks below are
    // on what was read back, not on the record passed in.
    ASSERT_TRUE(Sources().UpdateData(point->getObjectId()));
    EXPECT_TRUE(Sources().GetCurrent()->GetInfo().IsSource());
    EXPECT_EQ(Sources().GetCurrent()->GetInfo().GetConnectionObjectId(), 5);

    // The same values read by the consumer's kind stand for a consumer.
    CoreMap map;
    // The map is filled by a source and read by a consumer. Since the consumer comes out without
    // the source flag, the flag depends on the kind that reads, not on the map.
    point->Data2Map(map, CKestObject::eXData);
    wl::plan::CPlnConsumerPoint consumer;
    ASSERT_TRUE(consumer.Map2Data(map, CKestObject::eXData));
    EXPECT_FALSE(consumer.GetInfo().IsSource());
}

TEST_F(SourcePoints, ABlockTurnedAgainstItsTraceStaysAgainstItAfterAMove) {
    // The points lie at 0.4 and 0.6 of the old line's length. They keep these shares on the new
    // line, which gives x = 8 and 12 out of 20.
    CPlnSourcePoint* along = Create(Record(1, 4, 0));
    CPlnSourcePoint* against = Create(Record(2, 6, 0, std::numbers::pi));
    ASSERT_NE(against, nullptr);
    const geometry::polyline2d before = Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    const geometry::polyline2d after = Line({AcGePoint2d(0, 0), AcGePoint2d(20, 10)});
    ASSERT_TRUE(Sources().MoveToLine(before, after));
    // The old line has angle 0, so the first block faces along it and the second, at pi, against
    // it. After the move they take the new tangent and the tangent plus pi.
    const double tangent = std::atan2(10, 20);
    EXPECT_NEAR(along->GetInfo().GetPos().x, 8, 1e-9);
    EXPECT_NEAR(along->GetInfo().GetAngle(), tangent, 1e-12);
    EXPECT_NEAR(against->GetInfo().GetPos().x, 12, 1e-9);
    EXPECT_NEAR(against->GetInfo().GetAngle(), tangent + std::numbers::pi, 1e-12);
}

TEST_F(SourcePoints, ASourceATenthOfAMicronOffTheLineLiesOnIt) {
    // The two points differ only in their distance from the line, 1e-7 and 1e-5, and the tolerance
    // lies between. Only id 1 is expected in the list.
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
    // The host keeps a plain pointer to a local model. It is cleared at the end of the test,
    // because the model is gone by the time the fixture closes.
    host.baseModel = &model;
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    // The graph's source is one of its nodes.
    ASSERT_NE(Create(Record(static_cast<int>(first) + 1, 0, 0)), nullptr);
    // The first source's connection is made second and at the far end. Taking simply the first
    // connection in the collection would give x = 0 instead of 10.
    ASSERT_NE(Create(Record(static_cast<int>(first), 10, 0)), nullptr);
    // Drops a graph built earlier, so that the next GetTraceGraph works from the segments and
    // connections as they are now.
    draft->ResetTraceGraph();
    const wl::CTraceGraph* graph = draft->GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_NEAR(graph->GetSourcePoint().x, 10, 1e-9);
    EXPECT_NEAR(graph->GetSourcePoint().y, 0, 1e-9);
    host.baseModel = nullptr;
}

// A trunk from the source at (0, 0) to (30, 0) with branches up at 10 and 20. Each edge on a
// consumer's path to the source takes its systems' nets, consumers in table order; a
// consumer's first connection in collection order counts, and one without a connection or
// nets is passed over.
TEST_F(SourcePoints, EachEdgeTakesTheNetsOfTheConsumersBeyondItInTableOrder) {
    using wl::BaseModel::CConsumer;
    using wl::BaseModel::CNet;
    using wl::BaseModel::CSystem;
    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model(config);
    const LONG source = model.AddSource(wl::BaseModel::CSource(L"К-1", L"Котельная", {}));
    std::vector<LONG> nets;
    for (const wchar_t* marking : {L"Т1", L"Т2", L"Т3", L"Т4"})
        nets.push_back(model.AddNet(CNet(marking, L"", -1, 100.0, 1.6, {})));
    // Т2 is in both А and В, which shows that an edge lists a net once even when several consumers
    // bring it.
    const LONG a = model.AddSystem(CSystem(L"А", 0, true, {nets[0], nets[1]}));
    const LONG b = model.AddSystem(CSystem(L"Б", 0, true, {nets[2]}));
    const LONG c = model.AddSystem(CSystem(L"В", 0, true, {nets[1], nets[3]}));
    // Consumers enter the table in the order of these calls, and that order decides the order of
    // nets on an edge. The id is narrowed to int because Record takes one.
    const auto consumer = [&](const wchar_t* name, std::vector<LONG> systems) {
        wl::BaseModel::SystemPropMap props;
        for (const LONG system : systems) props[system] = {};
        return static_cast<int>(model.AddConsumer(CConsumer(name, L"", {}, props)));
    };
    const int far = consumer(L"1", {a});
    const int first = consumer(L"2", {b});
    const int second = consumer(L"3", {c});
    const int again = consumer(L"4", {a});
    const int twice = consumer(L"5", {b});
    // Given systems but no connection, so it must add nothing to the edges.
    const int unconnected = consumer(L"6", {a, c});
    const int bare = consumer(L"7", {});
    host.baseModel = &model;
    // The last branch is drawn from its far end towards the trunk, so the result must not depend
    // on a segment's direction. The trunk is split at 10 and 20 to give the branches nodes to
    // join.
    for (const auto& [from, to] :
         std::vector<std::pair<kest::geometry::CPoint2d, kest::geometry::CPoint2d>>{
             {{0, 0}, {10, 0}},
             {{10, 0}, {20, 0}},
             {{20, 0}, {30, 0}},
             {{10, 0}, {10, 10}},
             {{20, 10}, {20, 0}}})
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(
            std::make_shared<wl::plan::CTraceSegmentObject>(
                wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, from, to))));
    ASSERT_NE(Create(Record(static_cast<int>(source), 0, 0)), nullptr);
    // The order of rows matters for the consumer listed twice: its connection at (30, 0) comes
    // first and counts, the one at (10, 10) does not.
    for (const auto& [id, x, y] : std::vector<std::tuple<int, double, double>>{{far, 30, 0},
                                                                               {first, 10, 10},
                                                                               {second, 20, 10},
                                                                               {again, 20, 10},
                                                                               {twice, 30, 0},
                                                                               {twice, 10, 10},
                                                                               {bare, 10, 10}})
        ASSERT_NE(consumertest::ConsumerDrawing::Create(Record(id, x, y)), nullptr);
    (void)unconnected;
    draft->ResetTraceGraph();
    const wl::CTraceGraph* graph = draft->GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    // A point with no edge gives a text that matches no expected list, so the check fails plainly
    // instead of asking the graph for an edge that is not there.
    const auto netsAt = [graph](double x, double y) {
        const std::size_t edge = graph->FindEdge(kest::geometry::CPoint2d(x, y));
        return edge != wl::CTraceGraph::kNone ? graph->GetEdge(edge)->GetNets()
                                              : std::vector<std::wstring>{L"<no edge>"};
    };
    using Nets = std::vector<std::wstring>;
    // The whole network lies beyond this edge: consumer 1 brings Т1 and Т2, 2 brings Т3, and 3
    // adds Т4, its Т2 being listed already.
    EXPECT_EQ(netsAt(5, 0), (Nets{L"Т1", L"Т2", L"Т3", L"Т4"}));
    // Consumer 2 has branched off, so Т3 now comes from consumer 5, later in the table, and falls
    // behind Т4.
    EXPECT_EQ(netsAt(15, 0), (Nets{L"Т1", L"Т2", L"Т4", L"Т3"}));
    // Т3 is here only through the first connection of consumer 5; had its second one counted, the
    // list would end at Т2.
    EXPECT_EQ(netsAt(25, 0), (Nets{L"Т1", L"Т2", L"Т3"}));
    EXPECT_EQ(netsAt(10, 5), (Nets{L"Т3"}));
    // Consumers 3 and 4 share this place: 3 gives Т2 and Т4, then 4 adds Т1 and repeats Т2.
    EXPECT_EQ(netsAt(20, 5), (Nets{L"Т2", L"Т4", L"Т1"}));
    host.baseModel = nullptr;
}

}  // namespace

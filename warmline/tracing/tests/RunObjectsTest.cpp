#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/SameBits.h"
#include "plinth/module/GeConversions.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/tests/TracingDrawing.h"

namespace {

using kest::geometry::CPoint3d;
using tracingtest::TracingDrawing;

wl::FixedSupportInfo FixedSupport(double x, double y, std::map<std::wstring, std::wstring> keys) {
    wl::FixedSupportInfo support;
    support.SetPos({x, y});
    support.GetSupportMap4M() = std::move(keys);
    return support;
}

wl::CompensatorInfo Bellows(double x, double y, std::map<std::wstring, std::wstring> keys) {
    wl::CompensatorInfo compensator;
    compensator.SetPos({x, y});
    compensator.SetType(wl::CompensatorInfoType::kBellows);
    compensator.GetAddDataMap4M() = std::move(keys);
    return compensator;
}

wl::SLSupportInfo Sliding(double x, double y) {
    wl::SLSupportInfo support;
    support.SetPos({x, y});
    return support;
}

TEST_F(TracingDrawing, PipePointsAreWhereTheCrossLineMeetsEachRun) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    const auto pipes = builder.GetPipePointsAt(built, AcGePoint2d(25, 0));
    ASSERT_EQ(pipes.size(), 2u);
    EXPECT_TRUE(pipes.at(L"Т1").isEqualTo(AcGePoint3d(25, 0.6, Mark(25)), AcGeTol()));
    EXPECT_TRUE(pipes.at(L"Т2").isEqualTo(AcGePoint3d(25, -0.6, Mark(25)), AcGeTol()));
    EXPECT_TRUE(builder.GetPipePointsAt(built, AcGePoint2d(25, 5)).empty());
}

// At a tee the networks' pipes, joined, turn off the run short of the node, so that the line
// across the edge found there misses one of them: that network's pipe is found across the node's
// next edge, and a fixed support drawn on the node stands on every network's pipe.
TEST_F(TracingDrawing, AtATeeEveryNetworksPipeIsFoundAndAFixedSupportThereLandsOnEach) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100, 50}});
    built.GetFixedSupports() = {FixedSupport(100, 0, {{L"Т1", L"НО-1"}, {L"Т2", L"НО-1"}})};
    host.drawingDevices[L"НО-1"] = {{L"Тип", L"неподвижная"}};
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(built, tracing));
    for (const wchar_t* network : {L"Т1", L"Т2"}) {
        std::size_t fixed = 0;
        for (const auto& [index, edge] : tracing.GetGraphs().at(network).GetEdgeMap())
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet())
                if (device.type == tracing::FixedSupportInfo::s_DevName) ++fixed;
        EXPECT_EQ(fixed, 1u) << platform::WideToUtf8(network);
    }
}

// A fixed support or bellows compensator some network's pipe does not take is told. On a turn the
// inner network's pipe turns short of the node and no line across the turn's edges meets it: the
// support stands on the outer pipe only. One moved off the trace stands on none, and is told
// once; so is one placed without its devices chosen.
struct MissedObject {
    const char* name;
    bool bellows;
    double x, y;
    std::map<std::wstring, std::wstring> devices;
    const wchar_t* told;
    std::size_t onInner, onOuter;
};

void PrintTo(const MissedObject& missed, std::ostream* out) { *out << missed.name; }

const std::map<std::wstring, std::wstring> kBothNetworks{{L"Т1", L"НО-1"}, {L"Т2", L"НО-1"}};

class MissedObjects : public TracingDrawing, public testing::WithParamInterface<MissedObject> {};

TEST_P(MissedObjects, AnObjectANetworkMissesIsTold) {
    const MissedObject& missed = GetParam();
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 100, 50}});
    if (missed.bellows)
        built.GetCompensators() = {Bellows(missed.x, missed.y, missed.devices)};
    else
        built.GetFixedSupports() = {FixedSupport(missed.x, missed.y, missed.devices)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    platform::ed::clearCommandLine();
    ASSERT_TRUE(builder.Build(built, tracing));
    EXPECT_EQ(platform::ed::commandLineText(), missed.told);
    const auto landed = [&](const wchar_t* network) {
        std::size_t count = 0;
        for (const wl::TracingInput& run : builder.GetRuns().at(network))
            count += missed.bellows ? run.compensators.size() : run.fixedSupports.size();
        return count;
    };
    EXPECT_EQ(landed(L"Т1"), missed.onInner);
    EXPECT_EQ(landed(L"Т2"), missed.onOuter);
}

INSTANTIATE_TEST_SUITE_P(
    Places, MissedObjects,
    testing::Values(
        MissedObject{"SupportOnATurn", false, 100, 0, kBothNetworks,
                     L"\nНеподвижная опора в точке (100.00, 0.00) не попала на трубу сети Т1 и в "
                     L"расчет не войдет: поставьте ее на участке, в стороне от поворота трассы.",
                     0, 1},
        MissedObject{"SupportOffTheTrace", false, 40, 3, kBothNetworks,
                     L"\nНеподвижная опора в точке (40.00, 3.00) стоит не на трассе и в расчет "
                     L"не войдет.",
                     0, 0},
        MissedObject{"SupportWithoutDevices",
                     false,
                     40,
                     0,
                     {},
                     L"\nУ неподвижной опоры в точке (40.00, 0.00) не подобраны изделия сетей, и "
                     L"в расчет она не войдет: подберите их в свойствах опоры.",
                     0,
                     0},
        MissedObject{"BellowsOffTheTrace", true, 40, 3, kBothNetworks,
                     L"\nСильфонный компенсатор в точке (40.00, 3.00) стоит не на трассе и в "
                     L"расчет не войдет.",
                     0, 0},
        MissedObject{"BellowsWithoutDevices",
                     true,
                     40,
                     0,
                     {},
                     L"\nУ сильфонного компенсатора в точке (40.00, 0.00) не подобраны изделия "
                     L"сетей, и в расчет он не войдет: подберите их в свойствах компенсатора.",
                     0,
                     0},
        MissedObject{"BellowsOnItsRuns", true, 40, 0, kBothNetworks, L"", 1, 1}),
    [](const auto& missed) { return std::string(missed.param.name); });

TEST_F(TracingDrawing, AFixedSupportLandsOnlyOnTheNetworksOfItsMap) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    built.GetFixedSupports() = {FixedSupport(40, 0, {{L"Т1", L"НО-1"}, {L"Т9", L"НО-9"}})};
    host.drawingDevices[L"НО-1"] = {{L"Тип", L"неподвижная"}};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const auto& fixed = builder.GetRuns().at(L"Т1").front().fixedSupports;
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_TRUE(fixed[0].first.isEqualTo({40, 0.6, Mark(40)}));
    EXPECT_EQ(fixed[0].second, CString(L"НО-1"));
    EXPECT_TRUE(builder.GetRuns().at(L"Т2").front().fixedSupports.empty());
    const auto& devices = tracing.GetGraphs().at(L"Т1").GetEdgeMap().at(0).GetDevicesOnNet();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].type, tracing::FixedSupportInfo::s_DevName);
    // On the pipe's axis, above the run.
    EXPECT_NEAR(devices[0].pos.z, Mark(40) + 0.054, 1e-9);
    // A key the drawing's catalogue does not hold gives no device.
    host.drawingDevices.clear();
    wl::CTracingModel again;
    ASSERT_TRUE(wl::CTracingBuilder().Build(built, again));
    EXPECT_TRUE(again.GetGraphs().at(L"Т1").GetEdgeMap().at(0).GetDevicesOnNet().empty());
}

TEST_F(TracingDrawing, ABellowsAddsARunPointUnlessItStandsOnOne) {
    wl::CPlanModel& built = Model({{0, 0, 50, 0}, {50, 0, 100, 0}});
    built.GetCompensators() = {Bellows(20, 0, {{L"Т1", L"СК-1"}, {L"Т2", L"СК-2"}}),
                               Bellows(50, 0, {{L"Т1", L"СК-3"}})};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const auto& runs = builder.GetRuns().at(L"Т1");
    const std::size_t first = runs[0].edge == Edge(0, 0, 50, 0) ? 0 : 1;
    EXPECT_EQ(runs[first].points.size(), 3u);
    EXPECT_EQ(runs[1 - first].points.size(), 2u);
    ASSERT_EQ(runs[first].compensators.size(), 1u);
    EXPECT_EQ(runs[first].compensators[0].second, CString(L"СК-1"));
    std::size_t recorded = 0;
    for (const auto& run : runs) recorded += run.compensators.size();
    EXPECT_EQ(recorded, 2u);
    // The compensator is a device of the graph's vertex at its point.
    std::vector<CString> keys;
    for (const auto& [index, vertex] : tracing.GetGraphs().at(L"Т1").GetVertexMap())
        for (const auto& device : vertex.GetPointDevVec()) {
            EXPECT_EQ(device.name, tracing::SCompensatorInfo::s_DevName);
            keys.push_back(device.key);
        }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<CString>{L"СК-1", L"СК-3"}));
}

TEST_F(TracingDrawing, EachFailingSlidingSupportIsToldAndTheNextIsStillPlaced) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0, L""}, {200, 0, 300, 0, L"7"}});
    built.GetSLSupports() = {Sliding(50, 30), Sliding(150, 0), Sliding(250, 0), Sliding(25, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    EXPECT_EQ(CommandLine(),
              L"\nНе удалось найти сегмент трассы, на котором установлена выбранная опора."
              L"\nСкользящая опора в точке (50.00, 30.00) в расчет не войдет."
              L"\nДля сегмента трассы, на котором установлена опора не заданно сечение."
              L"\nСкользящая опора в точке (150.00, 0.00) в расчет не войдет."
              L"\nНе удалось получить информацию из разреза трассы 7 по текущему чертежу."
              L"\nСкользящая опора в точке (250.00, 0.00) в расчет не войдет.");
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        const auto& sliding = builder.GetRuns().at(name).front().slidingSupports;
        ASSERT_EQ(sliding.size(), 1u) << platform::WideToUtf8(name);
        EXPECT_NEAR(sliding[0].first.x, 25.0, 1e-9);
        EXPECT_NEAR(sliding[0].first.z, Mark(25), 1e-9);
        const auto& devices = tracing.GetGraphs().at(name).GetEdgeMap().at(0).GetDevicesOnNet();
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(devices[0].type, tracing::SupportInfo::s_DevName);
    }
}

}  // namespace

namespace {

TEST_F(TracingDrawing, ASlidingSupportPastARunsEndLandsOnItsNearestPoint) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 100, 80}});
    built.GetSLSupports() = {Sliding(99.7, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    // Inside the turn Т1's run ends 0.6 short of the vertex.
    std::size_t checked = 0;
    for (const wl::TracingInput& run : builder.GetRuns().at(L"Т1")) {
        if (run.edge != Edge(0, 0, 100, 0)) continue;
        ASSERT_EQ(run.slidingSupports.size(), 1u);
        EXPECT_TRUE(run.slidingSupports[0].first.isEqualTo({99.4, 0.6, Mark(100)}));
        ++checked;
    }
    EXPECT_EQ(checked, 1u);
}

TEST_F(TracingDrawing, ANetWithoutItsBaseModelNetStopsTheSupportThere) {
    wl::TraceCutNetProp nameless;
    nameless.AppendDevice(tracingtest::PipeDevice({L"", 0.0, 57.0, 50.0}));
    nameless.AppendDevice(cut.GetNets()[0].GetDevices()[1]);
    cut.GetNets().insert(cut.GetNets().begin() + 1, nameless);
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    built.GetSLSupports() = {Sliding(25, 0), Sliding(75, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    EXPECT_EQ(CommandLine(),
              L"\nОшибка при обращении к сети на разрезе!"
              L"\nОшибка при обращении к сети на разрезе!");
    // The net before it has both supports, the one after it none.
    EXPECT_EQ(builder.GetRuns().at(L"Т1").front().slidingSupports.size(), 2u);
    EXPECT_TRUE(builder.GetRuns().at(L"Т2").front().slidingSupports.empty());
}

}  // namespace

namespace {

TEST_F(TracingDrawing, ANetsDrawnSupportsOnEveryEdgeShareOneRecord) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}});
    built.GetSLSupports() = {Sliding(25, 0), Sliding(150, 0), Sliding(75, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    std::map<CString, std::vector<const tracing::DeviceOnNet*>> supports;
    for (const auto& [name, graph] : tracing.GetGraphs())
        for (const auto& [id, edge] : graph.GetEdgeMap())
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet())
                supports[name].push_back(&device);
    ASSERT_EQ(supports.size(), 2u);
    for (const auto& [name, devices] : supports) {
        ASSERT_EQ(devices.size(), 3u) << platform::WideToUtf8(name.GetString());
        const tracing::DeviceOnNet& first = *devices.front();
        EXPECT_EQ(first.name, tracing::SupportInfo::s_DevName);
        EXPECT_EQ(first.device.GetParam(L"Name"), tracing::SupportInfo::s_DevName);
        EXPECT_TRUE(first.type.SharesWith(first.name));
        for (const tracing::DeviceOnNet* device : devices) {
            EXPECT_EQ(&device->device.GetParam(L"Name"), &first.device.GetParam(L"Name"));
            EXPECT_TRUE(device->name.SharesWith(first.name));
        }
    }
    // Each net's support device gives its own record.
    EXPECT_NE(&supports.at(L"Т1").front()->device.GetParam(L"Name"),
              &supports.at(L"Т2").front()->device.GetParam(L"Name"));
    // On the runs too: each support points to its net's one record, which the builder keeps.
    std::map<CString, std::set<const tracing::SupportInfo*>> records;
    for (const auto& [name, runs] : builder.GetRuns())
        for (const wl::TracingInput& run : runs)
            for (const auto& [point, record] : run.slidingSupports) records[name].insert(record);
    ASSERT_EQ(records.size(), 2u);
    for (const auto& [name, held] : records) {
        ASSERT_EQ(held.size(), 1u) << platform::WideToUtf8(name.GetString());
        EXPECT_EQ((*held.begin())->GetParam(L"Name"), tracing::SupportInfo::s_DevName);
    }
    EXPECT_NE(*records.at(L"Т1").begin(), *records.at(L"Т2").begin());
}

}  // namespace

namespace {

TEST_F(TracingDrawing, DrawnSupportsTakenInTurnOnTwoEdgesLandOnTheirOwnRunsInOrder) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}});
    built.GetSLSupports() = {Sliding(25, 0), Sliding(150, 0), Sliding(75, 0), Sliding(175, 0),
                             Sliding(50, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const std::map<std::size_t, std::vector<double>> expected = {
        {Edge(0, 0, 100, 0), {25, 75, 50}}, {Edge(100, 0, 200, 0), {150, 175}}};
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const std::vector<wl::TracingInput>& runs = builder.GetRuns().at(name);
        ASSERT_EQ(runs.size(), 2u);
        for (const wl::TracingInput& run : runs) {
            std::vector<double> xs;
            for (const auto& [point, record] : run.slidingSupports) xs.push_back(point.x);
            ASSERT_EQ(xs.size(), expected.at(run.edge).size());
            for (std::size_t k = 0; k < xs.size(); ++k)
                EXPECT_NEAR(xs[k], expected.at(run.edge)[k], 1e-9);
        }
    }
}

}  // namespace

namespace {

TEST_F(TracingDrawing, PlacementsOfOneSupportRecordStandEachAtItsOwnPoint) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}});
    built.GetSLSupports() = {Sliding(25, 0), Sliding(150, 0), Sliding(75, 0), Sliding(175, 0),
                             Sliding(50, 0)};
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(built, tracing));
    ASSERT_EQ(tracing.GetGraphs().size(), 2u);
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        std::vector<AcGePoint3d> placed;
        for (const auto& [id, edge] : graph.GetEdgeMap())
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet())
                placed.push_back(device.pos);
        std::ranges::sort(placed, {}, &AcGePoint3d::x);
        const std::vector<double> xs = {25, 50, 75, 150, 175};
        ASSERT_EQ(placed.size(), xs.size());
        // The pipe's axis stands at one height over the trace's mark all along.
        const double above = placed[0].z - Mark(placed[0].x);
        for (std::size_t k = 0; k < xs.size(); ++k) {
            EXPECT_NEAR(placed[k].x, xs[k], 1e-9);
            EXPECT_NEAR(placed[k].z - Mark(placed[k].x), above, 1e-9);
        }
    }
}

}  // namespace

namespace {

// Supports that fail on their edge are told each time, also when they come between supports of
// other edges, and the supports of the good edge still land in drawing order.
TEST_F(TracingDrawing, SupportsOnFailingEdgesAreToldEachTimeBetweenOthersThatLand) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0, L""}, {200, 0, 300, 0, L"7"}});
    built.GetSLSupports() = {Sliding(25, 0), Sliding(150, 0), Sliding(250, 0), Sliding(150, 0),
                             Sliding(75, 0), Sliding(250, 0), Sliding(50, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const std::wstring noSection =
        L"\nДля сегмента трассы, на котором установлена опора не заданно сечение."
        L"\nСкользящая опора в точке (150.00, 0.00) в расчет не войдет.";
    const std::wstring noCut =
        L"\nНе удалось получить информацию из разреза трассы 7 по текущему чертежу."
        L"\nСкользящая опора в точке (250.00, 0.00) в расчет не войдет.";
    EXPECT_EQ(CommandLine(), noSection + noCut + noSection + noCut);
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const auto& sliding = builder.GetRuns().at(name).front().slidingSupports;
        ASSERT_EQ(sliding.size(), 3u);
        const double xs[] = {25, 75, 50};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(sliding[k].first.x, xs[k], 1e-9);
            EXPECT_NEAR(sliding[k].first.z, Mark(xs[k]), 1e-9);
        }
    }
}

// A support at a vertex two edges share lands once per network, on the lower-numbered edge;
// supports at the path's ends land on the runs' end points.
TEST_F(TracingDrawing, SupportsAtVerticesLandOnceOnTheFirstEdgeThere) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}});
    built.GetSLSupports() = {Sliding(100, 0), Sliding(200, 0), Sliding(0, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    EXPECT_EQ(CommandLine(), L"");
    const std::size_t first = std::min(Edge(0, 0, 100, 0), Edge(100, 0, 200, 0));
    const std::size_t second = std::max(Edge(0, 0, 100, 0), Edge(100, 0, 200, 0));
    const std::size_t left = Edge(0, 0, 100, 0);
    const std::map<std::size_t, std::vector<double>> expected = {
        {first, first == left ? std::vector<double>{100, 0} : std::vector<double>{100, 200}},
        {second, first == left ? std::vector<double>{200} : std::vector<double>{0}}};
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const std::vector<wl::TracingInput>& runs = builder.GetRuns().at(name);
        ASSERT_EQ(runs.size(), 2u);
        for (const wl::TracingInput& run : runs) {
            const std::vector<double>& xs = expected.at(run.edge);
            ASSERT_EQ(run.slidingSupports.size(), xs.size());
            for (std::size_t k = 0; k < xs.size(); ++k) {
                EXPECT_NEAR(run.slidingSupports[k].first.x, xs[k], 1e-9);
                EXPECT_NEAR(std::abs(run.slidingSupports[k].first.y), 0.6, 1e-9);
                EXPECT_NEAR(run.slidingSupports[k].first.z, Mark(xs[k]), 1e-9);
            }
        }
    }
}

// A support where the pipe breaks (the profile's vertex between two pieces of one run) lies on
// both pieces and is one device on the first, a sliding and a fixed one alike.
TEST_F(TracingDrawing, ASupportWhereTwoPiecesOfARunMeetIsOneDeviceOnTheFirst) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    built.GetEdgeContours()[Edge(0, 0, 100, 0)] = {{50, 0, 104}, {75, 0, 102}};
    built.GetSLSupports() = {Sliding(50, 0)};
    built.GetFixedSupports() = {FixedSupport(75, 0, {{L"Т1", L"НО-1"}, {L"Т2", L"НО-1"}})};
    host.drawingDevices[L"НО-1"] = {{L"Тип", L"неподвижная"}};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        std::map<std::wstring, std::vector<double>> stations;
        std::vector<std::size_t> edgesWith;
        for (const auto& [key, edge] : tracing.GetGraphs().at(name).GetEdgeMap())
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet()) {
                stations[static_cast<const CString&>(device.type).GetString()].push_back(
                    device.pos.x);
                edgesWith.push_back(key);
            }
        EXPECT_EQ(stations[tracing::SupportInfo::s_DevName.GetString()], std::vector<double>{50});
        EXPECT_EQ(stations[tracing::FixedSupportInfo::s_DevName.GetString()],
                  std::vector<double>{75});
        ASSERT_EQ(edgesWith.size(), 2u);
        // Each on the piece that ends at it.
        for (std::size_t at = 0; at < 2; ++at) {
            const tracing::CNetEdge& edge =
                tracing.GetGraphs().at(name).GetEdgeMap().at(edgesWith[at]);
            EXPECT_NEAR(edge.GetEndPoint().x, at == 0 ? 50 : 75, 1e-9);
        }
    }
}

// On an edge with a loop in its path the mark comes from the path's segment under the support,
// a support between the loop's legs has none, and each support lands on its run's nearest
// point: the run slopes, and its ends past the loop stand a little off the path's, so the
// nearest point is a few millimetres away.
TEST_F(TracingDrawing, SupportsOnAnEdgeWithALoopTakeTheMarkOfThePathUnderThem) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    built.GetEdgeContours()[Edge(0, 0, 100, 0)] = {
        {40, 0, 105}, {40, 10, 105}, {60, 10, 105}, {60, 0, 105}};
    built.GetSLSupports() = {Sliding(80, 0), Sliding(50, 0), Sliding(20, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    EXPECT_EQ(CommandLine(),
              L"\nНе удалось получить отметку на оси трассы в точке установки опоры!"
              L"\nСкользящая опора в точке (50.00, 0.00) в расчет не войдет.");
    // Halfway between the loop's 105 and the vertices' 100 and 101.
    const double xs[] = {80, 20};
    const double zs[] = {103, 102.5};
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const std::vector<wl::TracingInput>& runs = builder.GetRuns().at(name);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_GT(runs[0].points.size(), 2u);
        const auto& sliding = runs[0].slidingSupports;
        ASSERT_EQ(sliding.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(sliding[k].first.x, xs[k], 0.01);
            EXPECT_NEAR(std::abs(sliding[k].first.y), 0.6, 1e-9);
            EXPECT_NEAR(sliding[k].first.z, zs[k], 0.05);
        }
    }
}

}  // namespace

namespace {

// The supports of one run, drawn in a row, share the run's prepared segments and the edge's
// path: each lands just where it lands when drawn alone, to the last bit, also between
// supports of other edges, on a path with a loop, past a run's end and at vertices.
TEST_F(TracingDrawing, EachDrawnSupportLandsWhereItLandsAlone) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}, {200, 0, 200, 80}});
    built.GetEdgeContours()[Edge(0, 0, 100, 0)] = {
        {40, 0, 105}, {40, 10, 105}, {60, 10, 105}, {60, 0, 105}};
    const std::vector<wl::SLSupportInfo> drawn = {
        Sliding(80, 0),   Sliding(150, 0),   Sliding(20, 0),  Sliding(200, 40),
        Sliding(175, 0),  Sliding(199.7, 0), Sliding(100, 0), Sliding(0, 0),
        Sliding(200, 80), Sliding(50, 0),    Sliding(30, 0),  Sliding(200, 60.25),
    };
    built.GetSLSupports() = drawn;
    wl::CTracingBuilder together;
    wl::CTracingModel tracing;
    ASSERT_TRUE(together.Build(built, tracing));
    // How far each run's supports have been matched, by network and run.
    std::map<CString, std::vector<std::size_t>> matched;
    std::size_t alone = 0;
    for (const wl::SLSupportInfo& support : drawn) {
        SCOPED_TRACE(support.GetPos().x);
        built.GetSLSupports() = {support};
        wl::CTracingBuilder single;
        wl::CTracingModel singleTracing;
        ASSERT_TRUE(single.Build(built, singleTracing));
        for (const auto& [name, runs] : single.GetRuns()) {
            const std::vector<wl::TracingInput>& rows = together.GetRuns().at(name);
            ASSERT_EQ(rows.size(), runs.size());
            matched[name].resize(runs.size());
            for (std::size_t r = 0; r < runs.size(); ++r) {
                ASSERT_LE(runs[r].slidingSupports.size(), 1u);
                if (runs[r].slidingSupports.empty()) continue;
                std::size_t& next = matched[name][r];
                ASSERT_LT(next, rows[r].slidingSupports.size());
                const auto& [point, record] = rows[r].slidingSupports[next++];
                const CPoint3d& own = runs[r].slidingSupports[0].first;
                EXPECT_TRUE(
                    platform::ge::SameBits(kest::cad::ToAcGe(point), kest::cad::ToAcGe(own)));
                ++alone;
            }
        }
    }
    for (const auto& [name, runs] : together.GetRuns())
        for (std::size_t r = 0; r < runs.size(); ++r)
            EXPECT_EQ(matched[name][r], runs[r].slidingSupports.size());
    // The one between the loop's legs has no mark; each other lands on both networks.
    EXPECT_EQ(alone, 2 * (drawn.size() - 1));
}

}  // namespace

namespace {

using tracingtest::TracingDrawing;

// A sliding support 40 m along a run that climbs 10 % to a turn: it stands on the run at its
// station, at every drawing scale.
class SlopingRunSupport : public TracingDrawing, public testing::WithParamInterface<int> {};

TEST_P(SlopingRunSupport, StandsOnTheRunAtItsStation) {
    const double unitsPerMetre = 1000.0 / GetParam();
    const double end = 100.0 * unitsPerMetre;
    wl::CPlanModel& built = Model({{0, 0, end, 0}, {end, 0, end, end}}, GetParam());
    built.GetVertexMarks()[Vertex(0, 0)] = 100.0;
    built.GetVertexMarks()[Vertex(end, 0)] = 110.0;
    built.GetVertexMarks()[Vertex(end, end)] = 110.0;
    built.GetSLSupports() = {Sliding(40.0 * unitsPerMetre, 0)};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    // Each run ends where its pipes meet at the turn, 0.3 m short of the vertex inside it (Т1)
    // and past it outside (Т2), at the vertex's mark, so it climbs a little more or less than
    // the trace: the support takes the run's height at 40 m, not the trace's mark 104.
    for (const auto& [name, runEnd] : {std::pair{L"Т1", 99.7}, std::pair{L"Т2", 100.3}}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        std::size_t checked = 0;
        for (const wl::TracingInput& run : builder.GetRuns().at(name)) {
            if (run.edge != Edge(0, 0, end, 0)) continue;
            ASSERT_EQ(run.slidingSupports.size(), 1u);
            const CPoint3d& at = run.slidingSupports[0].first;
            EXPECT_NEAR(at.x / unitsPerMetre, 40.0, 1e-9);
            EXPECT_NEAR(at.z, 100.0 + 10.0 * 40.0 / runEnd, 1e-9);
            ++checked;
        }
        EXPECT_EQ(checked, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SlopingRunSupport, testing::Values(500, 1000, 2000, 5000));

}  // namespace

// The fitting selection run (`tracing::Tracing`) on networks of 500 and 5000 sections: a
// trunk of alternating diameters with a three-section branch at every tee, so that each block
// of five sections has a tee, a reducer and two bends, and every section pipe pieces,
// couplings and insulation. Every fitting is picked from 500-row catalogue tables. There is no
// peer program: the table compares the larger network with the smaller, which a run growing
// linearly with the network keeps near 10. Before any time, each run's fittings are checked
// against the network's blocks.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/catalogue/Catalogue.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/fitting/TracingRun.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecDevice.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/base/files/WholeFile.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/TempFolder.h"

namespace {

using tracing::CTracingGraph;

constexpr int kRows = 500;
constexpr int kEdgesPerBlock = 5;
const CString kPipeGost = L"А";
const CString kMark = L"Марка";

CString Text(int value) { return CString(std::to_wstring(value)); }

// The rules of the network's pipe system: couplings by diameter along the sections, tees and
// reducers by both diameters, bends by diameter and angle.
const char* const kRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<tracing><system pipe="А">
<line><device name="Труба" gost="А"/>
<device name="Муфта" gost="ГОСТ М"><field><device field="D"/><system field="Dн"/></field></device></line>
<tee><device name="Тройник" gost="ГОСТ Т"><import system="Dн" device="D1"/>
<field><device field="D"/><system field="Dн"/></field>
<field><device field="D1"/><system field="D1"/></field></device></tee>
<trans><device name="Переход" gost="ГОСТ П"><import system="Dн" device="D1"/>
<field><device field="D"/><system field="Dн"/></field>
<field><device field="D1"/><system field="D1"/></field></device></trans>
<branch><device name="Отвод" gost="ГОСТ О"><import system="A" device="A"/>
<field><device field="A"/><system field="A"/></field>
<field><device field="D"/><system field="Dн"/></field></device></branch>
</system></tracing>
)";

// The pipes: trunk sections alternate between these two, branches are the third.
constexpr int kTrunkLarge = 220;
constexpr int kTrunkSmall = 160;
constexpr int kBranch = 110;

// Five rows per diameter, the largest diameters first: of 520 down to 25 mm.
int RowDiameter(int row) { return 20 + 5 * (kRows / 5 - row / 5); }

spec::CatalogueRow Row(const CString& gost, int row, const ParamMap& values) {
    ParamMap cells = values;
    cells[L"ГОСТ"] = gost;
    cells[kMark] = gost + L"-" + Text(row);
    cells[L"M"] = Text(row % 37 + 1);
    spec::CatalogueRow cellRow;
    spec::ConvertMapToVec(cells, cellRow);
    return cellRow;
}

// One 500-row table of the kind, each row from `values(row)`.
template <class Values>
void AddTable(spec::DevicesMap& devices, const CString& kind, const CString& gost, Values values) {
    spec::StrTablePair table{gost, {}};
    for (int row = 0; row < kRows; ++row) table.rows.push_back(Row(gost, row, values(row)));
    devices[kind][kind + L".xls"].tables.push_back(std::move(table));
}

spec::DevicesMap Catalogue() {
    const std::array<int, 5> branches{60, kBranch, kTrunkSmall, kTrunkLarge, 320};
    const std::array<const wchar_t*, 5> angles{L"90,000000", L"60,000000", L"45,000000",
                                               L"30,000000", L"15,000000"};
    spec::DevicesMap devices;
    AddTable(devices, L"Муфта", L"ГОСТ М", [](int row) {
        return ParamMap{{L"D", Text(20 + kRows - row)}, {L"L", L"100"}};
    });
    for (const auto& [kind, gost] :
         {std::pair{L"Тройник", L"ГОСТ Т"}, std::pair{L"Переход", L"ГОСТ П"}}) {
        AddTable(devices, kind, gost, [&](int row) {
            return ParamMap{{L"D", Text(RowDiameter(row))},
                            {L"D1", Text(branches[row % 5])},
                            {L"L", L"300"},
                            {L"Lб", L"150"},
                            {L"Lс", L"120"},
                            {L"E", L"0"}};
        });
    }
    AddTable(devices, L"Отвод", L"ГОСТ О", [&](int row) {
        return ParamMap{{L"D", Text(RowDiameter(row))}, {L"A", angles[row % 5]}, {L"L", L"200"}};
    });
    return devices;
}

// Keys are the kind and the catalogue mark, as a configuration keying by mark makes them; a
// device without a mark gets none.
class MarkKeys : public INewDeviceNotify {
public:
    MarkKeys() {
        CSpecConfigHolder::GostMap gosts;
        gosts[L"Г"] = CDeviceConfRecord();
        m_config.SetProduct(L"Изоляция", gosts);
    }
    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString& name, const CString&, IDevice* device) override {
        ParamMap values;
        device->GetInfoMap(values);
        const auto mark = values.find(kMark);
        return mark != values.end() ? name + L";" + mark->second : CString();
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return &m_config; }

private:
    CSpecConfigHolder m_config;
};

tracing::PipeInfo Pipe(int diameter) {
    tracing::PipeInfo pipe;
    pipe.SetInfoMap({{L"ГОСТ", kPipeGost},
                     {L"Dн", Text(diameter)},
                     {L"S", L"6"},
                     {L"Ду", Text(diameter - 10)},
                     {L"L", L"12000"},
                     {kMark, L"Труба " + Text(diameter)}});
    return pipe;
}

class NetworkBuilder {
public:
    // `blocks` trunk tees 100 m apart, each with a branch of three sections.
    CTracingGraph Build(int blocks) {
        m_graph = CTracingGraph();
        tracing::CoverInfo cover;
        cover.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Мк", L"ППУ"}, {kMark, L"ППУ"}});
        m_cover = cover;
        for (int block = 0; block <= blocks; ++block) {
            const double x = 100.0 * block;
            Vertex(Tee(block), {x, 0, 0});
            if (block == blocks) break;
            Vertex(Tee(block) + 1, {x + 50, 0, 0});
            Vertex(Tee(block) + 2, {x, 40, 0});
            Vertex(Tee(block) + 3, {x + 30, 40, 0});
            Vertex(Tee(block) + 4, {x + 30, 80, 0});
        }
        for (int block = 0; block < blocks; ++block) {
            // The trunk section into the next tee comes first in that tee's list.
            Section(Tee(block), Tee(block) + 1, kTrunkLarge);
            Section(Tee(block) + 1, Tee(block + 1), kTrunkSmall);
            Section(Tee(block), Tee(block) + 2, kBranch);
            Section(Tee(block) + 2, Tee(block) + 3, kBranch);
            Section(Tee(block) + 3, Tee(block) + 4, kBranch);
        }
        return m_graph;
    }

private:
    static int Tee(int block) { return kEdgesPerBlock * block; }

    void Vertex(int key, const AcGePoint3d& pos) {
        tracing::CNetVertex vertex;
        vertex.SetName(L"У" + Text(key));
        vertex.SetPos(pos);
        m_graph.AddVertex(vertex, key);
    }

    void Section(int from, int to, int diameter) {
        const AcGePoint3d start = m_graph.GetVertex(from)->GetPos();
        const AcGePoint3d end = m_graph.GetVertex(to)->GetPos();
        const double metres = start.distanceTo(end);
        tracing::CNetEdge edge(metres);
        const int key = static_cast<int>(m_graph.GetEdgeMap().size());
        edge.SetName(L"Уч" + Text(key));
        edge.SetPipeInfo(Pipe(diameter));
        edge.SetCoverInfo(m_cover);
        edge.SetPipeStart(start);
        edge.SetPipeEnd(end);
        edge.SetStartPoint(start);
        edge.SetEndPoint(end);
        edge.SetPlanEdgeLen(metres);
        m_graph.AddEdge(edge, key, from, to, metres);
    }

    CTracingGraph m_graph;
    tracing::CoverInfo m_cover;
};

// The bound instructions, the key sink, the rules and the catalogue the runs share.
class Selection {
public:
    Selection() {
        tracing::InitSpecDLLTracing(&m_instructions);
        InitSpecDLL(&m_keys);
        const CString rules(m_folder.Wide("rules.xml").c_str());
        const CString cache(m_folder.Wide("cache.xml").c_str());
        std::wstring error;
        m_ready = m_instructions.Load(CString(KEST_FITTING_INSTRUCTIONS)) &&
                  platform::ReplaceFile((m_folder / "rules.xml").string(), kRules, error) &&
                  m_rules.Load(rules) && spec::SaveCatalogueCache(cache, Catalogue()) &&
                  m_catalogue.Load(CSpecConfigHolder(), cache, nullptr,
                                   CString(m_folder.Wide("none").c_str()), L"",
                                   CString(m_folder.Wide("filter.xml").c_str()));
    }
    ~Selection() {
        UnInitSpecDll();
        tracing::UnInitSpecDllTracing();
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    bool Ready() const { return m_ready; }

    bool Run(CTracingGraph& graph) {
        std::vector<spec::CSpecDevice> drawn;
        return tracing::Tracing(m_catalogue, graph, m_rules, 0.0001, 0.0001, 0.0078539816339745,
                                0.0078536586559103, 0.0078539816339745, 1, drawn);
    }

    const CTracingGraph& Network(int edges) {
        auto found = m_networks.find(edges);
        if (found == m_networks.end())
            found = m_networks.emplace(edges, NetworkBuilder().Build(edges / kEdgesPerBlock)).first;
        return found->second;
    }

private:
    kest::testing::TempFolder m_folder;
    tracing::CCalcParamHolder m_instructions;
    MarkKeys m_keys;
    tracing::CSystemRulesHolder m_rules;
    CCatalogue m_catalogue;
    std::map<int, CTracingGraph> m_networks;
    bool m_ready = false;
};

Selection& TheSelection() {
    static Selection selection;
    return selection;
}

// What a run placed that the network's blocks do not give: each block a tee, a reducer and
// two bends, the first trunk node a bend and a reducer instead of its tee; every section pipe
// pieces with a coupling at each joint and its insulation; every fitting with a catalogue row's
// key; nothing told on the command line.
std::size_t Differences(int edges) {
    platform::ed::clearCommandLine();
    CTracingGraph graph = TheSelection().Network(edges);
    std::size_t differing = TheSelection().Run(graph) ? 0 : 1;
    std::map<CString, int> fittings;
    for (const auto& [key, vertex] : graph.GetVertexMap()) {
        for (const tracing::PointDevice& device : vertex.GetPointDevVec()) {
            ++fittings[device.name];
            differing += device.key.IsEmpty() ? 1 : 0;
        }
    }
    const int blocks = edges / kEdgesPerBlock;
    const std::map<CString, int> expected{
        {L"Тройник", blocks - 1}, {L"Переход", blocks + 1}, {L"Отвод", 2 * blocks + 1}};
    differing += fittings == expected ? 0 : 1;
    for (const auto& [key, edge] : graph.GetEdgeMap()) {
        std::size_t pieces = 0;
        std::size_t insulation = 0;
        for (const tracing::LineDevice& device : edge.GetLineDevices()) {
            pieces += device.name == L"Труба" ? 1 : 0;
            insulation += device.name == L"Изоляция" ? 1 : 0;
        }
        std::size_t couplings = 0;
        for (const tracing::PointDevice& device : edge.GetPointDevices())
            couplings += device.name == L"Муфта" && !device.key.IsEmpty() ? 1 : 0;
        differing += pieces > 0 && couplings + 1 == pieces && insulation == 1 ? 0 : 1;
    }
    differing += platform::ed::commandLineText().empty() ? 0 : 1;
    return differing;
}

void Run(benchmark::State& state) {
    const CTracingGraph& network = TheSelection().Network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CTracingGraph graph = network;
        state.ResumeTiming();
        benchmark::DoNotOptimize(TheSelection().Run(graph));
        state.PauseTiming();
        graph = CTracingGraph();
        state.ResumeTiming();
    }
}

BENCHMARK(Run)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!TheSelection().Ready()) {
        std::fprintf(stderr, "the rules or the catalogue could not be set up\n");
        return 1;
    }
    const std::size_t differing = Differences(500) + Differences(5000);
    std::printf("placements differing from the network's blocks: %zu\n", differing);
    if (differing != 0) return 1;
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios("Fitting selection run over 500-row tables (one thread)", "ms",
                             "500 edges",
                             {{"5000 against 500 edges", reporter.Time("Run/5000"),
                               reporter.Time("Run/500"), "no peer: linear would be 10"},
                              {"the same, processor time", reporter.CpuTime("Run/5000"),
                               reporter.CpuTime("Run/500"), "no peer: linear would be 10"}});
    benchmark::Shutdown();
    return 0;
}

// The sliding support arrangement over a zigzag route of 2 000 segments on low supports,
// 45 units long at a 5 m step (ten supports each, 20 000 in all), against a loop that
// inserts the same block references with the same extended data straight into model space.
// Both sides' supports are counted and compared before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "RatioReport.h"
#include "SupportRoute.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/DocManager.h"
#include "platform/testing/TempFolder.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/module/GeConversions.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/SLSupportArrange.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/TraceSLSupports.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/LogFile.h"

namespace {

// At ten supports a segment this makes 2000 * 10 = 20 000 supports; the row label in main spells
// out both numbers as text, so a change here has to be made there too.
constexpr int kSegments = 2000;
constexpr const wchar_t* kBlock = bench::kSupportBlock;
using Route = bench::SupportRoute;

// Times the arrangement call alone: each iteration gets a fresh route, so no run starts on a
// drawing that already holds the supports of the run before.
void Arrangement(benchmark::State& state) {
    std::size_t supports = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto route = std::make_unique<Route>(kSegments);
        // The result is dropped; asking here, with the clock stopped, keeps the work of this call
        // out of the measured time.
        route->Draft().GetTraceGraph();
        state.ResumeTiming();
        if (!wl::plan::ArrangeSLSupportsFrom(0)) {
            // Returning here leaves the counter unset, so main reads 0 for it and prints no table.
            state.SkipWithError("the supports were not laid out");
            return;
        }
        state.PauseTiming();
        // Counted before the route is released, as the draft is reached through it.
        supports = route->Draft().GetSLSupportCollection().GetCount();
        // Released by hand while the clock is stopped; left to the end of the scope, the teardown
        // would be timed.
        route.reset();
        state.ResumeTiming();
    }
    state.counters["supports"] = static_cast<double>(supports);
}

// The same references, turned, scaled and marked, with their map, one after another.
void InsertingLoop(benchmark::State& state) {
    std::size_t supports = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto route = std::make_unique<Route>(kSegments);
        // Positions and angles are worked out before the clock starts, so the loop below is timed
        // for finding the block and inserting, not for the geometry.
        std::vector<std::pair<AcGePoint2dArray, double>> segments;
        for (const auto& segment : route->Draft().GetTraceCollection().GetObjects()) {
            AcGePoint2dArray positions;
            wl::plan::ComputeSLSupportPositions(*segment, positions);
            segments.emplace_back(positions, wl::plan::GetSegmentAngle(*segment));
        }
        AcDbDatabase* db = route->Database();
        state.ResumeTiming();
        AcDbObjectId block;
        cmnAcadDB::getBlockId(block, kBlock,
                              wl::OptionValue<CString>(L"slsupport-opt", L"SLSupportTemplatePath"),
                              db);
        // Opened once and held for all insertions of the iteration.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        // Starts again in each iteration: three runs of 20 000 would otherwise add up to 60 000
        // and disagree with the other side, which keeps the count of its last run.
        supports = 0;
        // Runs on across segments, so the names do not restart; a reference that fails to append
        // uses up no number.
        int number = 0;
        for (const auto& [positions, angle] : segments)
            for (const AcGePoint2d& position : positions) {
                AcDbObjectPointer<AcDbBlockReference> reference;
                AcDbBlockReference* made =
                    new AcDbBlockReference(AcGePoint3d(position.x, position.y, 0.0), block);
                // The pointer takes over the new reference, so one that fails to append is still
                // released when the loop continues.
                reference.acquire(made);
                reference->setRotation(angle);
                reference->setScaleFactors(AcGeScale3d(1.0));
                AcDbObjectId id;
                if (space->appendAcDbEntity(id, reference.object()) != Acad::eOk) continue;
                ArxDbgAppXdata mark(L"KEST_WL", db);
                mark.setInteger(7500, 115);
                mark.setXdata(reference.object());
                CoreMap map;
                CString name;
                name.Format(L"ОП-%d", ++number);
                SetDataToCoreMap(map, L"ord", CString());
                SetDataToCoreMap(map, L"height", 0.0);
                SetDataToCoreMap(map, L"name", name);
                kest::core::text::StoreParamXData(reference.object(), L"WL_SLSUPPORT", 7000, map);
                ++supports;
            }
        // Closed before the route goes, since the pointer itself lives until the end of the
        // iteration, and inside the timed part, so that closing counts as part of inserting.
        space.close();
        state.PauseTiming();
        route.reset();
        state.ResumeTiming();
    }
    state.counters["supports"] = static_cast<double>(supports);
}

// The fixed count becomes part of the reported name, "Arrangement/iterations:3", which main looks
// up; with another count here the lookups would find nothing and give 0.
BENCHMARK(Arrangement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InsertingLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    const double laid = collector.Counter("Arrangement/iterations:3", "supports");
    // The test for 0 catches two sides that agree only because neither has a count, as when both
    // failed or the command line filtered them out.
    if (laid != collector.Counter("InsertingLoop/iterations:3", "supports") || laid == 0.0) {
        std::fprintf(stderr, "the sides disagree on the supports made\n");
        return 1;
    }
    kest::bench::PrintRatios(
        "The sliding support arrangement", "ms", "loop",
        {{"20 000 supports on 2 000 segments", collector.Time("Arrangement/iterations:3"),
          collector.Time("InsertingLoop/iterations:3"), "references inserted in a plain loop"}});
    benchmark::Shutdown();
    return 0;
}

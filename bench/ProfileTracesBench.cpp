// Opening a drawing of 20 profile frames carrying 5 000 profile traces (a third laid in
// channels, with their two channel lines) in a drawing session: every trace is read from its
// polyline, finds its frame under its middle and reads its links. Against a bare walk of
// model space that reads each trace's code, parameter text, vertices and channel link and
// takes its frame from where the frames were laid. Both sides give the same traces on the
// same frames with the same layings and links before the times are printed.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/AppXdata.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/profile-trace/TraceKeys.h"
#include "warmline/session/WLDraft.h"

namespace {

constexpr int kFrames = 20;
constexpr int kTracesPerFrame = 250;
// Frames stand side by side, each 600 drawing units long at 1:500.
constexpr double kFrameStep = 1000.0;
constexpr const wchar_t* kPath = L"c:\\traces.dwg";
// The item a link's handle is kept under.
constexpr int kLinkTag = 20001;

// Frame index, laying and whether a channel top line is linked, per trace in model-space
// order.
using Found = std::vector<std::array<int, 3>>;

class Traces : public kest::bench::ProfileBenchDrawing {
public:
    Traces() : ProfileBenchDrawing(kPath) { FillFrames(kFrames, Fill); }

private:
    static void Fill(wl::CWLDraft& draft, int index) {
        const auto frame = AddGroundFrame(draft, AcGePoint2d(index * kFrameStep, 0.0));
        if (!frame) return;
        constexpr double kLength = 300.0 / kTracesPerFrame;
        for (int i = 0; i < kTracesPerFrame; ++i) {
            const auto laying = i % 3 == 0 ? wl::HeatingMainType::kNonThroughChannel
                                           : wl::HeatingMainType::kChannelless;
            wl::CHeatMainSegment segment(laying, {0, 0}, {1, 0});
            segment.GetProfStart4M() = {i * kLength, 103.0 - i * 0.001};
            segment.GetProfEnd4M() = {(i + 1) * kLength, 103.0 - (i + 1) * 0.001};
            segment.SetSectionNumber(L"1");
            segment.SetChanelHeight(0.8);
            auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
            trace->SetProfile(frame.get());
            draft.GetProfTraceCollection().CreateObject(trace);
        }
    }
};

Traces& TheTraces() {
    static Traces traces;
    return traces;
}

// What the session holds, in model-space order.
Found SessionTraces(const wl::CWLDraft& draft, AcDbDatabase* db) {
    std::map<const CKestObject*, int> frames;
    for (const auto& frame : draft.GetProfObjectCollection().GetObjects()) {
        const AcGePoint2d base = frame->GetProfView()->GetProfInfo().GetBasePoint();
        frames[frame.get()] = static_cast<int>(base.x / kFrameStep + 0.5);
    }
    std::map<AcDbObjectId, std::array<int, 3>> traces;
    for (const auto& trace : draft.GetProfTraceCollection().GetObjects()) {
        const auto frame = frames.find(trace->GetProfile());
        traces[trace->getObjectId()] = {frame == frames.end() ? -1 : frame->second,
                                        static_cast<int>(trace->GetSegment()->GetLaying()),
                                        trace->GetUpLineId().isNull() ? 0 : 1};
    }
    Found found;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        const auto trace = traces.find(id);
        if (trace != traces.end()) found.push_back(trace->second);
    }
    return found;
}

// The bare walk: the code under "KEST_WL", the parameter text, the first vertex and the link
// of the channel top line.
Found PlainTraces(AcDbDatabase* db) {
    Found found;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    ArxDbgAppXdata mark(L"KEST_WL", db);
    ArxDbgAppXdata upLine(wl::profile::trace_keys::kUpLine, db);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        int code = 0;
        if (polyline.openStatus() != Acad::eOk || !mark.getXdata(polyline.object()) ||
            !mark.getInteger(7500, code) || code != wl::kinds::kProfTrace.code)
            continue;
        CoreMap map;
        int laying = 0;
        AcGePoint2d start;
        if (!kest::core::text::LoadParamXData(polyline.object(), wl::kinds::kProfTrace.key, 2000,
                                              map) ||
            !GetDataFromCoreMap(map, wl::profile::trace_keys::kLaying, laying) ||
            polyline->getPointAt(0, start) != Acad::eOk)
            continue;
        AcDbHandle up;
        const bool linked =
            upLine.getXdata(polyline.object()) && upLine.getHandle(kLinkTag, up, false);
        found.push_back({static_cast<int>(start.x / kFrameStep), laying, linked ? 1 : 0});
    }
    return found;
}

void SessionOpen(benchmark::State& state) {
    Traces& traces = TheTraces();
    std::size_t loaded = 0;
    for (auto _ : state) {
        // Reading back and the close are no part of the open.
        if (!traces.InSession([&](wl::CWLDraft& draft) {
                state.PauseTiming();
                loaded = SessionTraces(draft, traces.Db()).size();
            }))
            state.SkipWithError("the load failed");
        state.ResumeTiming();
    }
    state.counters["traces"] = static_cast<double>(loaded);
}

void PlainWalk(benchmark::State& state) {
    Traces& traces = TheTraces();
    std::size_t found = 0;
    for (auto _ : state) {
        found = PlainTraces(traces.Db()).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["traces"] = static_cast<double>(found);
}

BENCHMARK(SessionOpen)->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond)->Threads(1);

// The same traces on the same frames on both sides, a third of them in channels, or the
// times mean nothing.
bool SameTraces() {
    Traces& traces = TheTraces();
    Found ours;
    const bool loaded =
        traces.InSession([&](wl::CWLDraft& draft) { ours = SessionTraces(draft, traces.Db()); });
    const Found plain = PlainTraces(traces.Db());
    if (!loaded || ours != plain) return false;
    if (ours.size() != static_cast<std::size_t>(kFrames * kTracesPerFrame)) return false;
    int channels = 0;
    for (const auto& [frame, laying, linked] : ours) {
        if (frame < 0) return false;
        channels += linked;
    }
    return channels == kFrames * ((kTracesPerFrame + 2) / 3);
}

}  // namespace

int main(int argc, char** argv) {
    if (!SameTraces()) {
        std::fprintf(stderr, "the two sides give different traces, frames or links\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "20 profile frames with 5 000 traces, a third in channels (aim: within 3x)", "ms",
        "model-space walk",
        {{"session open, one thread", collector.Time("SessionOpen/threads:1"),
          collector.Time("PlainWalk/threads:1"), "lower bound: bare walk of the records"}});
    benchmark::Shutdown();
    return 0;
}

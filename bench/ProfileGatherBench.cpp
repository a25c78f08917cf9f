// The plan model's gathering of a drawing's profiles (every frame's traces, and its other kinds'
// records) over 100, 200 and 400 frames of 10 traces each, against a bare walk of the trace
// collection that files each trace's segment under its frame and puts each frame's in station
// order. Both sides give every frame the same segments in the same order before the times are
// printed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-trace/ProfTrace.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace {

constexpr std::array kSizes{100, 200, 400};
constexpr int kTracesPerFrame = 10;
constexpr double kFrameStep = 1000.0;

// Station pairs of each frame's segments, by the frame's handle text.
using Gathered = std::map<CString, std::vector<std::pair<double, double>>>;

CString PathOf(int frames) {
    return CString((L"c:\\gather-" + std::to_wstring(frames) + L".dwg").c_str());
}

// A drawing of the frames, open in a session of its own that the builder is handed as the
// project's one drawing.
class Frames : public kest::bench::SessionBenchHost {
public:
    explicit Frames(int frames) : m_frames(frames), m_path(PathOf(frames)), m_drawing(m_path) {
        m_drawing.FillFrames(frames, [](wl::CWLDraft& draft, int index) {
            const auto frame = kest::bench::ProfileBenchDrawing::AddGroundFrame(
                draft, AcGePoint2d(index * kFrameStep, 0.0));
            if (!frame) return;
            // Laid from the frame's end back, so that the station order is the builder's work.
            constexpr double kLength = 300.0 / kTracesPerFrame;
            for (int i = kTracesPerFrame - 1; i >= 0; --i) {
                wl::CHeatMainSegment segment(wl::HeatingMainType::kChannelless, {0, 0}, {1, 0});
                segment.GetProfStart4M() = {i * kLength, 103.0};
                segment.GetProfEnd4M() = {(i + 1) * kLength, 103.0};
                segment.SetSectionNumber(L"1");
                auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
                trace->SetProfile(frame.get());
                draft.GetProfTraceCollection().CreateObject(trace);
            }
        });
        // The session opens once the frames stand, as a user's opening of the drawing; its
        // traces find their frames through the host's current drawing.
        m_draft = std::make_unique<wl::CWLDraft>(m_path);
        wl::SetSessionHost(this);
        m_draft->Load();
    }
    ~Frames() { m_draft->Close(); }
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    bool GetModelProject(CString&, std::vector<CString>& drawings) override {
        drawings = {m_path};
        return true;
    }
    wl::CWLDraft* LoadProjectDraft(const CString& path) override {
        return path.CompareNoCase(m_path) == 0 ? m_draft.get() : nullptr;
    }
    wl::CWLDraft* GetCurrentDraft() override { return m_draft.get(); }

    int Size() const { return m_frames; }
    wl::CWLDraft& Draft() { return *m_draft; }
    std::size_t Count() const { return m_draft->GetProfObjectCollection().GetCount(); }

private:
    int m_frames;
    CString m_path;
    kest::bench::ProfileBenchDrawing m_drawing;
    std::unique_ptr<wl::CWLDraft> m_draft;
};

// One drawing at a time: each closes every document when it goes. The last goes before the
// program's end, ahead of the statics its making started.
std::unique_ptr<Frames>& HeldFrames() {
    static std::unique_ptr<Frames> held;
    return held;
}

Frames& FramesOf(int frames) {
    std::unique_ptr<Frames>& held = HeldFrames();
    if (held == nullptr || held->Size() != frames) {
        held.reset();
        held = std::make_unique<Frames>(frames);
    }
    wl::SetSessionHost(held.get());
    return *held;
}

Gathered ByBuilder(int frames) {
    FramesOf(frames);
    wl::CPlanModelBuilder builder;
    Gathered gathered;
    if (!builder.GatherObjects()) return gathered;
    for (const auto& [key, segments] : builder.GetProfileSegments())
        for (const wl::CHeatMainSegment& segment : segments)
            gathered[key.second].emplace_back(segment.GetProfStart().x, segment.GetProfEnd().x);
    return gathered;
}

Gathered ByBareWalk(int frames) {
    Frames& drawing = FramesOf(frames);
    std::unordered_map<const CKestObject*, std::vector<const wl::CHeatMainSegment*>> byFrame;
    for (const auto& trace : drawing.Draft().GetProfTraceCollection().GetObjects())
        byFrame[trace->GetProfile()].push_back(trace->GetSegment());
    Gathered gathered;
    for (const auto& frame : drawing.Draft().GetProfObjectCollection().GetObjects()) {
        std::vector<const wl::CHeatMainSegment*>& segments = byFrame[frame.get()];
        std::stable_sort(segments.begin(), segments.end(), [](const auto* a, const auto* b) {
            return a->GetProfStart().x < b->GetProfStart().x;
        });
        auto& stations = gathered[utlXData::handleToStr(frame->getHandle())];
        for (const wl::CHeatMainSegment* segment : segments)
            stations.emplace_back(segment->GetProfStart().x, segment->GetProfEnd().x);
    }
    return gathered;
}

// The drawing of the size is made before the timing.
void Gather(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    FramesOf(frames);
    for (auto _ : state) benchmark::DoNotOptimize(ByBuilder(frames));
    state.counters["frames"] = static_cast<double>(FramesOf(frames).Count());
}

void BareWalk(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    FramesOf(frames);
    for (auto _ : state) benchmark::DoNotOptimize(ByBareWalk(frames));
}

BENCHMARK(Gather)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(BareWalk)->Apply(kest::bench::AtSizes<kSizes>);

bool SameGathering() {
    for (const int frames : kSizes) {
        const Gathered ours = ByBuilder(frames);
        if (ours.size() != static_cast<std::size_t>(frames) || ours != ByBareWalk(frames)) {
            std::fprintf(stderr, "%d frames: the sides gather different segments\n", frames);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int result = kest::bench::RunBySize(
        argc, argv, SameGathering,
        {"The plan model's gathering of a drawing's profiles", "bare", "a walk by frame", "frames",
         "Gather", "BareWalk", "", "each frame's segments in station order"},
        kSizes);
    HeldFrames().reset();
    return result;
}

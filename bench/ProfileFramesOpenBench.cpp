// Opening a drawing of 40, 80 and 160 profile frames, each with its ground lines, scale rule
// and ordinates, in a drawing session (the frames read back with their graphics), against a
// bare walk of model space that reads each entity's "KEST_WL" code. Both sides count the same
// graphics before the times are printed; the growth from each size to the next is printed.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>

#include "ObjectCodes.h"
#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "platform/db/entities/BlockReference.h"
#include "profile/driver/ProfDriver.h"

namespace {

constexpr std::array kSizes{40, 80, 160};
constexpr int kOrdinatesPerFrame = 10;
// Frames stand side by side, each 600 drawing units long at 1:500.
constexpr double kFrameStep = 1000.0;
constexpr const wchar_t* kPath = L"c:\\frames.dwg";

// Graphics of a frame: its two ground lines, its scale rule's parts and its ordinates.
struct Graphics {
    int frames = 0;
    int tied = 0;
    int ordinates = 0;
    bool operator==(const Graphics&) const = default;
};

class Frames : public kest::bench::ProfileBenchDrawing {
public:
    explicit Frames(int count) : ProfileBenchDrawing(kPath), count(count) {
        FillFrames(count, [](wl::CWLDraft& draft, int index) { Fill(draft, index); });
    }

    const int count;

private:
    static void Fill(wl::CWLDraft& draft, int index) {
        const auto frame = AddGroundFrame(draft, AcGePoint2d(index * kFrameStep, 0.0));
        if (!frame) return;
        for (int i = 0; i < kOrdinatesPerFrame; ++i) {
            const AcGePoint2d foot(index * kFrameStep + 30.0 + i * 55.0, 200.0);
            AcDbObjectId line;
            AcDbObjectId text;
            frame->GetProfView()->DrawOrdinate(foot, L"ПК", CPolyOptItem(), CMTextOptItem(), line,
                                               text);
        }
    }
};

// One drawing at a time, made anew when the size changes; main lets the last go while the
// session's platform still stands.
std::unique_ptr<Frames>& TheFrames() {
    static std::unique_ptr<Frames> frames;
    return frames;
}

Frames& FramesOf(int count) {
    std::unique_ptr<Frames>& frames = TheFrames();
    if (!frames || frames->count != count) {
        frames.reset();
        frames = std::make_unique<Frames>(count);
    }
    return *frames;
}

Graphics SessionGraphics(const wl::CWLDraft& draft) {
    Graphics found;
    for (const auto& frame : draft.GetProfObjectCollection().GetObjects()) {
        const CProfView& view = *frame->GetProfView();
        ++found.frames;
        found.tied += view.GetRedLineArray().length() + view.GetBlackLineArray().length() +
                      view.GetScaleRuleArray().length();
        found.ordinates += kOrdinatesPerFrame;
    }
    return found;
}

// The bare walk: each entity's code under "KEST_WL", counted by kind.
Graphics PlainGraphics(AcDbDatabase* db) {
    Graphics found;
    kest::bench::ForEachObjectCode(db, [&found](const AcDbEntity& entity, int code) {
        switch (code) {
            case CProfDriver::kScaleRuleCode:
            case CProfDriver::kRedLineCode:
            case CProfDriver::kBlackLineCode:
                ++found.tied;
                break;
            case CProfDriver::kOrdinateCode:
                ++found.ordinates;
                break;
            default:
                if (AcDbBlockReference::cast(&entity) != nullptr) ++found.frames;
        }
    });
    return found;
}

void SessionOpen(benchmark::State& state) {
    Frames& frames = FramesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The close is no part of the open.
        if (!frames.InSession([&](wl::CWLDraft&) { state.PauseTiming(); }))
            state.SkipWithError("the load failed");
        state.ResumeTiming();
    }
}

void PlainWalk(benchmark::State& state) {
    Frames& frames = FramesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainGraphics(frames.Db()));
}

BENCHMARK(SessionOpen)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(PlainWalk)->Apply(kest::bench::AtSizes<kSizes>);

// The session reads back every frame with all its graphics, as the walk counts them.
bool SameGraphics(int count) {
    Frames& frames = FramesOf(count);
    Graphics session;
    frames.InSession([&](wl::CWLDraft& draft) { session = SessionGraphics(draft); });
    const Graphics plain = PlainGraphics(frames.Db());
    return session.frames == count && session == plain;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = kest::bench::RunBySize(
        argc, argv,
        [] {
            return kest::bench::SameAt({40, 80, 160}, SameGraphics,
                                       "frames: the session and the walk count different graphics");
        },
        {"A drawing's open with profile frames, each with its ground lines, scale rule and 10 "
         "ordinates",
         "model-space walk", "session open", "frames", "SessionOpen", "PlainWalk", "",
         "lower bound: bare walk of the records"},
        kSizes);
    TheFrames().reset();
    return status;
}

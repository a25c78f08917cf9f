// Opening a drawing of 40, 80 and 160 profile frames, each with its ground lines, scale rule
// and ordinates, in a drawing session (the frames read back with their graphics), and the U of
// an ERASE of everything (the host's undo and the session's take-in at its end), against a
// bare walk of model space that reads each entity's "KEST_WL" code. Both sides count the same
// graphics before the times are printed; the growth from each size to the next is printed.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "ObjectCodes.h"
#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/tables/BlockTable.h"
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

// The ERASE of every entity as the host runs it: in its undo group, taken in by the session at
// the command's end inside it.
void EraseEverything(AcDbDatabase* db, wl::CWLDraft& draft) {
    db->undoLog().beginGroup();
    std::vector<AcDbObjectId> ids;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        ids = space->entityIds();
    }
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk) entity->erase();
    }
    draft.Apply(L"ERASE");
    db->undoLog().endGroup();
}

// The U, which runs outside any group, and the session's take-in at its end.
bool UndoErase(AcDbDatabase* db, wl::CWLDraft& draft) {
    const bool undone = db->undoLog().undo() == Acad::eOk;
    draft.Apply(L"U");
    return undone;
}

void UndoneErase(benchmark::State& state) {
    Frames& frames = FramesOf(static_cast<int>(state.range(0)));
    frames.InSession([&](wl::CWLDraft& draft) {
        for (auto _ : state) {
            state.PauseTiming();
            EraseEverything(frames.Db(), draft);
            state.ResumeTiming();
            if (!UndoErase(frames.Db(), draft)) state.SkipWithError("the undo failed");
        }
    });
}

void PlainWalk(benchmark::State& state) {
    Frames& frames = FramesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainGraphics(frames.Db()));
}

BENCHMARK(SessionOpen)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(UndoneErase)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(PlainWalk)->Apply(kest::bench::AtSizes<kSizes>);

// The session reads back every frame with all its graphics, as the walk counts them.
bool SameGraphics(int count) {
    Frames& frames = FramesOf(count);
    Graphics session;
    frames.InSession([&](wl::CWLDraft& draft) { session = SessionGraphics(draft); });
    const Graphics plain = PlainGraphics(frames.Db());
    return session.frames == count && session == plain;
}

// The undone erase gives the session back every frame with all its graphics.
bool SameGraphicsUndone(int count) {
    Frames& frames = FramesOf(count);
    Graphics session;
    frames.InSession([&](wl::CWLDraft& draft) {
        EraseEverything(frames.Db(), draft);
        if (UndoErase(frames.Db(), draft)) session = SessionGraphics(draft);
    });
    return session.frames == count && session == PlainGraphics(frames.Db());
}

}  // namespace

int main(int argc, char** argv) {
    const int status = kest::bench::RunBySize(
        argc, argv,
        [] {
            return kest::bench::SameAt(
                       {40, 80, 160}, SameGraphics,
                       "frames: the session and the walk count different graphics") &&
                   kest::bench::SameAt(
                       {40, 80, 160}, SameGraphicsUndone,
                       "frames: the undone erase and the walk count different graphics");
        },
        {{"A drawing's open with profile frames, each with its ground lines, scale rule and 10 "
          "ordinates",
          "model-space walk", "session open", "frames", "SessionOpen", "PlainWalk", "",
          "lower bound: bare walk of the records"},
         {"The U of an ERASE of all those frames and their graphics", "model-space walk",
          "undone erase", "frames", "UndoneErase", "PlainWalk", "",
          "lower bound: bare walk of the records"}},
        kSizes);
    TheFrames().reset();
    return status;
}

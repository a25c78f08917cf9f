// Opening a drawing of 20 profile frames carrying 2 x 10^4 objects of the kinds on a profile
// (characteristic points, connections and consumer buildings, a third each) in a drawing
// session: every object is read from its entity and finds its frame by a point of its
// graphics. Against a bare walk of model space that reads each object's code and parameter
// text and takes its frame from where the frames were laid. Both sides give the same objects
// on the same frames before the times are printed.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "ObjectCodes.h"
#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/AppXdata.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/LogFile.h"

namespace {

constexpr int kFrames = 20;
constexpr int kObjectsPerFrame = 1000;
// Frames stand side by side, each 600 drawing units long at 1:500.
constexpr double kFrameStep = 1000.0;
constexpr const wchar_t* kPath = L"c:\\profiles.dwg";

// Object code and frame index of each object, in model-space order.
using Found = std::vector<std::array<int, 2>>;

// The drawing, made once through the kinds' own collections, open as the current document.
class Profiles : public kest::bench::ProfileBenchDrawing {
public:
    Profiles() : ProfileBenchDrawing(kPath) {
        FillFrames(kFrames, [this](wl::CWLDraft& draft, int index) { Fill(draft, index); });
    }

private:
    template <class Object, class Collection, class Record>
    static void Place(Collection& collection, Record& record,
                      const kest::geometry::CPoint2d& position, CKestObject* frame) {
        record.SetProfPos(position);
        auto object = std::make_shared<Object>(record);
        object->SetProfile(frame);
        collection.CreateObject(object);
    }

    void Fill(wl::CWLDraft& draft, int index) {
        const auto frame = AddGroundFrame(draft, AcGePoint2d(index * kFrameStep, 0.0));
        if (!frame) return;
        for (int i = 0; i < kObjectsPerFrame; ++i) {
            const double station = 0.15 + i * 0.299;
            const kest::geometry::CPoint2d position(station, 105.0);
            switch (i % 3) {
                case 0: {
                    wl::CharPointInfo record;
                    record.SetName(L"ХТ");
                    Place<wl::profile::CProfCharPnt>(draft.GetProfCharPntCollection(), record,
                                                     position, frame.get());
                    break;
                }
                case 1: {
                    wl::ConnectInfo record;
                    record.SetName(L"УТ");
                    Place<wl::profile::CProfConnect>(draft.GetProfConnectCollection(), record,
                                                     position, frame.get());
                    break;
                }
                default: {
                    wl::AbonentInfo record;
                    record.SetName(L"Дом");
                    record.SetConsructHeight(3.0);
                    record.SetConsructDepth(1.0);
                    Place<wl::profile::CProfAbonent>(draft.GetProfAbonentCollection(), record,
                                                     position, frame.get());
                    break;
                }
            }
        }
    }
};

Profiles& TheProfiles() {
    static Profiles profiles;
    return profiles;
}

template <class Collection>
void Collect(const Collection& collection, const std::map<const CKestObject*, int>& frames,
             std::map<AcDbObjectId, std::array<int, 2>>& objects) {
    for (const auto& object : collection.GetObjects()) {
        const auto frame = frames.find(object->GetProfile());
        objects[object->getObjectId()] = {object->GetObjectCode(),
                                          frame == frames.end() ? -1 : frame->second};
    }
}

// What the session holds, in model-space order.
Found SessionObjects(const wl::CWLDraft& draft, AcDbDatabase* db) {
    std::map<const CKestObject*, int> frames;
    for (const auto& frame : draft.GetProfObjectCollection().GetObjects()) {
        const AcGePoint2d base = frame->GetProfView()->GetProfInfo().GetBasePoint();
        frames[frame.get()] = static_cast<int>(base.x / kFrameStep + 0.5);
    }
    std::map<AcDbObjectId, std::array<int, 2>> objects;
    Collect(draft.GetProfCharPntCollection(), frames, objects);
    Collect(draft.GetProfConnectCollection(), frames, objects);
    Collect(draft.GetProfAbonentCollection(), frames, objects);
    Found found;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        const auto object = objects.find(id);
        if (object != objects.end()) found.push_back(object->second);
    }
    return found;
}

// The bare walk: the code under "KEST_WL", the kind's parameter text, and the frame from a
// point of the entity.
Found PlainObjects(AcDbDatabase* db) {
    const std::map<int, std::pair<const wchar_t*, int>> kinds = {
        {103, {L"WL_ProfCharPnt", 2000}},
        {104, {L"WL_PROFILE_CONNECTION", 7000}},
        {120, {L"WL_ProfHouse", 2000}}};
    Found found;
    kest::bench::ForEachObjectCode(db, [&](const AcDbEntity& entity, int code) {
        const auto kind = kinds.find(code);
        CoreMap map;
        if (kind == kinds.end() || !kest::core::text::LoadParamXData(&entity, kind->second.first,
                                                                     kind->second.second, map))
            return;
        AcGePoint3d point;
        if (const AcDbCurve* curve = AcDbCurve::cast(&entity)) curve->getStartPoint(point);
        if (const AcDbEllipse* ellipse = AcDbEllipse::cast(&entity)) point = ellipse->center();
        found.push_back({code, static_cast<int>(point.x / kFrameStep)});
    });
    return found;
}

void SessionOpen(benchmark::State& state) {
    Profiles& profiles = TheProfiles();
    std::size_t loaded = 0;
    for (auto _ : state) {
        // Reading back and the close are no part of the open.
        if (!profiles.InSession([&](wl::CWLDraft& draft) {
                state.PauseTiming();
                loaded = SessionObjects(draft, profiles.Db()).size();
            }))
            state.SkipWithError("the load failed");
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(loaded);
}

void PlainWalk(benchmark::State& state) {
    Profiles& profiles = TheProfiles();
    std::size_t found = 0;
    for (auto _ : state) {
        found = PlainObjects(profiles.Db()).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["objects"] = static_cast<double>(found);
}

BENCHMARK(SessionOpen)->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond)->Threads(1);

// The same objects on the same frames on both sides, or the times mean nothing.
bool SameObjects() {
    Profiles& profiles = TheProfiles();
    Found ours;
    const bool loaded = profiles.InSession(
        [&](wl::CWLDraft& draft) { ours = SessionObjects(draft, profiles.Db()); });
    const Found plain = PlainObjects(profiles.Db());
    if (!loaded || ours != plain) return false;
    if (ours.size() != static_cast<std::size_t>(kFrames * kObjectsPerFrame)) return false;
    for (const auto& [code, frame] : ours)
        if (frame < 0) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SameObjects()) {
        std::fprintf(stderr, "the two sides give different objects or frames\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "20 profile frames with 20 000 objects on them (aim: within 3x)", "ms", "model-space walk",
        {{"session open, one thread", collector.Time("SessionOpen/threads:1"),
          collector.Time("PlainWalk/threads:1"), "lower bound: bare walk of the records"}});
    benchmark::Shutdown();
    return 0;
}

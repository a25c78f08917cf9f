// Opening a drawing of 2 x 10^4 plug-in objects in a drawing session (one walk of model space
// into the object cache, every kind loaded from it, the reactors attached) and applying a
// MOVE of all of them, against a bare walk of model space that reads each entity's
// "KEST_WL" record.

#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReport.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/DocManager.h"
#include "platform/ge/Matrix3d.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/profile-trace/strip/StripDrivers.h"
#include "warmline/session/WLDraft.h"

namespace {

constexpr int kObjects = 20000;

// Four kinds of the unfolded plan's strip, three on lines and one on block references, a
// quarter each.
AcDbEntity* Entity(int kind, double x, AcDbObjectId block) {
    switch (kind) {
        case 1:
            return new AcDbBlockReference(AcGePoint3d(x, 10, 0), block);
        default:
            return new AcDbLine(AcGePoint3d(x, kind * 10.0, 0), AcGePoint3d(x + 5, kind * 10.0, 0));
    }
}

// The kind's map as its own driver writes it.
template <class Object, class Driver>
bool Write(Object object, const AcDbObjectId& id) {
    object.setObjectId(id);
    Driver driver;
    driver.SetObject(&object);
    return driver.Update();
}

bool WriteRecord(int kind, const AcDbObjectId& id, double x) {
    using namespace wl::profile;
    const AcGePoint2d start(x, 0);
    const AcGePoint2d end(x + 5, 0);
    switch (kind) {
        case 0:
            return Write<CProfPLineTrace, CProfPLineTraceDriver>(
                CProfPLineTrace(start, end, AcDbHandle(1), 0), id);
        case 1:
            return Write<CProfPLinePumpPlant, CProfPLinePumpDriver>(
                CProfPLinePumpPlant(start, AcGeVector2d::kXAxis, AcDbHandle(1)), id);
        case 2:
            return Write<CProfPLineCanal, CProfPLineCanalDriver>(
                CProfPLineCanal(start, end, AcDbHandle(1)), id);
        default:
            return Write<CProfPLineDrainage, CProfPLineDrainageDriver>(
                CProfPLineDrainage(start, end, AcDbHandle(1)), id);
    }
}

// The drawing, made once, open as the current document.
struct Drawing {
    Drawing() {
        auto owned = std::make_unique<AcDbDatabase>();
        db = owned.get();
        AcApDocument* document = acDocManager->addDocument(std::move(owned), L"c:\\bench.dwg");
        acDocManager->setCurDocument(document);
        acDocManager->lockDocument(document);
        AcDbObjectId block;
        {
            AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
            AcDbObjectPointer<AcDbBlockTableRecord> record;
            record.create();
            record->setName(L"BENCH_BLOCK");
            table->add(block, record.object());
            // Something in it, or its references would have no extents.
            AcDbObjectPointer<AcDbEntity> circle;
            AcDbEntity* made = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
            circle.acquire(made);
            record->appendAcDbEntity(circle.object());
        }
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        for (int i = 0; i < kObjects; ++i) {
            AcDbObjectPointer<AcDbEntity> entity;
            AcDbEntity* made = Entity(i % 4, i * 10.0, block);
            entity.acquire(made);
            AcDbObjectId id;
            if (space->appendAcDbEntity(id, entity.object()) != Acad::eOk) break;
            // Each kind loads only with its own map and code stamp, which its driver writes.
            entity.close();
            if (!WriteRecord(i % 4, id, i * 10.0)) break;
            ++count;
        }
    }
    AcDbDatabase* db = nullptr;
    int count = 0;
};

Drawing& TheDrawing() {
    static Drawing drawing;
    return drawing;
}

template <class Collection>
int Count(Collection& collection) {
    AcDbObjectIdArray ids;
    collection.GetObjectIds(ids);
    return ids.length();
}

int ObjectCount(wl::CWLDraft& draft) {
    return Count(draft.GetProfPLineTraceCollection()) +
           Count(draft.GetProfPLinePumpPlantCollection()) +
           Count(draft.GetProfPLineCanalCollection()) +
           Count(draft.GetProfPLineDrainageCollection());
}

void SessionOpen(benchmark::State& state) {
    TheDrawing();
    int loaded = 0;
    for (auto _ : state) {
        auto draft = std::make_unique<wl::CWLDraft>(L"c:\\bench.dwg");
        if (!draft->Load()) state.SkipWithError("the load failed");
        // The session's close and its end are no part of the open.
        state.PauseTiming();
        loaded = ObjectCount(*draft);
        draft->Close();
        draft.reset();
        state.ResumeTiming();
    }
    if (loaded != kObjects) state.SkipWithError("objects missing");
    state.counters["objects"] = loaded;
}

// Each entity moved as the host's MOVE does it, then the session applies what was recorded.
void MoveAndApply(benchmark::State& state) {
    Drawing& drawing = TheDrawing();
    wl::CWLDraft draft(L"c:\\bench.dwg");
    draft.Load();
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
    int recorded = 0;
    for (auto _ : state) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
            if (entity.openStatus() == Acad::eOk) entity->transformBy(move);
        }
        recorded = draft.GetChangesCount();
        draft.Apply(L"MOVE");
    }
    if (recorded != kObjects) state.SkipWithError("changes missing");
    state.counters["changes"] = recorded;
    draft.Close();
}

void ModelSpaceWalk(benchmark::State& state) {
    Drawing& drawing = TheDrawing();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.db->modelSpaceId(), AcDb::kForRead);
        ArxDbgAppXdata mark(L"KEST_WL", drawing.db);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            int code = 0;
            if (entity.openStatus() == Acad::eOk && mark.getXdata(entity.object()) &&
                mark.getInteger(7500, code))
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = found;
}

BENCHMARK(SessionOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveAndApply)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelSpaceWalk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "A drawing session over 20 000 objects", "ms", "model-space walk",
        {{"session open", collector.Time("SessionOpen"), collector.Time("ModelSpaceWalk"),
          "lower bound: bare walk of the records"},
         {"MOVE of all, applied", collector.Time("MoveAndApply"), collector.Time("ModelSpaceWalk"),
          "lower bound: bare walk of the records"}});
    benchmark::Shutdown();
    return 0;
}

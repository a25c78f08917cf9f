// Opening a drawing of 2 x 10^4 drawing objects with a masked-note label each: the object
// collection's load (labels first, then every object from its parameter text, each finding
// its label) against a bare walk of model space that reads the same extended data.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "RatioReport.h"
#include "core/collections/KestCollection.h"
#include "core/labels/NoteManager.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Point.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/database/SpaceEntities.h"

namespace {

// Makes one drawing through the collection's own creation path, then times loading it back against
// reading the raw extended data. The small classes give the collection what it asks for: an object
// that turns into a map and back, its note, the entity that stands for it and the list of ids to
// load. Both benchmarks take the drawing from TheDrawing, so they read the same entities. The load
// is checked by its object count, while the walk reports how many pieces of data it met.
constexpr int kObjects = 20000;
const CString kMark = L"KEST_WL";

class BenchPoint : public CKestObject {
public:
    static int GetCode() { return 101; }
    BenchPoint() = default;
    explicit BenchPoint(const AcDbObjectId& id) : CKestObject(id) {}

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override { return kMark; }
    int GetDataType() const override { return eXData | eLabel; }
    CString XDataKey() const override { return L"BENCH_PNT"; }
    int Tag() const override { return 7000; }
    const CEntOptItem& GetDefOptions() const override { return m_options; }
    // The map is emptied first so that it ends with exactly these three keys. Map2Data and the
    // note builders look values up by the same key texts, so a key changed here has to change
    // there too.
    void Data2Map(CoreMap& map, DataType) const override {
        map.clear();
        SetDataToCoreMap(map, L"name", name);
        SetDataToCoreMap(map, L"ordinate", ordinate);
        SetDataToCoreMap(map, L"position", GetInsertPosition());
    }
    // False as soon as one of the two values cannot be read; the ordinate is then left as it was.
    bool Map2Data(const CoreMap& map, DataType) override {
        return GetDataFromCoreMap(map, L"name", name) &&
               GetDataFromCoreMap(map, L"ordinate", ordinate);
    }

    CString name = L"ХТ-1";
    double ordinate = 12.5;

private:
    CEntOptItem m_options;
};

class BenchNotes : public CNoteManager {
public:
    CString GetLableKey() override { return L"BENCH_PNT_NOTE"; }
    CString GetLableClass() override { return L"KESTMASKTNOTE"; }
    int GetLableType() override { return 1; }
    // The label text comes from the map and not from the object, under the key that
    // BenchPoint::Data2Map writes; only the position is asked of the object. UpdateNote takes both
    // from the same places, so a redrawn note agrees with a new one.
    KestMaskTNote* CreateNote(CKestObject* object, CoreMap& map) override {
        CString text;
        GetDataFromCoreMap(map, L"name", text);
        return CreateDefaultNote(text, object->GetInsertPosition(), 500, m_options, 10.0);
    }
    bool UpdateNote(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                    KestMaskTNote* note) override {
        CString text;
        GetDataFromCoreMap(map, L"name", text);
        return UpdateDefaultNote(note, text, object->GetInsertPosition(), 500, m_options);
    }

private:
    CMTextOptItem m_options;
};

class BenchDriver : public CKestDriver {
public:
    BenchDriver() : CKestDriver(new BenchNotes) {}
    // The object gets its id only after the point has entered model space. If that fails, the
    // point belongs to no database and has to be deleted here.
    bool Draw() override {
        const AcGePoint2d at = GetObject()->GetInsertPosition();
        auto* point = new AcDbPoint(AcGePoint3d(at.x, at.y, 0));
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(point, id) != Acad::eOk) {
            delete point;
            return false;
        }
        GetObject()->setObjectId(id);
        return true;
    }
};

class BenchCache : public IObjectCache {
public:
    bool IsEmpty() const override { return ids.isEmpty(); }
    // Knows a single object code, 101, and answers null for others. The pointer leads into this
    // cache, so it is good only while the cache lives.
    const AcDbObjectIdArray* Find(int code) const override {
        return code == BenchPoint::GetCode() ? &ids : nullptr;
    }
    AcDbObjectIdArray ids;
};

class BenchCollection : public CKestCollection<BenchPoint, std::vector> {
public:
    explicit BenchCollection(const IObjectCache* cache) {
        SetDriver(new BenchDriver);
        SetLoader(new CCacheLoader<BenchPoint>(cache));
    }
    std::size_t Size() const { return m_objects.size(); }
};

// The drawing, made once: the objects in a row, each with its note.
struct Drawing {
    Drawing() : db(std::make_unique<AcDbDatabase>()) {
        acrxLoadModule(L"KestNotes.dbx", false);
        // Set before the first object is made, because addToModelSpace in BenchDriver::Draw is
        // given no database.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        BenchCollection maker(&cache);
        for (int i = 0; i < kObjects; ++i) {
            auto object = std::make_shared<BenchPoint>();
            object->SetInsertPosition(AcGePoint2d(i * 20.0, 0));
            object->name.Format(L"ХТ-%d", i + 1);
            // Stopping at the first failure leaves fewer ids in the cache than kObjects;
            // CollectionLoad then finds the count short and reports an error.
            if (!maker.CreateObject(object)) break;
            cache.ids.append(object->getObjectId());
        }
    }
    std::unique_ptr<AcDbDatabase> db;
    BenchCache cache;
};

// Built by whichever benchmark asks first, ahead of its timed loop, so the cost of making the
// drawing stays out of both times. It lives until the program ends, which keeps the cache pointer
// held by the loaders valid.
Drawing& TheDrawing() {
    static Drawing drawing;
    return drawing;
}

void CollectionLoad(benchmark::State& state) {
    Drawing& drawing = TheDrawing();
    std::size_t loaded = 0;
    for (auto _ : state) {
        // A new collection for each iteration makes every load start from nothing; making and
        // destroying it is part of the measured time.
        BenchCollection collection(&drawing.cache);
        if (!collection.Load()) state.SkipWithError("the load failed");
        loaded = collection.Size();
    }
    if (loaded != kObjects) state.SkipWithError("objects missing");
    state.counters["objects"] = static_cast<double>(loaded);
}

void ModelSpaceWalk(benchmark::State& state) {
    Drawing& drawing = TheDrawing();
    std::size_t found = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter shows one pass and not the sum of all of them.
        found = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk) continue;
            // Each entity is asked for all three names, whether it is a point or a note, and only
            // the lists that exist are counted.
            for (const wchar_t* app : {L"KEST_WL", L"BENCH_PNT", L"BENCH_PNT_NOTE"}) {
                resbuf* data = entity->xData(app);
                if (data != nullptr) ++found;
                // xData hands the caller a list of its own, so it is freed in each turn; otherwise
                // memory would grow with every iteration.
                acutRelRb(data);
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["data"] = static_cast<double>(found);
}

BENCHMARK(CollectionLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelSpaceWalk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "Loading 20 000 objects with a note label each", "ms", "model-space walk",
        {{"collection load with labels", collector.Time("CollectionLoad"),
          collector.Time("ModelSpaceWalk"), "lower bound: bare walk of the data"}});
    benchmark::Shutdown();
    return 0;
}

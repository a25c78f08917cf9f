// The view manager's collection of a drawing's devices against a plain walk of model space
// that reads the same extended data of every block reference, one thread each: 2000 devices
// of a network (1000 at its nodes, 1000 along its lines), each with its parameter map, two
// anchor pairs and its complex keys. Both are checked to find the same devices first.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/construction/DeviceDataKey.h"
#include "bom/construction/device/Armature.h"
#include "bom/construction/device/DeviceXDataMap.h"
#include "bom/devices/views/DeviceViewManager.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// Builds one drawing of devices in memory, then counts those devices by two routes that must agree
// before anything is timed. The Drawing object comes first in main and outlives the runs: its
// constructor adds and locks the document, defines the block and stamps each reference with its
// data. OursLoad and WalkLoad take no arguments, since both work on whatever drawing is current.
// Each returns a device count, which main compares with kDevices and the benchmark loops merely
// consume.
constexpr int kDevices = 2000;
// These come on top of the two fixed entries that Place puts into each parameter map.
constexpr int kParameters = 12;

// What the plain walk reads of one device.
struct WalkedDevice {
    CString name;
    CString gost;
    CString view;
    CString key;
    ParamMap params;
    // Holds one number per anchor, its x; the y and z texts are read but not kept.
    std::vector<double> anchors;
    int complexNum = 0;
    int complexViewNum = 0;
    int collectionType = -1;
    CString complexName;
    CString complexDesc;
};

// One drawing open and current, with the devices placed in it.
class Drawing {
public:
    Drawing() {
        acrxLoadModule(L"KestSpec.dll", false);
        AcApDocument* document =
            acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/bench.dxf");
        acDocManager->lockDocument(document);
        AcDbDatabase* database = document->database();
        AcDbObjectId block;
        {
            // The inner scope closes the block table and the new record before any device is
            // placed. Failures here and in Place abort, because a half-built drawing would make
            // the timings meaningless.
            AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForWrite);
            if (table.openStatus() != Acad::eOk) std::abort();
            auto record = std::make_unique<AcDbBlockTableRecord>();
            record->setName(L"DEVICE");
            if (platform::db::AddNewRecord(*table, std::move(record), block) != Acad::eOk)
                std::abort();
        }
        for (int i = 0; i < kDevices; ++i) Place(database, block, i);
    }
    ~Drawing() { acDocManager->closeAll(); }

private:
    // Makes device i in three steps tied together by the object id: insert the block reference,
    // save the armature's parameters and anchors to it, then save its complex data. The id is only
    // valid after the first step, so the order is fixed.
    static void Place(AcDbDatabase* database, const AcDbObjectId& block, int i) {
        AcDbObjectId id;
        {
            // Model space is open for writing only within this scope; the saves below reach the
            // reference through its id.
            AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(),
                                                          AcDb::kForWrite);
            if (platform::db::AppendNewEntity(
                    *space, new AcDbBlockReference(AcGePoint3d(i * 10.0, 0, 0), block), id) !=
                Acad::eOk)
                std::abort();
        }
        cdView view;
        // Indices 0 to 999 take the first product name and 1000 to 1999 the second.
        const bool node = i < kDevices / 2;
        view.product = node ? L"Задвижка" : L"Труба";
        view.gost = L"5762";
        view.name = L"План";
        ParamMap params{{GetFieldName(), L"1"}, {L"ГОСТ", L"5762"}};
        // Values differ from device to device, so the maps are not copies of one another: device 5
        // stores "5,3" as its parameter 03.
        for (int p = 0; p < kParameters; ++p) {
            CString name;
            CString value;
            name.Format(L"Параметр%02d", p);
            value.Format(L"%d,%d", i, p);
            params[name] = value;
        }
        CArmature device(params, view, L"DEV", false);
        device.SetParamMap(params);
        AcArray<AcGePoint3d> anchors;
        for (double x : {0.0, 1.0, 5.0, 6.0}) anchors.append(AcGePoint3d(x, 0, 0));
        device.SetAnchors(anchors);
        if (!device.SaveToBlockReference(id, AcDbObjectId::kNull)) std::abort();
        DeviceInfo info;
        info.id = id;
        // Spreads the devices over numbers 0 to 6, so device 9 gets 2 and each number is shared by
        // 285 or 286 devices.
        info.complexNum = i % 7;
        info.complexName = L"Узел";
        if (!info.SaveComplexData()) std::abort();
    }
};

// Uses a new manager on each call, so building and destroying it are part of the measured time.
// The collection is grouped, hence the sum of the group sizes: its own size would count groups,
// not devices.
size_t OursLoad() {
    CDeviceViewManager manager;
    if (!manager.Load()) std::abort();
    size_t count = 0;
    for (const auto& [name, records] : manager.GetDevicesCollection()) count += records.size();
    return count;
}

// Reads every application the collection reads, straight from each block reference.
size_t WalkLoad() {
    // Finds the drawing through the working database, so a Drawing must be alive and current when
    // this runs.
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    std::vector<WalkedDevice> devices;
    for (const AcDbObjectId& id : space->entityIds()) {
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        // Entities that are not block references, or that fail to open, are passed over.
        if (reference.openStatus() != Acad::eOk) continue;
        const AcDbObject* object = reference.object();
        WalkedDevice device;
        CString handle;
        CString parent;
        int isView = 0;
        CString mapText;
        // These seven values are required, and the chain stops at the first that is missing. Such
        // a reference is left out of the count, which main would notice as a total below kDevices.
        // The handle, parent, view flag and map text are read for their cost and then dropped.
        if (!utlXData::checkEntity(object, L"THISHANDLE", handle) ||
            !utlXData::checkEntity(object, L"PARENTHANDLE", parent) ||
            !utlXData::checkEntity(object, L"ISVIEW", isView) ||
            !utlXData::checkEntity(object, L"DEVNAME", device.name) ||
            !utlXData::checkEntity(object, L"GOST", device.gost) ||
            !utlXData::checkEntity(object, L"VIEWNAME", device.view) ||
            !ReadMapFromXdata(object, device.params, L"MAP", mapText)) {
            continue;
        }
        // From here on the results are not checked: a missing value does not drop the device.
        utlXData::checkEntity(object, L"KEY", device.key);
        // Anchors carry no stored count, so the loop runs until an index has no x. With x present
        // for 0 to 3, four numbers are pushed and the probe for 4 ends it.
        for (int i = 0;; ++i) {
            CString x;
            CString name;
            name.Format(L"ANCHOR%dx", i);
            if (!utlXData::checkEntity(object, name, x)) break;
            for (const wchar_t* axis : {L"ANCHOR%dy", L"ANCHOR%dz"}) {
                CString other;
                name.Format(axis, i);
                utlXData::checkEntity(object, name, other);
            }
            device.anchors.push_back(std::wcstod(x.GetString(), nullptr));
        }
        utlXData::checkEntity(object, L"COMPLEX", device.complexNum);
        utlXData::checkEntity(object, L"COMVIEWNUM", device.complexViewNum);
        utlXData::checkEntity(object, L"COLLECTION", device.collectionType);
        utlXData::checkEntity(object, L"COMPLEXNAME", device.complexName);
        utlXData::checkEntity(object, L"COMPLEXDESC", device.complexDesc);
        devices.push_back(std::move(device));
    }
    // The records are freed on return, so their release falls within the walk's time too.
    return devices.size();
}

void Load(benchmark::State& state) {
    // Passing the count to DoNotOptimize keeps the compiler from discarding the call's result.
    for (auto _ : state) benchmark::DoNotOptimize(OursLoad());
}

void Walk(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WalkLoad());
}

}  // namespace

int main(int argc, char** argv) {
    const Drawing drawing;
    const size_t ours = OursLoad();
    const size_t walked = WalkLoad();
    // A difference on either side ends the program before timing, since times for unequal work
    // could not be compared.
    if (ours != kDevices || walked != kDevices) {
        std::fprintf(stderr, "the collection holds %zu devices, the walk %zu\n", ours, walked);
        return 1;
    }
    // Registered here rather than by a static macro, so that it happens after the check. The names
    // are also the keys the reporter is asked for below and must match them.
    benchmark::RegisterBenchmark("Load", Load)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Walk", Walk)->Unit(benchmark::kMillisecond);
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios(
        "Device views collected against a plain extended-data walk, one "
        "thread each",
        "ms", "walk",
        {{"Load of 2000 devices", reporter.Time("Load"), reporter.Time("Walk"),
          "lower bound: the same reads, no records"}});
    benchmark::Shutdown();
    return 0;
}

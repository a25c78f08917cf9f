// The device drawer against the bare insertion it stands on, one thread each: 2000 queued
// devices of a 5 km network (its 1000 node devices, then its 1000 pipes) drawn from their
// construction instructions, beside inserting the same 2000 references of prebuilt blocks
// with addToModelSpace and saving each device's data on it. The references of both drawings
// are compared equal (block kind, position, turn, device data) before any time is printed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "bom/construction/ConstructRecords.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/DevicesDrawer.h"
#include "options/records/DeviceOpt.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/DocManager.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// Draws the same network in two ways, checks that the resulting references are equal, and only
// then times both. The queued devices come from Nodes and Pipes, which both ways share. OursDraw
// sends them through the drawer, while Prebuild makes blocks and references beforehand and
// InsertPrebuilt only adds them and saves their data. References reads a drawing back for the
// comparison. Each way needs a Drawing alive around it, because the work goes to the current
// database.
constexpr int kNodes = 1000;
// 5 km in steps of 5 m.
constexpr double kStep = 5.0;

// A host whose devices all keep their data themselves: nothing to register or fetch.
class SelfStoringHost : public INewDeviceNotify {
public:
    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    CString GetDeviceKey(const CString&, const CString&, IDevice*) override { return CString(); }
    CSpecConfigHolder* GetSpecConfigHolder() override { return nullptr; }
};

// Wraps one shape in the instruction markup. The product given here is also the key under which
// OursDraw files the view, and the name by which Prebuild tells nodes from pipes.
cdView View(const wchar_t* product, const wchar_t* shape) {
    cdView view;
    view.product = product;
    view.gost = L"Общий";
    view.name = L"План";
    view.instruction = CString(L"<instruction><object>") + shape + L"</object></instruction>";
    return view;
}

// The square brackets name a parameter of the device: with Dn = 100 the diameter is 100/1000 =
// 0.1, which is the circle of radius 0.05 that Prebuild makes by hand. The two must change
// together.
const cdView kNode = View(L"Отвод",
                          L"<entity type=\"circleCD\" name=\"body\"><center x=\"0\"/>"
                          L"<diameter d=\"[Dn]/1000\"/></entity>");
const cdView kPipe = View(L"Труба",
                          L"<entity type=\"line\" name=\"body\"><start x=\"0\"/>"
                          L"<end x=\"[Длинна]\"/></entity>");

// A sine wave of height 40 along X. It is a formula and not a table, so Node(i + 1) also exists
// for the last device.
AcGePoint3d Node(int i) { return {kStep * i, 40.0 * std::sin(i / 40.0), 0.0}; }

DeviceToDraw Queued(const cdView& view, int i, const ParamMap& params) {
    DeviceToDraw device;
    device.SetName(view.product);
    device.SetInfoMap(params);
    device.name = view.product;
    device.view = view.name;
    device.point = Node(i);
    const AcGeVector3d along = Node(i + 1) - Node(i);
    // The first anchor is the next node, the second lies square to that direction on its left. For
    // along = (5, 1, 0) the product with Z is (1, -5, 0), and the minus turns it into (-1, 5, 0).
    device.anchors = {{L"1", Node(i + 1)},
                      {L"2", Node(i + 1) + along.crossProduct(AcGeVector3d::kZAxis) * -1.0}};
    device.specData = {{L"Ветвь", L"1"}, {L"Сеть", L"Т1"}};
    return device;
}

std::vector<DeviceToDraw> Network(const cdView& view) {
    std::vector<DeviceToDraw> devices;
    for (int i = 0; i < kNodes; ++i) {
        CString length;
        // The length travels as text with six decimals. Prebuild parses this same text, so both
        // ways work from the same rounded value; the first pipe is about 5.099 long.
        length.Format(L"%.6f", Node(i).distanceTo(Node(i + 1)));
        devices.push_back(
            Queued(view, i, {{L"Dn", L"100"}, {L"Длинна", length}, {L"XDATASAVE", L""}}));
    }
    return devices;
}

// A fresh drawing, current while it lives.
class Drawing {
public:
    Drawing() {
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/devices.dxf");
        acDocManager->lockDocument(document);
    }
    // Closes all open documents, not just this one, so two of these must not be alive at once.
    ~Drawing() { acDocManager->closeAll(); }

    AcApDocument* document;
};

// The comparison is exact, doubles included. It can hold because Prebuild takes its matrix from
// the drawer's own GetDevMatrix.
struct Placed {
    std::string kind;
    double x, y, rotation;
    std::string data;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> References() {
    std::vector<Placed> found;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        // Entities that are not block references fail to open as such and are skipped. The rest
        // are listed in the order of model space, so both ways must insert in the same order.
        if (reference.openStatus() != Acad::eOk) continue;
        CString name;
        CString map;
        // The result is not looked at: a reference without this data is still listed, and the
        // difference then shows in the comparison.
        utlXData::checkEntity(id, L"DEVNAME", name);
        utlXData::checkEntity(id, L"MAP", map);
        found.push_back({platform::WideToUtf8(name.str()), reference->position().x,
                         reference->position().y, reference->rotation(),
                         platform::WideToUtf8(map.str())});
    }
    return found;
}

// Filled at the first call. main draws both ways once before timing, so building the queue, here
// and in Pipes, never falls into a measured run.
const std::vector<DeviceToDraw>& Nodes() {
    static const std::vector<DeviceToDraw> nodes = Network(kNode);
    return nodes;
}

const std::vector<DeviceToDraw>& Pipes() {
    static const std::vector<DeviceToDraw> pipes = Network(kPipe);
    return pipes;
}

void OursDraw() {
    CDeviceConstructHolder constructions;
    constructions.SetDeviceInstructMap(
        {{L"Отвод", {{L"Отвод", L"Общий", {kNode}}}}, {L"Труба", {{L"Труба", L"Общий", {kPipe}}}}});
    const AcGeMatrix3d identity;
    const CDeviceOpt options;
    CDevicesDrawer drawer(constructions, identity, options, 1.0, false);
    // Nodes go first and pipes second, the order Prebuild follows too. A failed draw ends the
    // program, since its time would mean nothing.
    drawer.AddDevices(Nodes());
    if (!drawer.Draw(L"Узлы")) std::abort();
    drawer.CleareDevices();
    drawer.AddDevices(Pipes());
    if (!drawer.Draw(L"Трубы")) std::abort();
}

// The blocks as the instructions draw them, made once per device: the bare insertion
// starts from them.
AcDbObjectId Block(int number, AcDbEntity* shape) {
    CString name;
    // The number is the count of devices built so far, so each block gets a name of its own:
    // device 7 gets the number 0007.
    name.Format(L"Б%04d", number);
    AcDbObjectPointer<AcDbBlockTable> table(
        acdbHostApplicationServices()->workingDatabase()->blockTableId(), AcDb::kForWrite);
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(name);
    AcDbObjectId id;
    if (platform::db::AddNewRecord(*table, std::move(record), id) != Acad::eOk) std::abort();
    // The record now belongs to the table, so it is opened again by its id to receive the shape.
    AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForWrite);
    AcDbObjectId shapeId;
    if (platform::db::AppendNewEntity(*block, shape, shapeId) != Acad::eOk) std::abort();
    return id;
}

// A reference not yet in a database, owned here until InsertPrebuilt hands it over, with the
// device whose data is to be saved on it.
struct Prebuilt {
    std::unique_ptr<AcDbBlockReference> reference;
    CArmature device;
};

std::vector<Prebuilt> Prebuild() {
    std::vector<Prebuilt> built;
    for (const auto* devices : {&Nodes(), &Pipes()}) {
        for (const DeviceToDraw& queued : *devices) {
            const bool node = queued.name == kNode.product;
            AcDbEntity* shape =
                node ? static_cast<AcDbEntity*>(
                           new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 0.05))
                     : new AcDbLine(
                           AcGePoint3d::kOrigin,
                           AcGePoint3d(std::wcstod(queued.GetParam(L"Длинна"), nullptr), 0, 0));
            const AcDbObjectId block = Block(static_cast<int>(built.size()), shape);
            auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
            AcGeMatrix3d matrix;
            CDevicesDrawer::GetDevMatrix(queued.point, queued.anchors, matrix);
            reference->transformBy(matrix);
            // Puts the insertion point exactly on the queued coordinates after the matrix has
            // given the turn, as positions are compared without a tolerance.
            reference->setPosition(queued.point);
            ParamMap params;
            queued.GetInfoMap(params);
            CArmature device(params, node ? kNode : kPipe, queued.name, false);
            ParamMap own = params;
            // insert leaves existing keys alone, so a device parameter would win over a
            // specification value of the same name.
            own.insert(queued.specData.begin(), queued.specData.end());
            device.SetParamMap(own);
            built.push_back({std::move(reference), device});
        }
    }
    return built;
}

// Uses the list up: afterwards its references are null, so each run needs a fresh Prebuild.
void InsertPrebuilt(std::vector<Prebuilt>& prebuilt) {
    for (Prebuilt& each : prebuilt) {
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(each.reference.get(), id) != Acad::eOk) std::abort();
        // The database owns the reference from here on; without the release the smart pointer
        // would delete it a second time. The data is saved after this, because it needs the id
        // that insertion gave.
        each.reference.release();
        if (!each.device.SaveToBlockReference(id, AcDbObjectId::kNull)) std::abort();
    }
}

void Draw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the drawing can be closed while the clock is stopped; each
        // iteration starts from an empty one.
        auto drawing = std::make_unique<Drawing>();
        state.ResumeTiming();
        OursDraw();
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
}

void InsertPrebuiltBlocks(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<Drawing>();
        // Comes after the new drawing, because the blocks are made in the current database, and
        // before the clock restarts, because only the insertion is to be measured.
        std::vector<Prebuilt> prebuilt = Prebuild();
        state.ResumeTiming();
        InsertPrebuilt(prebuilt);
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    SelfStoringHost host;
    // Registered before the first draw and taken back at the end of main, while the host object
    // still exists.
    InitSpecDLL(&host);
    std::vector<Placed> ours;
    std::vector<Placed> theirs;
    {
        // The braces close this drawing before the next one opens; the references were copied out
        // as plain values and outlive it.
        const Drawing drawing;
        OursDraw();
        ours = References();
    }
    {
        const Drawing drawing;
        std::vector<Prebuilt> prebuilt = Prebuild();
        InsertPrebuilt(prebuilt);
        theirs = References();
    }
    // The count is checked against 2 x 1000 as well, since two equally incomplete drawings would
    // otherwise pass.
    if (ours.size() != 2u * kNodes || ours != theirs) {
        std::fprintf(stderr, "the drawings differ: %zu and %zu references\n", ours.size(),
                     theirs.size());
        return 1;
    }
    // Registered only now, so nothing is timed if the drawings differ. A fixed iteration count
    // makes the library add "/iterations:3" to the name, and the lookups below have to spell it
    // that way.
    benchmark::RegisterBenchmark("Draw", Draw)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("InsertPrebuilt", InsertPrebuiltBlocks)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    kest::bench::PrintRatios("Device drawer against inserting prebuilt blocks, one thread each",
                             "ms", "prebuilt insertion",
                             {{"2000 devices of a 5 km network", reporter.Time("Draw/iterations:3"),
                               reporter.Time("InsertPrebuilt/iterations:3"),
                               "lower bound: the blocks built beforehand"}});
    InitSpecDLL(nullptr);
    benchmark::Shutdown();
    return 0;
}

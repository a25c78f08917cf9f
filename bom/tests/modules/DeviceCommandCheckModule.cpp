// A module for the tests: it stands in for the plug-in that hands the device commands their
// catalogue, construction file, options and the sink of the drawing's devices, and prints
// "=> " before what the queries gave back, so that scripts drive the commands as a user would.

#include <memory>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/ConstructRecords.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/commands/DeviceQueries.h"
#include "bom/devices/commands/DevicesDrawer.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecificationCmd.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "bom/tests/devices/DrawingSink.h"
#include "bom/tests/modules/CheckCommands.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/view/EntityPicking.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_SPEC_DEVICE_COMMANDS";

struct Session {
    CCatalogue catalogue;
    CDeviceConstructHolder constructions;
    CDeviceOpt options;
    CLayerOptMap layers;
    tracing::CSystemRulesHolder rules;
    std::unique_ptr<DrawingSink> sink;
    // The anchors of the test instructions.
    TestSteps steps;
};

std::unique_ptr<Session>& TheSession() {
    static std::unique_ptr<Session> session;
    return session;
}

Session& Current() { return *TheSession(); }

// 1:100 and 1:50.
const std::vector<double> kScales{0.01, 0.02};

// The catalogue of a cache file, the construction file and a sink over the drawing.
void SetUp() {
    TheSession() = std::make_unique<Session>();
    Session& session = Current();
    session.catalogue.Load(CSpecConfigHolder(), spec_testing::AskText(L"\nКэш: "), nullptr,
                           CString(), CString(), CString());
    session.constructions.SetPath(spec_testing::AskText(L"\nИзделия: "), CString());
    acutPrintf(L"\n=> constructions %d", session.constructions.ReadDeviceConstruct() ? 1 : 0);
    session.sink = std::make_unique<DrawingSink>();
    InitSpecDLL(session.sink.get());
}

// A device name whose keys the sink refuses, and whether it refuses every registration.
void Refuse() {
    const CString name = spec_testing::AskText(L"\nБез ключа: ");
    if (!name.IsEmpty()) Current().sink->refusedKeyNames.insert(name);
    Current().sink->refuseEveryRegistration = spec_testing::AskText(L"\nБез регистрации: ") == L"1";
}

void DropSink() { InitSpecDLL(nullptr); }

void Insert() {
    Session& session = Current();
    InsertDeviceCmd(session.catalogue, session.constructions, kScales, session.options,
                    session.layers);
}

void AddView() {
    Session& session = Current();
    InsertDeviceViewCmd(session.constructions, kScales, session.options, session.layers);
}

void Assemble() {
    Session& session = Current();
    AssemblyCmd(session.catalogue, session.constructions, session.rules, kScales, session.options,
                session.layers);
}

void Edit() {
    Session& session = Current();
    DevDebugCmd(session.catalogue, session.constructions, CString(), session.options);
}

// One device of the named product, GOST and view at the point, its parameters naming it
// "старое" under "Name" and holding the GOST unless it is empty.
void Put() {
    const CString name = spec_testing::AskText(L"\nИзделие: ");
    const CString gost = spec_testing::AskText(L"\nГОСТ: ");
    const cdView& view =
        Current().constructions.GetDevice(name, gost, spec_testing::AskText(L"\nВид: "));
    ads_point point = {0, 0, 0};
    acedGetPoint(nullptr, L"\nТочка: ", point);
    ParamMap params{{L"Name", L"старое"}};
    if (!gost.IsEmpty()) params[L"ГОСТ"] = gost;
    AcDbObjectId block;
    const bool put = InsertDeviceCmd(block, params, {}, view, name + view.name,
                                     AcGePoint3d(point[0], point[1], point[2]),
                                     AcGeMatrix3d::kIdentity, Current().options, false);
    acutPrintf(L"\n=> put %d", put ? 1 : 0);
}

// A plain line, no device.
void Line() {
    ads_point start = {0, 0, 0};
    ads_point end = {0, 0, 0};
    acedGetPoint(nullptr, L"\nОт: ", start);
    acedGetPoint(nullptr, L"\nДо: ", end);
    AcDbObjectId id;
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(start[0], start[1], 0),
                                           AcGePoint3d(end[0], end[1], 0));
    if (cmnAcadDB::addToModelSpace(line.get(), id) == Acad::eOk) line.release();
}

// Empties the drawing's catalogue and gives the module a sink over the empty one.
void Forget() {
    CDwgCatalog catalog;
    catalog.Load();
    catalog.DeleteCache();
    Current().sink = std::make_unique<DrawingSink>();
    InitSpecDLL(Current().sink.get());
}

void Select() {
    CString name = L"прежнее";
    ParamMap params;
    const bool chosen = ShowDeviceSelectDlg(Current().catalogue, name, params);
    acutPrintf(L"\n=> chosen %d [%s]", chosen ? 1 : 0, name.GetString());
    spec_testing::PrintCells(params);
}

void Properties() {
    AcDbObjectId id;
    if (cmnAcadDB::selectEntity(L"\nОбъект: ", id) != Acad::eOk) return;
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    ParamMap params;
    acutPrintf(L"\n=> properties %d", GetDevPrp(object.object(), params) ? 1 : 0);
    spec_testing::PrintCells(params);
}

void Parents() {
    CString key = L"Name";
    std::vector<ParamMap> devices;
    const bool found =
        GetParentDevices(key, devices, acdbHostApplicationServices()->workingDatabase());
    acutPrintf(L"\n=> parents %d key [%s] count %d", found ? 1 : 0, key.GetString(),
               static_cast<int>(devices.size()));
    for (const ParamMap& device : devices) spec_testing::PrintCells(device);
}

// Devices keyed in the drawing's catalogue by the sink.
void Registered() {
    for (const auto& [key, params] : Current().sink->catalog().GetDevices())
        acutPrintf(L"\n=> registered [%s]", key.GetString());
}

DeviceToDraw Queued(const wchar_t* name, const wchar_t* view, const AcGePoint3d& point,
                    std::map<CString, AcGePoint3d> anchors) {
    DeviceToDraw device;
    device.SetName(name);
    device.SetInfoMap({{L"ГОСТ", L"1"}, {L"XDATASAVE", L""}});
    device.name = name;
    device.view = view;
    device.point = point;
    device.anchors = std::move(anchors);
    return device;
}

// A bend, a bend with one anchor, a crane drawn by its general GOST turned a quarter, and a
// device whose key the drawing does not know; with attributes when asked.
void Draw() {
    const AcGePoint3d bend(100, 0, 0);
    const AcGePoint3d crane(200, 0, 0);
    std::vector<DeviceToDraw> queue{
        Queued(L"Отвод", L"План", bend,
               {{L"A", bend + AcGeVector3d(1, 0, 0)}, {L"B", bend + AcGeVector3d(1, 1, 0)}}),
        Queued(L"Отвод", L"План", bend, {{L"A", bend + AcGeVector3d(1, 0, 0)}}),
        Queued(L"Кран", L"План", crane,
               {{L"A", crane + AcGeVector3d(0, 1, 0)}, {L"B", crane + AcGeVector3d(-1, 1, 0)}}),
        Queued(L"Отвод", L"План", bend,
               {{L"A", bend + AcGeVector3d(1, 0, 0)}, {L"B", bend + AcGeVector3d(1, 1, 0)}})};
    queue[0].specData = {{L"Ветка", L"1"}};
    queue[3].key = L"нет такого";
    const bool attributes = spec_testing::AskText(L"\nАтрибуты: ") == L"1";
    Session& session = Current();
    CDevicesDrawer drawer(session.constructions, AcGeMatrix3d::kIdentity, session.options, 1.0,
                          attributes);
    drawer.AddDevices(queue);
    acutPrintf(L"\n=> drawn %d", drawer.Draw(L"Изделия") ? 1 : 0);
}

// The specification of the drawing with the device list, template and output asked for.
void Specification() {
    const CString list = spec_testing::AskText(L"\nСписок: ");
    const CString workbook = spec_testing::AskText(L"\nШаблон: ");
    const CString output = spec_testing::AskText(L"\nВедомость: ");
    const bool done =
        spec::SpecificationCmd(acdbHostApplicationServices()->workingDatabase(),
                               Current().catalogue, list, workbook, output, CString(), CString());
    acutPrintf(L"\n=> specification %d", done ? 1 : 0);
}

constexpr spec_testing::CheckCommand kCommands[] = {
    {L"DEVSETUP", &SetUp},       {L"DEVREFUSE", &Refuse},   {L"DEVNOSINK", &DropSink},
    {L"DEVINSERT", &Insert},     {L"DEVPUT", &Put},         {L"DEVADDVIEW", &AddView},
    {L"DEVASSEMBLE", &Assemble}, {L"DEVDEBUG", &Edit},      {L"DEVSELECT", &Select},
    {L"DEVPRP", &Properties},    {L"DEVPARENTS", &Parents}, {L"DEVREGISTERED", &Registered},
    {L"DEVLINE", &Line},         {L"DEVFORGET", &Forget},   {L"DEVDRAW", &Draw},
    {L"DEVSPEC", &Specification}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kUnloadAppMsg) {
        InitSpecDLL(nullptr);
        TheSession().reset();
    }
    return spec_testing::EnterCheckModule(msg, appId, kGroup, kCommands);
}

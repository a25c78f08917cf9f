// A module for the tests: commands that insert, join, view, complex and edit devices of a
// valve catalogue (from a cache file) and its line-drawn views, printing "=> " before what
// they gave back, so that scripts answer them as a user would. The catalogue's valves keep
// their data themselves, so the sink is never asked.

#include <sstream>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/interpreter/ConstructSteps.h"
#include "bom/devices/storing/DeviceStoring.h"
#include "bom/devices/views/DeviceViewManager.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tests/modules/CheckCommands.h"
#include "bom/tests/modules/KeyingSink.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "plinth/view/EntityPicking.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_SPEC_DEVICE_VIEWS";

// The valve's plan: a line along x with an anchor pair at each end; its side view: a line
// along y without anchors.
constexpr const wchar_t* kPlan =
    L"<instruction><object><entity type=\"line\" name=\"body\"><start x=\"0\"/>"
    L"<end x=\"6\"/></entity><command type=\"check-anchors\" name=\"a\">"
    L"<along x=\"0 1 5 6\"/></command>"
    L"</object></instruction>";
constexpr const wchar_t* kSide =
    L"<instruction><object><entity type=\"line\" name=\"side\"><start x=\"0\"/>"
    L"<end y=\"3\"/></entity></object></instruction>";

// Anchors along x, at the numbers of the attribute "x" of its child "along", as the construction's
// own anchor operation would give them.
class AnchorsAlongX : public CConstructOperation {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>&, ConstructEntities&,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem*, CInstructionContext&) override {
        if (!markup.FindElem(L"along")) return false;
        std::wistringstream numbers(markup.GetAttrib(L"x").GetString());
        for (double x = 0; numbers >> x;) anchors.append(AcGePoint3d(x, 0, 0));
        return true;
    }
};

cdView View(const wchar_t* name, const wchar_t* instruction) {
    cdView view;
    view.product = L"Задвижка";
    view.gost = L"5762";
    view.name = name;
    view.instruction = instruction;
    return view;
}

// What the plug-in holds while it runs: the catalogue, the construction, the options and
// the sink of the current drawing.
struct Host {
    AnchorsAlongX anchors;
    CStepRegistration<CConstructOperation> anchorsRegistration{ConstructOperations(),
                                                               L"check-anchors", anchors};
    CCatalogue catalogue;
    CDeviceConstructHolder holder;
    tracing::CSystemRulesHolder rules;
    CDeviceOpt options;
    CLayerOptMap layers;
    spec_testing::KeyingSink sink;
};

Host& TheHost() {
    static Host host;
    return host;
}

// The catalogue of a cache file.
void SetUp() {
    wchar_t cache[512] = {};
    acedGetString(1, L"\nКэш: ", cache);
    Host& host = TheHost();
    host.catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), CString());
    host.holder.SetDeviceInstructMap(
        {{L"Задвижка", {{L"Задвижка", L"5762", {View(L"План", kPlan), View(L"Сбоку", kSide)}}}}});
    InitSpecDLL(&host.sink);
    acutPrintf(L"\n=> ready");
}

void PrintCollection(CDeviceViewManager& manager) {
    for (const auto& [name, records] : manager.GetDevicesCollection()) {
        acutPrintf(L"\nDev Name - %s", name.GetString());
        for (const DeviceInfo& info : records)
            acutPrintf(L"\n\tDev Name - %s, Gost - %s, complex %d/%d%s", info.name.GetString(),
                       info.gost.GetString(), info.complexNum, info.complexViewNum,
                       info.isView ? L", view" : L"");
    }
}

void InsertDevices() {
    int complexNum = 0;
    acedGetInt(L"\nКомплекс: ", &complexNum);
    CDeviceViewManager manager;
    manager.Load();
    DeviceInfo record;
    record.complexNum = complexNum;
    Host& host = TheHost();
    manager.Insert(record, host.catalogue, host.holder, {1.0}, host.options, host.layers);
    PrintCollection(manager);
}

void AssembleDevices() {
    CDeviceViewManager manager;
    manager.Load();
    Host& host = TheHost();
    manager.Assembly(host.catalogue, host.holder, host.rules, {1.0}, host.options, host.layers);
    PrintCollection(manager);
}

void AddViews() {
    CDeviceViewManager manager;
    manager.Load();
    Host& host = TheHost();
    manager.InsertDeviceView(host.holder, {1.0}, host.options, host.layers);
    PrintCollection(manager);
}

void MakeComplex() {
    CDeviceViewManager manager;
    manager.Load();
    DeviceInfo record;
    Host& host = TheHost();
    manager.CreateComplexDevice(record, host.catalogue, host.holder, host.rules, {1.0},
                                host.options, host.layers);
    acutPrintf(L"\n=> complex %d", record.complexNum);
    PrintCollection(manager);
}

void MakeComplexViews() {
    CDeviceViewManager manager;
    manager.Load();
    Host& host = TheHost();
    manager.CreateComplexDeviceView(host.catalogue, host.holder, host.rules, {1.0}, host.options,
                                    host.layers);
    PrintCollection(manager);
}

void EditDevice() {
    AcDbObjectId device;
    if (cmnAcadDB::selectEntity(L"\nИзделие: ", device) != Acad::eOk) return;
    Host& host = TheHost();
    const bool edited =
        ShowDevPropDlg(device, host.catalogue, host.holder, {1.0}, host.options, host.layers);
    acutPrintf(L"\n=> props %d", edited ? 1 : 0);
}

constexpr spec_testing::CheckCommand kCommands[] = {
    {L"DVSETUP", &SetUp},     {L"DVINSERT", &InsertDevices}, {L"DVASSEMBLY", &AssembleDevices},
    {L"DVVIEWS", &AddViews},  {L"DVCOMPLEX", &MakeComplex},  {L"DVCOMPLEXVIEW", &MakeComplexViews},
    {L"DVPROPS", &EditDevice}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kUnloadAppMsg) InitSpecDLL(nullptr);
    return spec_testing::EnterCheckModule(msg, appId, kGroup, kCommands);
}

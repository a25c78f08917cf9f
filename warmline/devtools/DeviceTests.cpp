// The tests of WL_TEST_CMDS on devices: the device operations of the specification module,
// the drawing's device cache and the device register.

#include <vector>

#include "bom/construction/DeviceNodeView.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/views/DeviceViewManager.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/TextInput.h"
#include "plinth/interact/ValuePrompts.h"
#include "warmline/devtools/TestCommands.h"
#include "warmline/devtools/TraceCutTemplates.h"
#include "warmline/devtools/device/TestDevice.h"
#include "warmline/module/App.h"
#include "warmline/options/Options.h"

namespace wl {

namespace {

// Prints a heading for each name in the collection, then one indented line per device; a name with
// an empty list still gets its heading.
void PrintDevices(const CDeviceViewManager::Collection& collection) {
    for (const auto& [name, devices] : collection) {
        acutPrintf(L"\nDev Name - %s", name.GetString());
        for (const DeviceInfo& device : devices)
            acutPrintf(L"\n\tDev Name - %s, Gost - %s", device.name.GetString(),
                       device.gost.GetString());
    }
}

// What every device operation of the test is given.
struct DeviceTools {
    // The references point at objects owned elsewhere, which must outlive this struct. The scales,
    // options and views are its own, so a test can change them without touching the settings of
    // the application.
    CCatalogue& catalogue;
    CDeviceConstructHolder& constructions;
    const tracing::CSystemRulesHolder& rules;
    std::vector<double> scales;
    CDeviceOpt options;
    CLayerOptMap& layers;
    CDeviceViewManager views;
};

// Only the two prompted numbers are set; the rest of the device keeps the defaults of a new
// DeviceInfo.
void InsertDevice(DeviceTools& tools) {
    DeviceInfo device;
    cmnAcadDB::InputInteger(L"\nНомер составного изделия", device.complexNum, 0, false);
    cmnAcadDB::InputInteger(L"\nТип коллекции", device.collectionType, 0, false);
    tools.views.Insert(device, tools.catalogue, tools.constructions, tools.scales, tools.options,
                       tools.layers);
}

void InsertView(DeviceTools& tools) {
    tools.views.InsertDeviceView(tools.constructions, tools.scales, tools.options, tools.layers);
}

void Assemble(DeviceTools& tools) {
    tools.views.Assembly(tools.catalogue, tools.constructions, tools.rules, tools.scales,
                         tools.options, tools.layers);
}

void EditConstructions(DeviceTools& tools) {
    DevDebugCmd(tools.catalogue, tools.constructions, CString(), tools.options);
}

// Takes the tools only to fit the function type of the test table; the listing loads a view
// manager of its own.
void LoadDevices(DeviceTools&) { TestLoadDevices(); }

void CreateComplex(DeviceTools& tools) {
    DeviceInfo device;
    tools.views.CreateComplexDevice(device, tools.catalogue, tools.constructions, tools.rules,
                                    tools.scales, tools.options, tools.layers);
}

void CreateComplexView(DeviceTools& tools) {
    tools.views.CreateComplexDeviceView(tools.catalogue, tools.constructions, tools.rules,
                                        tools.scales, tools.options, tools.layers);
}

// A cancelled prompt and an empty name both end the test before the search.
void FindComplex(DeviceTools& tools) {
    CString name;
    if (!cmnAcadDB::InputText(L"Имя изделия", name) || name.IsEmpty()) return;
    CDeviceViewManager::ComplexMap complexes;
    tools.views.GetDeviceComplexByName(complexes, name);
}

void TestTemplates(DeviceTools&) { TestTraceCutTemplates(); }

// Ties an answer of the prompt to the function it runs. All the functions share one signature, so
// a new test needs an entry here and its keyword in the prompt.
struct DeviceTest {
    const wchar_t* answer;
    void (*run)(DeviceTools&);
};

// "ИзделияНаЧертеже" is offered and runs nothing.
constexpr DeviceTest kDeviceTests[] = {
    {L"НанестиИзделие", &InsertDevice},   {L"Вид", &InsertView},
    {L"Компоновка", &Assemble},           {L"РедакторИзделий", &EditConstructions},
    {L"ЗагрузитьИзделия", &LoadDevices},  {L"кОмплексноеИзделие", &CreateComplex},
    {L"виДКомелекС", &CreateComplexView}, {L"наиТикомплексноеИзделие", &FindComplex},
    {L"ШаблоныПроектов", &TestTemplates},
};

// Both test pipes share the name "Труба" and differ in the standard and the label, so their
// parameters are told apart by these two values.
ParamMap PipeProperties(const wchar_t* standard, const wchar_t* who) {
    return {{L"Name", L"Труба"}, {L"ГОСТ", standard}, {L"Who is", who}};
}

}  // namespace

// Asks which test to run, gathers what the device operations need and runs the table entry whose
// answer matches. The question comes before the check for missing settings, so the user is asked
// even when nothing can run.
void TestDeviceConstructor() {
    CAppConfig& config = GetApp()->GetConfig();
    CDeviceConstructHolder* constructions = config.GetDeviceConstructHolder();
    const tracing::CSystemRulesHolder* rules = config.GetSystemRulesHolder();
    CString answer;
    if (!cmnAcadDB::GetKword(L"НанестиИзделие Н РедакторИзделий Р ИзделияНаЧертеже И "
                             L"ЗагрузитьИзделия З Компоновка К Вид В кОмплексноеИзделие О "
                             L"виДКомелекС Д наиТикомплексноеИзделие Т ШаблоныПроектов",
                             L"[НанестиИзделие/РедакторИзделий/ИзделияНаЧертеже/ЗагрузитьИзделия/"
                             L"Компоновка/Вид/кОмплексноеИзделие/виДКомелекС/"
                             L"наиТикомплексноеИзделие/ШаблоныПроектов]:<Н>",
                             answer))
        return;
    // Both are dereferenced in the initializer below, so a null one has to end the command here.
    if (constructions == nullptr || rules == nullptr) return;
    // The values fill the members in the order of their declaration, so reordering DeviceTools
    // means reordering this list; the last pair of braces creates an empty view manager.
    DeviceTools tools{config.GetCatalogue(),
                      *constructions,
                      *rules,
                      {0.1, 0.05, 0.02},
                      CDeviceOpt(),
                      config.GetOptions().GetLayers(),
                      {}};
    // Set on the local options only, so what the tests insert is given its own layer name while
    // the application's options keep theirs.
    tools.options.layer = L"СЛОЙ_ДЛЯ_ТЕСТИРОВАНИЯ_ИЗДЕЛИЙ";
    // Loaded before any test runs, since the tests work through this one view manager.
    tools.views.Load();
    for (const DeviceTest& test : kDeviceTests)
        if (answer == test.answer) test.run(tools);
}

// Prints the whole collection, then the devices with a given complex number, then those of a given
// collection type.
void TestLoadDevices() {
    CDeviceViewManager views;
    views.Load();
    PrintDevices(views.GetDevicesCollection());
    int complexNum = 0;
    cmnAcadDB::InputInteger(L"\nУкажите номер комплексного изделия", complexNum, 0, false);
    CDeviceViewManager::Collection devices;
    views.GetDeviceDataByComplexNum(devices, complexNum);
    PrintDevices(devices);
    // The second prompt starts from the number just entered, which is also passed as its third
    // argument.
    int collectionType = complexNum;
    cmnAcadDB::InputInteger(L"\nУкажите тип коллекции", collectionType, complexNum, false);
    // Cleared so that the last listing cannot show devices left from the query by complex number.
    devices.clear();
    views.GetDeviceDataByCollectionType(devices, collectionType);
    PrintDevices(devices);
}

void TestDeviceCache() { ShowDeviceNodeDlg(nullptr); }

// Stores a pipe in the drawing, reads it back by key into another device and prints the result,
// then looks up a second pipe. Failures are only printed, so each later step runs regardless.
void TestAddFindDevice() {
    TestDevice added(PipeProperties(L"ГОСТ 10704-91", L"Тестовое изделие"));
    CString key;
    added.GetKey(key);
    if (!GetApp()->AddDrawingDevice(key, added))
        acutPrintf(L"\nНе удалось добавить изделие в НОД чертежа!");
    // Starts without the pipe's parameters, so the lookup has to supply the ones printed below.
    TestDevice found;
    if (!GetApp()->GetDrawingDevice(key, &found)) acutPrintf(L"\nИзделие не найдено");
    ParamMap properties;
    found.GetInfoMap(properties);
    for (const auto& [name, value] : properties)
        acutPrintf(L"\n%s\n\t%s", name.GetString(), value.GetString());
    // This pipe is not added beforehand, so its key is looked up without this test having stored
    // it.
    TestDevice third(
        PipeProperties(L"ГОСТ 1839-80", L"Тестовое изделие что додано в чертеж при поиске"));
    third.GetKey(key);
    if (!GetApp()->GetDrawingDevice(key, &third)) acutPrintf(L"\nИзделие3 не найдено");
}

}  // namespace wl

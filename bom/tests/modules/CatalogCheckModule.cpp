// A module for the tests: commands that load the drawing-kept device catalogue, add a device
// to it, list it and show its viewer, and that choose a row of the device catalogue, printing
// "=> " before what they got, so that scripts drive it as the plug-in does.

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/DeviceNodeView.h"
#include "bom/construction/DwgCatalog.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tests/modules/CheckCommands.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_SPEC_CATALOG_CHECK";

CDwgCatalog& Catalog() {
    static CDwgCatalog catalog;
    return catalog;
}

void LoadCatalog() { acutPrintf(L"\n=> load %d", Catalog().Load() ? 1 : 0); }

// The key, the number of properties, then each property's name and value.
void AddDevice() {
    const CString key = spec_testing::AskText(L"\nКлюч: ");
    int count = 0;
    acedGetInt(L"\nСвойств: ", &count);
    ParamMap properties;
    for (int i = 0; i < count; ++i) {
        const CString name = spec_testing::AskText(L"\nСвойство: ");
        properties[name] = spec_testing::AskText(L"\nЗначение: ");
    }
    acutPrintf(L"\n=> add %d", Catalog().AddDevice(key, properties) ? 1 : 0);
}

void List(const CDwgCatalog& catalog) {
    for (const auto& [key, properties] : catalog.GetDevices()) {
        acutPrintf(L"\n=> device [%s]", key.GetString());
        for (const auto& [name, value] : properties) {
            acutPrintf(L"\n=> prop [%s]=[%s]", name.GetString(), value.GetString());
        }
    }
    acutPrintf(L"\n=> end");
}

void ListCatalog() { List(Catalog()); }

// Loads the catalogue of a drawing file read now, after the module registered its class,
// as the drawing's next session would.
void ReadCatalog() {
    const CString path = spec_testing::AskText(L"\nЧертёж: ");
    AcDbDatabase drawing(false);
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    AcDbDatabase* const working = services->workingDatabase();
    const bool read = drawing.readDwgFile(path) == Acad::eOk;
    services->setWorkingDatabase(&drawing);
    CDwgCatalog catalog;
    acutPrintf(L"\n=> read %d load %d", read ? 1 : 0, catalog.Load() ? 1 : 0);
    services->setWorkingDatabase(working);
    List(catalog);
}

void ViewCatalog() { acutPrintf(L"\n=> view %d", static_cast<int>(ShowDeviceNodeDlg(nullptr))); }

void PrintChoice(bool chosen, const std::map<CString, CString>& choice) {
    acutPrintf(L"\n=> chosen %d", chosen ? 1 : 0);
    for (const auto& [name, value] : choice)
        acutPrintf(L"\n=> cell [%s]=[%s]", name.GetString(), value.GetString());
}

// The device catalogue from its cache file, then the choice of a row of one document.
void ChooseDevice() {
    const CString cache = spec_testing::AskText(L"\nКэш: ");
    const CString document = spec_testing::AskText(L"\nДокумент: ");
    const CString filter = spec_testing::AskText(L"\nФильтр: ");
    CCatalogue catalogue;
    catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), filter);
    std::map<CString, CString> choice;
    PrintChoice(catalogue.ShowDevices(document, choice), choice);
}

// The device catalogue from a database, then the choice of a table and of one of its rows.
void ChooseDatabaseDevice() {
    const CString description = spec_testing::AskText(L"\nОписание: ");
    const CString connect = spec_testing::AskText(L"\nПодключение: ");
    const CString filter = spec_testing::AskText(L"\nФильтр: ");
    CCatalogue catalogue;
    acutPrintf(L"\n=> load %d",
               catalogue.Load(CSpecConfigHolder(), CString(), nullptr, description, connect, filter)
                   ? 1
                   : 0);
    std::map<CString, CString> choice;
    PrintChoice(catalogue.ShowDevices(choice), choice);
}

constexpr spec_testing::CheckCommand kCommands[] = {{L"SPECLOAD", &LoadCatalog},
                                                    {L"SPECADD", &AddDevice},
                                                    {L"SPECLIST", &ListCatalog},
                                                    {L"SPECREAD", &ReadCatalog},
                                                    {L"SPECVIEW", &ViewCatalog},
                                                    {L"SPECCHOOSE", &ChooseDevice},
                                                    {L"SPECDBCHOOSE", &ChooseDatabaseDevice}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return spec_testing::EnterCheckModule(msg, appId, kGroup, kCommands);
}

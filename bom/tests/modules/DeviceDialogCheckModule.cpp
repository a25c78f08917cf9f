// A module for the tests: commands that show the device dialogs over the catalogue of a cache
// file and views made up here, printing "=> " before what they gave back, so that scripts
// answer them as a user would.

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/ComplexDevPropDlg.h"
#include "bom/dialogs/DevPropDlg.h"
#include "bom/dialogs/DevSelDlg.h"
#include "bom/dialogs/DevViewDlg.h"
#include "bom/dialogs/XmlEditorDlg.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecInstance.h"
#include "bom/tests/modules/CheckCommands.h"
#include "bom/tests/modules/KeyingSink.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/ModuleResourceOverride.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_SPEC_DEVICE_DIALOGS";

// The catalogue of a cache file and a column filter file.
void ChooseDevice() {
    const CString cache = spec_testing::AskText(L"\nКэш: ");
    const CString filter = spec_testing::AskText(L"\nФильтр: ");
    CCatalogue catalogue;
    catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), filter);
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevSelDlg dialog(catalogue);
    const bool chosen = dialog.DoModal() == IDOK;
    CString name;
    ParamMap row;
    dialog.GetResult(name, row);
    acutPrintf(L"\n=> chosen %d [%s]", chosen ? 1 : 0, chosen ? name.GetString() : L"");
    if (chosen) spec_testing::PrintCells(row);
}

// Two views, the second with the preview of the drawing named, and the scales 1:100, 1:50.
void ChooseView() {
    const CString preview = spec_testing::AskText(L"\nПросмотр: ");
    std::vector<cdView> views(2);
    views[0].name = L"Сверху";
    views[1].name = L"Сбоку";
    views[1].iconPath = preview;
    CLayerOptMap layers;
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevViewDlg dialog({0.01, 0.02}, true, &views, CDeviceOpt(), &layers);
    const bool accepted = dialog.DoModal() == IDOK;
    cdView view;
    CDeviceOpt options;
    const bool selected = dialog.GetSelectedView(view, options);
    acutPrintf(L"\n=> view %d %d [%s] scale %g", accepted ? 1 : 0, selected ? 1 : 0,
               view.name.GetString(), dialog.GetScale());
}

// The properties of a device of two parameters; "choose" offers the catalogue of the cache.
void EditProperties() {
    const CString cache = spec_testing::AskText(L"\nКэш: ");
    CCatalogue catalogue;
    catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), CString());
    cdView view;
    view.product = L"Задвижка";
    CArmature device({{L"Dn", L"50"}, {L"ГОСТ", L"5762"}}, view, L"DEV", false);
    AcDbObjectId id;
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevPropDlg dialog(&catalogue, &device, &id, nullptr);
    const bool accepted = dialog.DoModal() == IDOK;
    CString name;
    ParamMap params;
    dialog.GetDeviceData(name, params);
    acutPrintf(L"\n=> props %d [%s]", accepted ? 1 : 0, name.GetString());
    spec_testing::PrintCells(params);
}

void NameComplex() {
    DeviceInfo info;
    info.complexName = L"прежнее";
    const CAcModuleResourceOverride resources(SpecInstance());
    CComplexDevPropDlg dialog(&info);
    const bool accepted = dialog.DoModal() == IDOK;
    acutPrintf(L"\n=> complex %d [%s] [%s]", accepted ? 1 : 0, info.complexName.GetString(),
               info.complexDesc.GetString());
}

// One crane whose plan view is a circle of the chosen diameter; prints the views the editor
// handed back.
void EditConstruction() {
    const CString cache = spec_testing::AskText(L"\nКэш: ");
    CCatalogue catalogue;
    catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), CString());
    cdView view;
    view.product = L"Кран";
    view.gost = L"1";
    view.name = L"План";
    view.instruction =
        L"<instruction><object><entity type=\"circleCD\" name=\"body\">"
        L"<center x=\"0\"/><diameter d=\"Dn\"/></entity></object></instruction>";
    CDeviceConstructHolder holder;
    holder.SetDeviceInstructMap({{L"Кран", {{L"Кран", L"1", {view}}}}});
    spec_testing::KeyingSink sink;
    InitSpecDLL(&sink);
    const CAcModuleResourceOverride resources(SpecInstance());
    CXmlEditorDlg dialog(catalogue, holder, CString(), CDeviceOpt());
    const bool accepted = dialog.DoModal() == IDOK;
    UnInitSpecDll();
    acutPrintf(L"\n=> edit %d", accepted ? 1 : 0);
    for (const auto& [name, variants] : holder.GetDevice())
        for (const cdProduct& variant : variants)
            for (const cdView& each : variant.views)
                acutPrintf(L"\n=> view [%s] [%s] [%s]", name.GetString(), variant.gost.GetString(),
                           each.name.GetString());
}

constexpr spec_testing::CheckCommand kCommands[] = {{L"DEVCHOOSE", &ChooseDevice},
                                                    {L"DEVVIEW", &ChooseView},
                                                    {L"DEVPROPS", &EditProperties},
                                                    {L"DEVCOMPLEX", &NameComplex},
                                                    {L"DEVEDIT", &EditConstruction}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return spec_testing::EnterCheckModule(msg, appId, kGroup, kCommands);
}

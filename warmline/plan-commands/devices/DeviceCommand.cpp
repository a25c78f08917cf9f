/*
 * Gathers what the device library needs from the application's configuration and hands it to the
 * library. DeviceCommand asks for a keyword and runs the matching library command, while
 * ShowDeviceProperties opens the property dialog of one device with the same kind of input.
 * ReloadXrefCommand stands apart and works on the current drawing session.
 */
#include "warmline/plan-commands/devices/DeviceCommand.h"

#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/storing/DeviceStoring.h"
#include "options/records/DeviceOpt.h"
#include "plinth/database/DocLocker.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/module/AppConfig.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/Options.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cut-drawing/DeviceScales.h"

namespace wl {

namespace {

// What the device library works with, from the configuration; null members when it lacks
// them.
struct DeviceLibraryInput {
    // The references and pointers lead to objects held elsewhere, so an input is gathered anew for
    // each call and not kept; the scales are the one member held by value.
    CCatalogue& catalogue;
    CDeviceConstructHolder* constructions;
    const tracing::CSystemRulesHolder* rules;
    CLayerOptMap& layers;
    CDeviceOpt& defaults;
    std::vector<double> scales;
};

DeviceLibraryInput FromConfiguration() {
    CAppConfig& config = GetApp()->GetConfig();
    // The values are matched to the members by position, so their order must follow the struct's.
    return {config.GetCatalogue(),
            config.GetDeviceConstructHolder(),
            config.GetSystemRulesHolder(),
            config.GetOptions().GetLayers(),
            OptionValue<CDeviceOpt>(L"dev-opt", L"def-options"),
            DeviceScales(OptionValue<CString>(L"dev-opt", L"scale-list"))};
}

}  // namespace

void DeviceCommand() {
    // Both guards last until the chosen library command has returned.
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    DeviceLibraryInput input = FromConfiguration();
    CString choice;
    // The keyword is asked before the constructions are tested, so without them the command ends
    // silently after the answer.
    if (!plan::ChooseKeyword(L"", L"Создать С Вид В Компоновка К",
                             L"[Создать/Вид/Компоновка]: <Создать> ", L"Создать", choice) ||
        input.constructions == nullptr)
        return;
    // Of the three choices the assembly alone needs the system rules: without them it does
    // nothing, while the other two still run.
    if (choice == L"Создать")
        InsertDeviceCmd(input.catalogue, *input.constructions, input.scales, input.defaults,
                        input.layers);
    else if (choice == L"Вид")
        InsertDeviceViewCmd(*input.constructions, input.scales, input.defaults, input.layers);
    else if (choice == L"Компоновка" && input.rules != nullptr)
        AssemblyCmd(input.catalogue, *input.constructions, *input.rules, input.scales,
                    input.defaults, input.layers);
}

bool ShowDeviceProperties(const AcDbObjectId& id) {
    DeviceLibraryInput input = FromConfiguration();
    if (input.constructions == nullptr) return false;
    AcDbObjectId device = id;
    return ShowDevPropDlg(device, input.catalogue, *input.constructions, input.scales,
                          input.defaults, input.layers);
}

bool ReloadXrefCommand() {
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    return draft != nullptr && draft->LoadExternalRefs();
}

}  // namespace wl

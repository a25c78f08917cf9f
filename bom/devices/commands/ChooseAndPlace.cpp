#include "bom/devices/commands/ChooseAndPlace.h"

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/devices/commands/DeviceTexts.h"
#include "bom/dialogs/DevSelDlg.h"
#include "bom/dialogs/DevViewDlg.h"
#include "bom/specification/SpecDevice.h"
#include "bom/specification/SpecInstance.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"

namespace spec::devices {

void TakeOverSpecData(const CArmature& from, CArmature& to) {
    spec::CSpecDevice device;
    device.SetDraftDevice(from);
    ParamMap data;
    device.GetSpecData(data);
    to.SetParamMap(data);
}

namespace {

// The device the user chose, with its parameters; false when the dialog was cancelled.
bool ChooseDevice(const tracing::CSystemRulesHolder* rules, const CArmature& joined,
                  CCatalogue& catalogue, CString& name, ParamMap& params) {
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevSelDlg dialog(catalogue);
    if (rules != nullptr) dialog.SetRules(rules, joined);
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetResult(name, params);
    return true;
}

enum class ViewChoice { kChosen, kCancelled, kMissing };

ViewChoice ChooseView(const std::vector<double>& scales, bool chooseScale,
                      const std::vector<cdView>& views, CDeviceOpt& options, CLayerOptMap& layers,
                      cdView& view, double& scale) {
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevViewDlg dialog(scales, chooseScale, &views, options, &layers);
    if (dialog.DoModal() != IDOK) return ViewChoice::kCancelled;
    if (!dialog.GetSelectedView(view, options)) return ViewChoice::kMissing;
    scale = dialog.GetScale();
    return ViewChoice::kChosen;
}

}  // namespace

std::optional<CArmature> ChooseCatalogueDevice(const tracing::CSystemRulesHolder* rules,
                                               const CArmature& joined, CCatalogue& catalogue,
                                               const CDeviceConstructHolder& constructions,
                                               CDeviceOpt& options, CLayerOptMap& layers,
                                               const std::vector<double>& scales, bool chooseScale,
                                               AcGeMatrix3d& matrix) {
    for (;;) {
        CString name;
        ParamMap params;
        if (!ChooseDevice(rules, joined, catalogue, name, params)) {
            acutPrintf(texts::kCancelled);
            return std::nullopt;
        }
        const auto gost = params.find(texts::kGostParam);
        if (gost == params.end()) {
            acutPrintf(L"\nНе задано параметров для поиска инструкций!");
            return std::nullopt;
        }
        const std::vector<cdView>& views = ViewsOf(constructions, name, gost->second);
        if (views.empty()) {
            acutPrintf(texts::kNoInstructions, name.GetString());
            return std::nullopt;
        }
        cdView view;
        double scale = 1.0;
        const ViewChoice choice =
            ChooseView(scales, chooseScale, views, options, layers, view, scale);
        if (choice == ViewChoice::kCancelled) continue;
        if (choice == ViewChoice::kMissing) {
            acutPrintf(texts::kNoInstructions, name.GetString());
            return std::nullopt;
        }
        if (chooseScale) matrix = AcGeMatrix3d::scaling(scale, AcGePoint3d::kOrigin);
        return CArmature(params, view, name + view.name, false);
    }
}

bool ChooseAndPlaceDevice(const tracing::CSystemRulesHolder* rules, const CArmature& joined,
                          CCatalogue& catalogue, const CDeviceConstructHolder& constructions,
                          AcDbObjectId& block, const AcDbObjectId& parent,
                          const AcArray<AcGePoint3d>& pair, const AcGeMatrix3d& matrix,
                          CDeviceOpt& options, CLayerOptMap& layers,
                          const std::vector<double>& scales, bool chooseScale) {
    AcGeMatrix3d placing = matrix;
    std::optional<CArmature> device = ChooseCatalogueDevice(
        rules, joined, catalogue, constructions, options, layers, scales, chooseScale, placing);
    if (!device || !RegisterUnlessSelfStored(*device)) return false;
    TakeOverSpecData(joined, *device);
    CInstructionContext context = PlacingContext(*device);
    const bool built = device->Build(block, parent, pair, placing, options, context);
    return PlacingSucceeded(built, context);
}

}  // namespace spec::devices

/*
 * Draws further views of devices that are already placed, one view per turn. A turn reads the
 * picked device, offers its product's other views, makes a second device from the same parameters
 * and the chosen view, registers it and builds it with the picked reference as parent. The turns
 * go on until the user cancels the pick or the dialog.
 */
#include <algorithm>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/devices/commands/DeviceTexts.h"
#include "bom/dialogs/DevViewDlg.h"
#include "bom/specification/SpecInstance.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/view/EntityPicking.h"

namespace {

namespace texts = spec::devices::texts;

// What the loop does after a turn. A view that was drawn and a failure that was told both give
// kAgain, so the loop cannot tell them apart.
enum class Step { kAgain, kEnd };

// The views of the device's product but its own.
std::vector<cdView> OtherViews(const std::vector<cdView>& views, const CArmature& device) {
    // Works on a copy because the list belongs to the constructions. From "Front", "Side" and
    // "Top", a device drawn as "Side" is offered "Front" and "Top"; if its view name is not in the
    // list, the list stays whole.
    std::vector<cdView> others = views;
    const auto own = std::find_if(others.begin(), others.end(), [&](const cdView& view) {
        return view.name == device.GetViewName();
    });
    if (own != others.end()) others.erase(own);
    return others;
}

Step AddView(const CDeviceConstructHolder& constructions, const std::vector<double>& scales,
             CDeviceOpt& options, CLayerOptMap& layers) {
    AcDbObjectId picked;
    const Acad::ErrorStatus status = cmnAcadDB::selectEntity(texts::kPickDevicePrompt, picked);
    CArmature device;
    // ReadPickedDevice has already told the user what was wrong, so the cases print nothing.
    switch (spec::devices::ReadPickedDevice(
        status, picked, L"\nОшибка при вводе данных в комаде рисования вида изделия.",
        texts::kPickDevice, device)) {
        case spec::devices::PickedDevice::kCancelled:
            return Step::kEnd;
        case spec::devices::PickedDevice::kAgain:
            return Step::kAgain;
        case spec::devices::PickedDevice::kDevice:
            break;
    }
    const std::vector<cdView>& views =
        constructions.GetDevice(device.GetName(), device.GetViewGOST());
    if (views.empty()) {
        acutPrintf(L"\nНе найдено правил рисования видов.");
        return Step::kAgain;
    }
    const std::vector<cdView> offered = OtherViews(views, device);
    cdView view;
    {
        const CAcModuleResourceOverride resources(SpecInstance());
        CDevViewDlg dialog(spec::devices::ScalesWithDevicesFirst(scales, device), false, &offered,
                           options, &layers);
        // A cancel here ends the whole command and not just this view.
        if (dialog.DoModal() != IDOK) {
            acutPrintf(texts::kCancelled);
            return Step::kEnd;
        }
        if (!dialog.GetSelectedView(view, options)) {
            acutPrintf(L"\nНе найдено инструкций для рисования вида - %s изделия - %s!", L"",
                       device.GetGOST().GetString());
            return Step::kAgain;
        }
    }
    // The block is named by device and view together: "Valve" and "Top" give "ValveTop". The base
    // parameters go in here and the device's own ones through SetParamMap, which keeps the two
    // sets apart.
    CArmature added(device.GetBaseParams(), view, device.GetName() + view.name, false);
    added.SetParamMap(device.GetParamMap());
    if (!spec::devices::RegisterUnlessSelfStored(added)) return Step::kAgain;
    AcDbObjectId block;
    CInstructionContext context = spec::devices::PlacingContext(added);
    // No anchor pair is given, so nothing is joined; the picked device's block transform is what
    // the new view starts from.
    const bool built = added.Build(block, picked, AcArray<AcGePoint3d>(),
                                   device.GetBlockTransform(), options, context);
    // Called for the text it prints; the next turn comes whatever the result.
    spec::devices::PlacingSucceeded(built, context);
    return Step::kAgain;
}

}  // namespace

void InsertDeviceViewCmd(const CDeviceConstructHolder& constructions,
                         const std::vector<double>& scales, CDeviceOpt& options,
                         CLayerOptMap& layers) {
    if (GetNewDeviceNotify() == nullptr) return;
    while (AddView(constructions, scales, options, layers) == Step::kAgain) {
    }
}

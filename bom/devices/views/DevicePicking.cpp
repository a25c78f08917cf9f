/*
 * Turns user input into values the manager's loops can act on: PickDevice reads a device from a
 * selected entity, and ChooseDeviceView has one of its views chosen in a dialog. Both answer with
 * an Outcome, by which the loops decide whether to go on, stop or ask again, and both print a
 * message where they find nothing to offer.
 */
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/devices/commands/DeviceTexts.h"
#include "bom/devices/views/DeviceViewManager.h"
#include "bom/dialogs/DevViewDlg.h"
#include "bom/specification/SpecInstance.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/view/EntityPicking.h"

CDeviceViewManager::Outcome CDeviceViewManager::PickDevice(const wchar_t* prompt,
                                                           Picked& picked) const {
    using spec::devices::PickedDevice;
    AcGePoint2d point;
    // The status is not tested here but passed on, so that ReadPickedDevice sorts out cancelled
    // and failed picks in one place.
    const Acad::ErrorStatus status = cmnAcadDB::selectEntity(prompt, picked.id, &point);
    picked.point = AcGePoint3d(point.x, point.y, 0.0);
    // Emptied first, so that a Picked used twice carries nothing over from the earlier device.
    picked.device = CArmature();
    switch (spec::devices::ReadPickedDevice(
        status, picked.id, L"\nОшибка при вводе данных в комаде рисования вида изделия.",
        spec::devices::texts::kPickDevice, picked.device,
        L"\nИзделие не найдено в реестре езделий.")) {
        case PickedDevice::kCancelled:
            return Outcome::Cancelled;
        case PickedDevice::kAgain:
            return Outcome::Failed;
        case PickedDevice::kDevice:
            break;
    }
    return Outcome::Done;
}

CDeviceViewManager::Outcome CDeviceViewManager::ChooseDeviceView(const CArmature& device,
                                                                 bool offerOwnView,
                                                                 const Settings& settings,
                                                                 cdView& view) const {
    // A local list, so the erase below does not touch the holder's views.
    std::vector<cdView> views = settings.holder.GetDevice(device.GetName(), device.GetViewGOST());
    if (views.empty()) {
        acutPrintf(L"\nНе найдено правил рисования видов.");
        return Outcome::Failed;
    }
    if (!offerOwnView) {
        const auto own = std::find_if(views.begin(), views.end(), [&device](const cdView& each) {
            return each.name == device.GetViewName();
        });
        if (own != views.end()) views.erase(own);
    }
    // Has to live until the dialog is done, since the dialog's resources are looked up while it is
    // in force.
    const CAcModuleResourceOverride resources(SpecInstance());
    // The settings are const, but options and layers are references in them, so the dialog works
    // on the caller's own objects.
    CDevViewDlg dialog(spec::devices::ScalesWithDevicesFirst(settings.scales, device), false,
                       &views, settings.options, &settings.layers);
    if (dialog.DoModal() != IDOK) {
        acutPrintf(spec::devices::texts::kCancelled);
        return Outcome::Cancelled;
    }
    // OK alone is not enough: the selection must also yield a view.
    if (dialog.GetSelectedView(view, settings.options)) return Outcome::Done;
    acutPrintf(L"\nНе найдено инструкций для рисования вида - %s изделия - %s!",
               device.GetViewName().GetString(), device.GetViewGOST().GetString());
    return Outcome::Failed;
}

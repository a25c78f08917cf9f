/*
 * Asks the user for a drawn device and then for one of its views. PickDevice turns the selected
 * entity into a loaded CArmature with the picked point; ChooseDeviceView takes a device's name,
 * GOST, view name and scale to fill the view dialog. Both tell Cancelled apart from Failed and
 * print a message before returning either.
 */
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/view/EntityPicking.h"
#include "spec/devices/views/DeviceViewManager.h"
#include "spec/dialogs/DevViewDlg.h"
#include "spec/specification/SpecInstance.h"

CDeviceViewManager::Outcome CDeviceViewManager::PickDevice(const wchar_t* prompt,
                                                           Picked& picked) const {
    AcGePoint2d point;
    const Acad::ErrorStatus status = cmnAcadDB::selectEntity(prompt, picked.id, &point);
    // Checked before the general test below, which would otherwise report a cancel as an input
    // error.
    if (status == Acad::eUserBreak) {
        acutPrintf(L"\nКоманда прервана пользователем.");
        return Outcome::Cancelled;
    }
    if (status != Acad::eOk) {
        acutPrintf(L"\nОшибка при вводе данных в комаде рисования вида изделия.");
        return Outcome::Failed;
    }
    // The selection gives a flat point, so the height is set to zero.
    picked.point = AcGePoint3d(point.x, point.y, 0.0);
    // A fresh device drops what an earlier pick left in picked.
    picked.device = CArmature();
    if (!picked.device.LoadFromBlockReference(picked.id)) {
        acutPrintf(L"\nУказанный объект не является изделием.");
        return Outcome::Failed;
    }
    if (!picked.device.IsExemptFromRegistration() && !picked.device.LoadFromDrawing()) {
        acutPrintf(L"\nИзделие не найдено в реестре езделий.");
        return Outcome::Failed;
    }
    return Outcome::Done;
}

CDeviceViewManager::Outcome CDeviceViewManager::ChooseDeviceView(const CArmature& device,
                                                                 bool offerOwnView,
                                                                 const Settings& settings,
                                                                 cdView& view) const {
    // A copy, because the erase below must not touch the holder's own list.
    std::vector<cdView> views = settings.holder.GetDevice(device.GetName(), device.GetViewGOST());
    if (views.empty()) {
        acutPrintf(L"\nНе найдено правил рисования видов.");
        return Outcome::Failed;
    }
    if (!offerOwnView) {
        // Only the first view of that name is removed; if none matches, the whole list is offered.
        const auto own = std::find_if(views.begin(), views.end(), [&device](const cdView& each) {
            return each.name == device.GetViewName();
        });
        if (own != views.end()) views.erase(own);
    }
    std::vector<double> scales = settings.scales;
    // The device's own scale goes first: with scales 1 and 2 in the settings and a block scaled by
    // 5, the dialog gets 5, 1, 2.
    scales.insert(scales.begin(), device.GetBlockTransform().scale());
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevViewDlg dialog(scales, false, &views, settings.options, &settings.layers);
    if (dialog.DoModal() != IDOK) {
        acutPrintf(L"\nКоманда прервана пользователем.");
        return Outcome::Cancelled;
    }
    if (dialog.GetSelectedView(view, settings.options)) return Outcome::Done;
    acutPrintf(L"\nНе найдено инструкций для рисования вида - %s изделия - %s!",
               device.GetViewName().GetString(), device.GetViewGOST().GetString());
    return Outcome::Failed;
}

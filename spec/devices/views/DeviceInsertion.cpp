/*
 * Inserts devices into the drawing, either led by two dialogs or from a record and view the caller
 * already has. Both ways make a CArmature, register it unless it is exempt, build its block and
 * then fill the DeviceInfo record. The dialog way repeats until a pass fails or is cancelled; the
 * direct way adds its record to m_devices itself.
 */
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "spec/devices/storing/PlacedDevice.h"
#include "spec/devices/views/DeviceViewManager.h"
#include "spec/dialogs/DevSelDlg.h"
#include "spec/dialogs/DevViewDlg.h"
#include "spec/specification/SpecInstance.h"

namespace {

bool NoInstructions(const CString& product) {
    acutPrintf(L"\nНе найдено инструкций для рисования изделия - %s!", product.GetString());
    return false;
}

}  // namespace

bool CDeviceViewManager::InsertInteractive(const Settings& settings, const CArmature* joined,
                                           DeviceInfo& record, const AcArray<AcGePoint3d>& pair,
                                           AcGeMatrix3d& transform, bool applyScale) {
    // Held for the whole loop, so that both dialogs take their resources from the specification
    // module.
    const CAcModuleResourceOverride resources(SpecInstance());
    for (;;) {
        CDevSelDlg choice(*settings.catalogue);
        if (settings.rules != nullptr && joined != nullptr)
            choice.SetRules(settings.rules, *joined);
        if (choice.DoModal() != IDOK) {
            acutPrintf(L"\nКоманда прервана пользователем.");
            return false;
        }
        CString product;
        ParamMap params;
        choice.GetResult(product, params);
        const auto gost = params.find(L"ГОСТ");
        // The GOST is half of the lookup for drawing instructions, so a choice without one cannot
        // go on.
        if (gost == params.end()) {
            acutPrintf(L"\nНе задано параметров для поиска инструкций!");
            return false;
        }
        const std::vector<cdView>& views = settings.holder.GetDevice(product, gost->second);
        if (views.empty()) return NoInstructions(product);
        CDevViewDlg viewChoice(settings.scales, applyScale, &views, settings.options,
                               &settings.layers);
        // Leaving the view dialog goes back to a fresh device choice; only leaving the device
        // dialog cancels the command.
        if (viewChoice.DoModal() != IDOK) continue;
        cdView view;
        if (!viewChoice.GetSelectedView(view, settings.options)) return NoInstructions(product);
        // Without applyScale the caller's transform is used as given.
        if (applyScale)
            transform = AcGeMatrix3d::scaling(viewChoice.GetScale(), AcGePoint3d::kOrigin);

        CArmature device(params, view, view.product + view.name, false);
        // Registration comes first, so a device the drawing refuses is never built.
        if (!device.IsExemptFromRegistration() && !device.RegisterInDrawing()) return false;
        if (!PlaceDevice(device, view.gost, record.id, record.parentId, pair, transform,
                         settings.options)) {
            return false;
        }
        device.CollectParams(record.params);
        device.GetKey(record.key);
        record.name = device.GetName();
        record.gost = view.gost;
        record.isView = device.IsView();
        return true;
    }
}

bool CDeviceViewManager::Insert(DeviceInfo& record, CCatalogue& catalogue,
                                CDeviceConstructHolder& holder, const std::vector<double>& scales,
                                CDeviceOpt& options, CLayerOptMap& layers) {
    const Settings settings{&catalogue, holder, nullptr, scales, options, layers};
    for (;;) {
        AcGeMatrix3d transform;
        // False ends the loop whether the user cancelled or a step failed, and Insert answers true
        // in both cases; devices kept in earlier passes stay.
        if (!InsertInteractive(settings, nullptr, record, AcArray<AcGePoint3d>(), transform, true))
            return true;
        Keep(record);
    }
}

bool CDeviceViewManager::Insert(DeviceInfo& record, const cdView& view,
                                const CString& blockNameBase, const AcGePoint3d& point,
                                const AcGeMatrix3d& transform, CDeviceOpt& options) {
    CArmature device(record.params, view, blockNameBase, false);
    if (!device.IsExemptFromRegistration() && !device.RegisterInDrawing()) return false;
    CInstructionContext context = TaggedContext(view.product, view.gost, view.name);
    if (!RanWell(device.BuildAtPoint(record.id, point, transform, options, context), context))
        return false;
    device.GetKey(record.key);
    record.name = device.GetName();
    record.isView = false;
    // The record joins m_devices only after its data is saved, so a failed save leaves the list as
    // it was.
    if (!record.SaveComplexData()) return false;
    (*m_devices)[record.name].push_back(record);
    return true;
}

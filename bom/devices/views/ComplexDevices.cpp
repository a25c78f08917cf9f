/*
 * Starts a complex of devices and adds views of devices to numbered groups. Both methods bundle
 * their arguments into one Settings and leave picking, choosing and placing to the class's other
 * methods. The numbers in the DeviceInfo record tie the parts together: one for the complex,
 * another for the views that belong together.
 */
#include "bom/devices/views/DeviceViewManager.h"
#include "bom/dialogs/ComplexDevPropDlg.h"
#include "bom/specification/SpecInstance.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/interact/ValuePrompts.h"

bool CDeviceViewManager::CreateComplexDevice(DeviceInfo& record, CCatalogue& catalogue,
                                             CDeviceConstructHolder& holder,
                                             const tracing::CSystemRulesHolder& rules,
                                             const std::vector<double>& scales, CDeviceOpt& options,
                                             CLayerOptMap& layers) {
    // The number is set before the dialog opens, because the dialog works on this same record.
    record.complexNum = NextComplexNum();
    {
        const CAcModuleResourceOverride resources(SpecInstance());
        CComplexDevPropDlg dialog(&record);
        if (dialog.DoModal() != IDOK) return false;
    }
    const Settings settings{&catalogue, holder, &rules, scales, options, layers};
    AcGeMatrix3d transform;
    // Without its first member there is nothing to join the others to.
    if (!InsertInteractive(settings, nullptr, record, AcArray<AcGePoint3d>(), transform, true))
        return false;
    // Reached only once the first member stands, so a cancelled start keeps no record. The
    // assembling that follows decides the result.
    Keep(record);
    return AssembleOnto(settings, true);
}

bool CDeviceViewManager::CreateComplexDeviceView(CCatalogue& catalogue,
                                                 CDeviceConstructHolder& holder,
                                                 const tracing::CSystemRulesHolder& rules,
                                                 const std::vector<double>& scales,
                                                 CDeviceOpt& options, CLayerOptMap& layers) {
    CString answer;
    // The two accepted forms of the first keyword start a new group of views; with another answer
    // the first view is already joined to an existing one.
    if (!cmnAcadDB::GetKword(L"Новый Н Редактировать Р", L"[Новый/Редактировать]:<Н>", answer))
        return false;
    // Enter takes the default written in the prompt, its short form.
    bool startsNew = answer == L"Новый" || answer == L"Н";
    const Settings settings{&catalogue, holder, &rules, scales, options, layers};
    // There is no exit but a return of false, at a cancel or a step that cannot go on. A failed
    // pick or choice starts the turn again from the device.
    for (;;) {
        Picked device;
        Outcome outcome = PickDevice(L"\nУкажите изделие для создания вида:", device);
        if (outcome == Outcome::Cancelled) return false;
        if (outcome == Outcome::Failed) continue;
        cdView view;
        outcome = ChooseDeviceView(device.device, true, settings, view);
        if (outcome == Outcome::Cancelled) return false;
        if (outcome == Outcome::Failed) continue;
        DeviceInfo record;
        if (!FindRecord(device, record)) return false;
        AcArray<AcGePoint3d> pair;
        AcGeMatrix3d transform;
        if (startsNew) {
            record.complexViewNum = NextComplexViewNum(record.complexNum);
            acutPrintf(L"\nnew complex num = %d", record.complexViewNum);
            // Cleared only after the new number is taken, so a failed pick before it does not use
            // up the choice. Later turns of this run join to a picked side.
            startsNew = false;
        } else {
            Picked side;
            outcome = PickDevice(L"\nУкажите сорону изделия для присоединения:", side);
            if (outcome == Outcome::Cancelled) return false;
            if (outcome == Outcome::Failed) continue;
            // Fills the pair and the transform from the side; the first view of a new group goes
            // in with an empty pair and the identity.
            JoinPoint(side, pair, transform);
            DeviceInfo sideRecord;
            if (!FindRecord(side, sideRecord)) return false;
            // The new view joins the side's group: if the side has view number 3, this record gets
            // 3 too.
            record.complexViewNum = sideRecord.complexViewNum;
        }
        if (!PlaceView(device, view, record, pair, transform, options)) return false;
    }
}

/*
 * Edits a placed device by replacing it. The device is read back, the user changes its parameters
 * and picks a view, and a new device is built in the old one's place; the marks of a complex are
 * carried over before the old reference is erased. The second entry point only shows the property
 * dialog for a callback and returns the result of its button.
 */
#include "bom/construction/NewDeviceNotify.h"
#include "bom/devices/commands/AnchorPairs.h"
#include "bom/devices/storing/DeviceStoring.h"
#include "bom/devices/storing/PlacedDevice.h"
#include "bom/dialogs/DevPropDlg.h"
#include "bom/dialogs/DevViewDlg.h"
#include "bom/dialogs/DeviceInfo.h"
#include "bom/specification/SpecDevice.h"
#include "bom/specification/SpecInstance.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/database/Erasing.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// Lets a failing step print its message and leave in a single return.
bool Fail(const wchar_t* message) {
    acutPrintf(message);
    return false;
}

bool NoInstructions(const CString& name) {
    acutPrintf(L"\nНе найдено инструкций для рисования изделия - %s!", name.GetString());
    return false;
}

// A null handle counts as success and leaves the id as it came, so callers pass an id that is
// already null. False means that the database could not resolve a handle that was given.
bool IdOfHandle(AcDbDatabase& database, const AcDbHandle& handle, AcDbObjectId& id) {
    return handle.isNull() || database.getAcDbObjectId(id, false, handle) == Acad::eOk;
}

// The anchor pair nearest to the device's insertion point, turned to point away from it so
// that the new device takes the old one's place.
bool TakePlaceOf(const CArmature& edited, AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform) {
    spec::devices::GetNearestAnchorPair(edited, edited.GetPosition(), pair, transform);
    if (pair.length() != 2) return Fail(L"\nВ инструкции рисования не предвидено якорей");
    // Mirrors the second point through the first: with the pair (10,0,0) and (4,0,0), the second
    // becomes (16,0,0). The length check above has to come first, since both entries are read.
    pair[1] = pair[0] + (pair[0] - pair[1]);
    return true;
}

// A member of a complex stays one when it is redrawn.
bool CarryComplexData(const AcDbObjectId& from, const AcDbObjectId& to) {
    // The record is filled from the old reference inside the inner block, which closes that
    // reference before anything is written to the new one. A device without the mark belongs to no
    // complex, has nothing to carry and counts as success.
    DeviceInfo complex;
    {
        const AcDbObjectPointer<AcDbBlockReference> old(from, AcDb::kForRead);
        if (old.openStatus() != Acad::eOk ||
            !utlXData::checkEntity(old.object(), L"COMPLEX", complex.complexNum)) {
            return true;
        }
        complex.ReadComplexData(old.object());
    }
    // The record now points to the new reference, so the same complex data is saved there.
    complex.id = to;
    return complex.SaveComplexData() || Fail(L"\nНе удалось сохранить данные в объект.");
}

}  // namespace

bool ShowDevPropDlg(AcDbObjectId& device, CCatalogue& catalogue,
                    CDeviceConstructHolder& constructions, const std::vector<double>& scales,
                    CDeviceOpt& options, CLayerOptMap& layers) {
    if (GetNewDeviceNotify() == nullptr) return false;
    CArmature edited;
    if (!LoadPlacedDevice(device, edited)) return false;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Fail(L"\nНе удальсь получить базу данных чертежа.");
    AcDbObjectId editedId;
    if (!IdOfHandle(*database, edited.GetOwnHandle(), editedId))
        return Fail(L"\nНе удалось получить ИД объекта.");

    CString name;
    ParamMap params;
    {
        const CAcModuleResourceOverride resources(SpecInstance());
        CDevPropDlg dialog(&catalogue, &edited, &editedId, nullptr);
        if (dialog.DoModal() != IDOK) {
            acutPrintf(L"\nКоманда прервана пользователем.");
            return true;
        }
        dialog.GetDeviceData(name, params);
    }
    ParamMap current;
    edited.CollectParams(current);
    // Equal maps end the edit before the view dialog opens, and nothing is redrawn.
    if (params == current) return true;
    const auto gost = params.find(L"ГОСТ");
    if (gost == params.end()) return Fail(L"\nНе найдено каталога изделия.");

    // The name and the GOST come from the edited parameters, so changing either brings up the
    // views of another product.
    const std::vector<cdView>& views = constructions.GetDevice(name, gost->second);
    if (views.empty()) return NoInstructions(name);
    std::vector<double> offered = scales;
    // The scale the device has now goes in front: a device at 2.5 with the scales 1, 2 and 5 is
    // offered 2.5, 1, 2 and 5.
    offered.insert(offered.begin(), edited.GetBlockTransform().scale());
    cdView view;
    {
        const CAcModuleResourceOverride resources(SpecInstance());
        CDevViewDlg dialog(offered, false, &views, options, &layers);
        if (dialog.DoModal() != IDOK) {
            acutPrintf(L"\nКоманда прервана пользователем.");
            return true;
        }
        if (!dialog.GetSelectedView(view, options)) return NoInstructions(name);
    }

    CArmature replacement(params, view, name + view.name, false);
    // The network data is drawn from the old device and set as the replacement's own parameters,
    // apart from those the user edited.
    spec::CSpecDevice network;
    network.SetDraftDevice(edited);
    ParamMap networkData;
    network.GetSpecData(networkData);
    replacement.SetParamMap(networkData);

    AcArray<AcGePoint3d> pair;
    AcGeMatrix3d transform;
    if (!TakePlaceOf(edited, pair, transform)) return false;
    // The old id is still needed for the complex data and the erasing, while the caller's variable
    // is cleared to receive the new reference.
    const AcDbObjectId old = device;
    device = AcDbObjectId::kNull;
    if (!replacement.IsExemptFromRegistration() && !replacement.RegisterInDrawing()) return false;
    // A view stays the view of its device; the erased block must not become a parent.
    AcDbObjectId parent;
    if (edited.IsView() && !IdOfHandle(*database, edited.GetParentHandle(), parent))
        parent = AcDbObjectId::kNull;
    // The complex data is read from the old reference, so this must run before the erasing. When
    // placing fails, the carrying is not tried and the old reference stays in the drawing.
    if (!PlaceDevice(replacement, gost->second, device, parent, pair, transform, options) ||
        !CarryComplexData(old, device)) {
        return false;
    }
    AcArray<AcDbObjectId> erased;
    erased.append(old);
    if (!cmnAcadDB::EraseEntitys(erased)) return Fail(L"\nНе удалось удалить объект");
    return true;
}

// How the dialog was closed does not matter here: the answer is the push result the dialog holds.
// A device that cannot be loaded gives 0 after its message.
int ShowDevPropDlgExecudeSellect(ExecudeButtonPush* push, CWnd*) {
    if (push == nullptr || GetNewDeviceNotify() == nullptr) return 0;
    AcDbObjectId id = push->GetObjectId();
    CArmature device;
    if (!LoadPlacedDevice(id, device)) return 0;
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevPropDlg dialog(push->GetCatalogue(), &device, &id, push);
    dialog.DoModal();
    return dialog.GetPushResult();
}

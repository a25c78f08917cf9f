/*
 * Runs the loops in which the user picks placed devices and attaches something to each: a new
 * device in AssembleOnto, a further view in InsertDeviceView. A round picks a device, works out
 * where the new block goes, places it and hands the record to Keep, so that later rounds can find
 * the new block by its id. A failed pick starts the round again, while a cancelled one ends the
 * loop.
 */
#include "bom/devices/commands/AnchorPairs.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/devices/commands/DeviceTexts.h"
#include "bom/devices/storing/PlacedDevice.h"
#include "bom/devices/views/DeviceViewManager.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"

namespace {

// The picked point in world coordinates, in plan.
AcGePoint3d PlanPoint(const AcGePoint3d& picked) {
    const AcGePoint2d world = cmnTransformFuncs::ucsToWcs(AcGePoint2d(picked.x, picked.y));
    return AcGePoint3d(world.x, world.y, 0.0);
}

}  // namespace

bool CDeviceViewManager::FindRecord(const Picked& picked, DeviceInfo& record) const {
    // Reset first, because GetDeviceById leaves its output alone when nothing matches; an id left
    // from earlier use would then pass for a find.
    record = DeviceInfo();
    GetDeviceById(record, picked.id, picked.device.GetName());
    return !record.id.isNull();
}

void CDeviceViewManager::JoinPoint(const Picked& picked, AcArray<AcGePoint3d>& pair,
                                   AcGeMatrix3d& transform) const {
    spec::devices::GetNearestAnchorPair(picked.device, PlanPoint(picked.point), pair, transform);
}

// Returns true once InsertInteractive ends the loop, and false when the pick is cancelled or an
// inherited record cannot be found. Devices joined in earlier rounds stay in both cases.
bool CDeviceViewManager::AssembleOnto(const Settings& settings, bool inheritComplex) {
    for (;;) {
        Picked picked;
        const Outcome outcome = PickDevice(spec::devices::texts::kPickDevicePrompt, picked);
        if (outcome == Outcome::Cancelled) return false;
        if (outcome == Outcome::Failed) continue;
        ParamMap params;
        picked.device.CollectParams(params);
        // A device without this parameter cannot be joined to; the user is told and picks again.
        if (params.count(spec::devices::texts::kGostParam) == 0) {
            acutPrintf(spec::devices::texts::kNoCatalogue);
            continue;
        }
        AcArray<AcGePoint3d> pair;
        AcGeMatrix3d transform;
        JoinPoint(picked, pair, transform);
        // The copy starts from the caller's scales each round, so one device's scales do not pile
        // up on the next. The holder, options and layers are references and still the caller's
        // own.
        Settings joining = settings;
        joining.scales = spec::devices::ScalesWithDevicesFirst(settings.scales, picked.device);
        DeviceInfo record;
        if (inheritComplex) {
            if (!FindRecord(picked, record)) return false;
            // The picked device's record serves as a template for the complex data. Its ids belong
            // to the block already placed, so they are cleared before the new one is inserted.
            record.id = AcDbObjectId::kNull;
            record.parentId = AcDbObjectId::kNull;
        }
        if (!InsertInteractive(joining, &picked.device, record, pair, transform, false))
            return true;
        Keep(record);
    }
}

bool CDeviceViewManager::Assembly(CCatalogue& catalogue, CDeviceConstructHolder& holder,
                                  const tracing::CSystemRulesHolder& rules,
                                  const std::vector<double>& scales, CDeviceOpt& options,
                                  CLayerOptMap& layers) {
    // With false, each joined device starts from an empty record and takes over no complex data.
    return AssembleOnto({&catalogue, holder, &rules, scales, options, layers}, false);
}

bool CDeviceViewManager::PlaceView(const Picked& picked, const cdView& view, DeviceInfo& record,
                                   const AcArray<AcGePoint3d>& pair, const AcGeMatrix3d& transform,
                                   CDeviceOpt& options) {
    CArmature viewDevice(picked.device.GetBaseParams(), view, view.product + view.name, false);
    viewDevice.SetParamMap(picked.device.GetParamMap());
    if (!spec::devices::RegisterUnlessSelfStored(viewDevice)) return false;
    record.id = AcDbObjectId::kNull;
    // Ties the view to the picked device; it has to be set before PlaceDevice, which is given the
    // parent id.
    record.parentId = picked.id;
    viewDevice.GetKey(record.key);
    if (!PlaceDevice(viewDevice, view.gost, record.id, record.parentId, pair, transform, options))
        return false;
    record.isView = viewDevice.IsView();
    Keep(record);
    return true;
}

void CDeviceViewManager::InsertDeviceView(CDeviceConstructHolder& holder,
                                          const std::vector<double>& scales, CDeviceOpt& options,
                                          CLayerOptMap& layers) {
    // There is no catalogue in these settings, so they must not reach InsertInteractive, which
    // dereferences it.
    const Settings settings{nullptr, holder, nullptr, scales, options, layers};
    for (;;) {
        Picked picked;
        Outcome outcome = PickDevice(spec::devices::texts::kPickDevicePrompt, picked);
        if (outcome == Outcome::Cancelled) return;
        if (outcome == Outcome::Failed) continue;
        cdView view;
        outcome = ChooseDeviceView(picked.device, false, settings, view);
        if (outcome == Outcome::Cancelled) return;
        if (outcome == Outcome::Failed) continue;
        DeviceInfo record;
        if (!FindRecord(picked, record)) return;
        // With no anchor pair, the view is placed from the picked block's own transform.
        if (!PlaceView(picked, view, record, AcArray<AcGePoint3d>(),
                       picked.device.GetBlockTransform(), options)) {
            return;
        }
    }
}

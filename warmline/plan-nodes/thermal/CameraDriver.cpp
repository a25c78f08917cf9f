/*
 * Converts between the metres in a unit's map and the scale factors of its block reference, with
 * the session's drawing scale used in both directions. A store runs the shared block step first,
 * then lays size and colour over it; a load runs the shared step and then adds the sizes read back
 * from the factors. Both fail without a current unit or a usable scale.
 */
#include "warmline/plan-nodes/thermal/CameraDriver.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "warmline/plan-nodes/thermal/CameraLabelManager.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// Metres a drawing unit stands for at the session's scale; 0 without a session.
double MetresPerUnit() {
    const CWLDraft* draft = CurrentDraft();
    // A session scale of 500 gives 0.5 metres. The callers treat 0 as failure, which keeps it out
    // of the divisions by this value.
    return draft != nullptr && draft->GetScale() > 0 ? draft->GetScale() / 1000.0 : 0.0;
}

// The blocks are one drawing unit across, so their scale is the unit's plan size.
bool ScaleToSize(AcDbBlockReference& reference, const CoreMap& map, bool rectangular,
                 double metresPerUnit) {
    // At 0.5 metres a drawing unit, a rectangle 3 by 2 metres gets the factors 6 and 4, and a
    // circle of radius 1 gets 4 both ways.
    double length = 0.0;
    double width = 0.0;
    if (rectangular) {
        if (!GetDataFromCoreMap(map, L"Lenght", length) ||
            !GetDataFromCoreMap(map, L"Width", width))
            return false;
    } else {
        double radius = 0.0;
        if (!GetDataFromCoreMap(map, L"Radius", radius)) return false;
        length = width = 2.0 * radius;
    }
    reference.setScaleFactors(AcGeScale3d(length / metresPerUnit, width / metresPerUnit, 1.0));
    return true;
}

}  // namespace

CCameraDriver::CCameraDriver() : CBlockDriver(new CCameraLabelManager) {}

bool CCameraDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    CCamera* unit = Current();
    if (unit == nullptr || !StoreBlockGraphics(entity, map, *unit, CCamera::Kind())) return false;
    const double metresPerUnit = MetresPerUnit();
    if (metresPerUnit <= 0.0) return false;
    AcDbBlockReference& reference = *AcDbBlockReference::cast(entity);
    reference.setScaleFactors(AcGeScale3d(1.0));
    if (!ScaleToSize(reference, map, unit->GetInfo().GetForma() != CameraType::kRound,
                     metresPerUnit))
        return false;
    // Only the colour: a block the user put on another layer stays there.
    reference.setColorIndex(unit->GetDefOptions().color);
    return true;
}

bool CCameraDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    CCamera* unit = Current();
    if (unit == nullptr || !LoadBlockGraphics(entity, map, *unit, CCamera::Kind())) return false;
    const double metresPerUnit = MetresPerUnit();
    if (metresPerUnit <= 0.0) return false;
    const AcGeScale3d scale = AcDbBlockReference::cast(entity)->scaleFactors();
    // The factors do not tell the form, so all three sizes are written, as the unit's take needs
    // each key. At 0.5 metres a unit, an X factor of 6 gives a length of 3 and a radius of 1.5.
    SetDataToCoreMap(map, L"Radius", scale.sx * metresPerUnit / 2.0);
    SetDataToCoreMap(map, L"Lenght", scale.sx * metresPerUnit);
    SetDataToCoreMap(map, L"Width", scale.sy * metresPerUnit);
    return true;
}

bool CCameraDriver::PrepareToUpdate() { return SwapBlock(*Current()); }

}  // namespace wl::plan

/*
 * Carries a thermal unit's record to and from keyed maps, one map for each data part, and picks
 * the block, template and entity options the unit is drawn with. The extended data takes the kind
 * fields, the graphics part the position, angle and sizes, the label part the marking. The
 * record's sizes are divided by 1000 on the way out and multiplied by it on the way in, so both
 * directions must keep the same keys and the same factor.
 */
#include "warmline/plan-nodes/thermal/Camera.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/thermal/CameraFields.h"
#include "warmline/plan-nodes/thermal/CameraFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"thermal-unit-opt";

// The block's scale is the unit's size, so a store leaves it to the driver.
const PointKind kCameraKind{
    {kinds::kCamera, CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel, 7000,
     L"Камеры и тепловые узлы"},
    L"\nНе удалось создать тепловой узел!",
    L"pos",
    L"angle",
    nullptr,
    false,
    MoveAngle::KeepSide,
};

// Sizes are millimetres in the record and metres in the map.
constexpr double kMillimetres = 1000.0;

// Hands one size to the given setter: 1.5 in the map reaches the record as 1500. A missing key
// returns before the setter runs, so the old size stays.
bool TakeSize(const CoreMap& map, const wchar_t* key, CameraInfo& info,
              void (CameraInfo::*set)(double)) {
    double metres = 0.0;
    if (!GetDataFromCoreMap(map, key, metres)) return false;
    (info.*set)(metres * kMillimetres);
    return true;
}

// The position and the values after it are taken even when a later key is missing.
bool TakeGraphics(const CoreMap& map, CameraInfo& info) {
    CWLDraft* draft = TakePlacement(map, kCameraKind, info);
    if (draft == nullptr) return false;
    // The chain stops at the first missing key: without "Width" the radius is already set, while
    // the length and the model stay untouched. The model comes last, so it gets a unit whose sizes
    // are complete.
    return TakeSize(map, L"Radius", info, &CameraInfo::SetRadius) &&
           TakeSize(map, L"Width", info, &CameraInfo::SetWidth) &&
           TakeSize(map, L"Lenght", info, &CameraInfo::SetLength) &&
           info.AddToModel(draft->GetTraceModel());
}

}  // namespace

const PointKind& CCamera::Kind() { return kCameraKind; }

// The option names are the landed schema's: "…Circle" is the round chamber, "…Round" the
// pavilion.
CString CCamera::BlockName() const {
    const CameraInfo& info = GetInfo();
    // The type is tested before the form, so a pavilion gets its own block whatever its form says.
    // A form other than round counts as rectangular.
    const wchar_t* option = info.GetType() == CameraType::kPavilion ? L"ThermalUnitBlockNameRound"
                            : info.GetForma() != CameraType::kRound ? L"ThermalUnitBlockNameRect"
                                                                    : L"ThermalUnitBlockNameCircle";
    return OptionValue<CString>(kOptions, option);
}

CString CCamera::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"ThermalUnitTemplatePath"));
}

const CEntOptItem& CCamera::GetDefOptions() const {
    // Read afresh on each call, so a changed option or state shows at the next one. Callers get a
    // reference to this one member, and a later call overwrites what they see through it.
    m_options = OptionValue<CEntOptItem>(kOptions, L"thermal-unit-entity-opt");
    const bool projected = GetInfo().GetState() != CameraType::kExisting;
    m_options.color = static_cast<Adesk::UInt16>(
        OptionValue<int>(kOptions, projected ? L"red-well-color" : L"black-well-color"));
    return m_options;
}

void CCamera::Data2Map(CoreMap& map, DataType part) const {
    // Cleared first, so no key of an earlier part remains and a part not handled here gives an
    // empty map.
    map.clear();
    const CameraInfo& info = GetInfo();
    switch (part) {
        case eXData:
            PutCameraFields(map, info);
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"angle", info.GetAngle());
            SetDataToCoreMap(map, L"Radius", info.GetRadius() / kMillimetres);
            SetDataToCoreMap(map, L"Width", info.GetWidth() / kMillimetres);
            SetDataToCoreMap(map, L"Lenght", info.GetLength() / kMillimetres);
            break;
        case eLabel:
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            break;
        default:
            break;
    }
}

bool CCamera::Map2Data(const CoreMap& map, DataType part) {
    CameraInfo& info = Info();
    switch (part) {
        case eXData:
            return TakeCameraFields(map, info);
        case eGrafix:
            return TakeGraphics(map, info);
        case eLabel:
            return TakeCameraText(map, L"name", info, &CameraInfo::SetName);
        // A part without data here counts as taken and does not fail the caller.
        default:
            return true;
    }
}

// The header's extern declaration keeps other sources from instantiating the class, so this line
// must stay, in a source that includes the fillers' full definitions.
template class CPointObject<CCamera, CameraInfo, CCameraPropFiller, CCameraTreeItemFiller>;

}  // namespace wl::plan

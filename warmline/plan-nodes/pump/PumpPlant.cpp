/*
 * Stores a pump station's record in parameter maps and reads it back, one data part at a time.
 * Data2Map writes the extended data or the graphics under fixed keys, and Map2Data takes the same
 * keys through the small helpers above it. Reading the graphics also adds the record to the
 * draft's trace model. The block name, the template path and the default entity options come from
 * the option set and are shared by the stations.
 */
#include "warmline/plan-nodes/pump/PumpPlant.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/pump/PumpPlantFillers.h"
#include "warmline/plan-traces/pattern/KindTreeFiller.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"pumpplant-opt";

// The keys "pos" and "ang" are the ones Data2Map writes for the graphics part, so a change to
// either has to be made in both places.
const PointKind kPumpPlantKind{
    {kinds::kPumpPlant, CKestObject::eXData | CKestObject::eGrafix, 7000,
     L"Насосная станция на плане"},
    L"\nНе удалось создать насосную станцию!",
    L"pos",
    L"ang",
    nullptr,
    true,
    MoveAngle::KeepSide,
};

// Reads one text and passes it to the given setter. With the key missing the setter is not called,
// so the record keeps its old value; TakeHead does the same for numbers.
bool TakeText(const CoreMap& map, const wchar_t* key, PumpPlantInfo& info,
              void (PumpPlantInfo::*set)(const wchar_t*)) {
    CString text;
    if (!GetDataFromCoreMap(map, key, text)) return false;
    (info.*set)(text);
    return true;
}

bool TakeHead(const CoreMap& map, const wchar_t* key, PumpPlantInfo& info,
              void (PumpPlantInfo::*set)(double)) {
    double head = 0.0;
    if (!GetDataFromCoreMap(map, key, head)) return false;
    (info.*set)(head);
    return true;
}

// The position and its coordinates are taken even when the angle is missing.
bool TakeGraphics(const CoreMap& map, PumpPlantInfo& info) {
    // The placement must be in the record before AddToModel. A null draft ends the read with the
    // trace model untouched.
    CWLDraft* draft = TakePlacement(map, kPumpPlantKind, info);
    if (draft == nullptr) return false;
    return info.AddToModel(draft->GetTraceModel());
}

}  // namespace

// Every station reads the same in the navigator.
class CPumpPlantTreeFiller : public CKindTreeFiller {
public:
    CPumpPlantTreeFiller() : CKindTreeFiller(L"Насосные станции", L"Насосная станция") {}
};

const PointKind& CPumpPlant::Kind() { return kPumpPlantKind; }

CString CPumpPlant::BlockName() const {
    return OptionValue<CString>(kOptions, L"PumpPlantBlockName");
}

CString CPumpPlant::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"PumpPlantTemplatePath"));
}

const CEntOptItem& CPumpPlant::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"pumpplant-entity-opt");
}

void CPumpPlant::Data2Map(CoreMap& map, DataType part) const {
    // Cleared first, so the map holds the requested part alone, and a part not handled here comes
    // out empty.
    map.clear();
    const PumpPlantInfo& info = GetInfo();
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"name", CString(info.GetName()));
            SetDataToCoreMap(map, L"Ordinate", CString(info.GetOrdinateText()));
            SetDataToCoreMap(map, L"PodPress", info.GetPodPress());
            SetDataToCoreMap(map, L"ObrPress", info.GetObrPress());
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"ang", info.GetAngle());
            break;
        default:
            break;
    }
}

bool CPumpPlant::Map2Data(const CoreMap& map, DataType part) {
    PumpPlantInfo& info = Info();
    switch (part) {
        case eXData:
            // The chain stops at the first missing key, and what was set before it stays. With
            // "PodPress" missing, the name and the ordinate are already new, both heads are still
            // old and the result is false.
            return TakeText(map, L"name", info, &PumpPlantInfo::SetName) &&
                   TakeText(map, L"Ordinate", info, &PumpPlantInfo::SetOrdinateText) &&
                   TakeHead(map, L"PodPress", info, &PumpPlantInfo::SetPodPress) &&
                   TakeHead(map, L"ObrPress", info, &PumpPlantInfo::SetObrPress);
        case eGrafix:
            return TakeGraphics(map, info);
        default:
            // A part without data of its own is no failure.
            return true;
    }
}

// The header declares this instantiation extern, so it has to be made here, where both filler
// classes are complete.
template class CPointObject<CPumpPlant, PumpPlantInfo, CPumpPlantPropFiller, CPumpPlantTreeFiller>;

}  // namespace wl::plan

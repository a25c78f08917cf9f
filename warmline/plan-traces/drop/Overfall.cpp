/*
 * Describes a drop to the shared point code: its kind row, its options and the exchange of its
 * record with keyed maps. Data2Map writes the keys that Map2Data reads back through TakeStored and
 * TakeGraphics, split by data part, so a key or value type changed on one side has to change on
 * the other. Block name, template path and entity options are looked up under one options section
 * at each call.
 */
#include "warmline/plan-traces/drop/Overfall.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/drop/OverfallFillers.h"
#include "warmline/plan-traces/pattern/KindTreeFiller.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"overfall-opt";

const PointKind kOverfallKind{
    {kinds::kOverfall, CKestObject::eXData | CKestObject::eGrafix, 7000, L"Перепад на плане"},
    L"\nНе удалось создать перепад!",
    L"pos",
    L"ang",
    nullptr,
    true,
    MoveAngle::KeepSide,
};

// Each value is taken as soon as it is read, even when a later key is missing.
bool TakeStored(const CoreMap& map, OverfallInfo& info) {
    double height = 0.0;
    if (!GetDataFromCoreMap(map, L"Height", height)) return false;
    info.SetHeight(height);
    bool up = false;
    // A map with Height but no Dir returns false here, with the height already replaced and the
    // direction as it was.
    if (!GetDataFromCoreMap(map, L"Dir", up)) return false;
    info.SetDirection(up);
    return true;
}

bool TakeGraphics(const CoreMap& map, OverfallInfo& info) {
    AcGePoint2d position;
    if (!GetDataFromCoreMap(map, L"pos", position)) return false;
    // The map holds the platform's point type and the record the model's own, so Data2Map converts
    // the other way.
    info.SetPos(kest::cad::ToKest(position));
    double angle = 0.0;
    if (!GetDataFromCoreMap(map, L"ang", angle)) return false;
    info.SetAngle(angle);
    return true;
}

}  // namespace

// Every drop reads the same in the navigator.
class COverfallTreeFiller : public CKindTreeFiller {
public:
    COverfallTreeFiller() : CKindTreeFiller(L"Перепады", L"Перепад") {}
};

const PointKind& COverfall::Kind() { return kOverfallKind; }

CString COverfall::BlockName() const {
    return OptionValue<CString>(kOptions, L"OverfallBlockName");
}

CString COverfall::GetTemplatePath() const {
    // The option's value is resolved through ProjectConfigFile, unlike the block name, which is
    // used as read.
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"OverfallTemplatePath"));
}

const CEntOptItem& COverfall::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"overfall-entity-opt");
}

void COverfall::Data2Map(CoreMap& map, DataType part) const {
    // Clearing first leaves the map with the asked part's keys alone; a part the drop does not use
    // gives an empty map.
    map.clear();
    const OverfallInfo& info = GetInfo();
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"Height", info.GetHeight());
            SetDataToCoreMap(map, L"Dir", info.GetDirection());
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"pos", kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, L"ang", info.GetAngle());
            break;
        default:
            break;
    }
}

bool COverfall::Map2Data(const CoreMap& map, DataType part) {
    switch (part) {
        case eXData:
            return TakeStored(map, Info());
        case eGrafix:
            return TakeGraphics(map, Info());
        default:
            // Data2Map writes nothing for such a part, so there is no key to miss and the read
            // counts as done.
            return true;
    }
}

// Stands below COverfallTreeFiller, because the template's members need both fillers as complete
// types.
template class CPointObject<COverfall, OverfallInfo, COverfallPropFiller, COverfallTreeFiller>;

}  // namespace wl::plan

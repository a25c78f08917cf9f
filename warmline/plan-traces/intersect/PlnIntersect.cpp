#include "warmline/plan-traces/intersect/PlnIntersect.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/intersect/IntersectFields.h"
#include "warmline/plan-traces/intersect/PlnIntersectFillers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointObjectImpl.h"
#include "warmline/plan-traces/pattern/PointPlacement.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"intersect-opt";
constexpr const wchar_t* kPositionKey = L"IntersectPntMapKey";
constexpr const wchar_t* kAngleKey = L"RotationMapKey";

const PointKind kIntersectKind{
    {kinds::kPlnIntersect, CKestObject::eXData | CKestObject::eGrafix, 7000,
     L"Пересечение на плане"},
    L"\nНе удалось создать пересечение!",
    kPositionKey,
    kAngleKey,
    nullptr,
    true,
    MoveAngle::AlongLine,
};

// The coordinates follow the position, and the record answers its level from the session's
// trace model.
bool TakeGraphics(const CoreMap& map, IntersectInfo& info) {
    CWLDraft* draft = TakePlacement(map, kIntersectKind, info);
    if (draft == nullptr) return false;
    return info.AddToModel(draft->GetTraceModel());
}

}  // namespace

const PointKind& CPlnIntersect::Kind() { return kIntersectKind; }

CString CPlnIntersect::BlockName() const {
    return OptionValue<CString>(kOptions, L"IntersectonBlockName");
}

CString CPlnIntersect::GetTemplatePath() const {
    return ProjectConfigFile(OptionValue<CString>(kOptions, L"IntersectonTemplatePath"));
}

const CEntOptItem& CPlnIntersect::GetDefOptions() const {
    return OptionValue<CEntOptItem>(kOptions, L"intersect-entity-opt");
}

void CPlnIntersect::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    const IntersectInfo& info = GetInfo();
    switch (part) {
        case eXData:
            PutIntersectFields(map, info);
            break;
        case eGrafix:
            SetDataToCoreMap(map, kPositionKey, kest::cad::ToAcGe(info.GetPos()));
            SetDataToCoreMap(map, kAngleKey, info.GetAngle());
            break;
        default:
            break;
    }
}

bool CPlnIntersect::Map2Data(const CoreMap& map, DataType part) {
    switch (part) {
        case eXData:
            return TakeIntersectFields(map, Info());
        case eGrafix:
            return TakeGraphics(map, Info());
        default:
            return true;
    }
}

template class CPointObject<CPlnIntersect, IntersectInfo, CPlnIntersectPropFiller,
                            CPlnIntersectTreeItemFiller>;

}  // namespace wl::plan

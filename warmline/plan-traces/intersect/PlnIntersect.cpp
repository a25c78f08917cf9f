#include "warmline/plan-traces/intersect/PlnIntersect.h"

#include <array>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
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

// One stored value of the extended data: its key, how the record gives it to the map and how
// the map gives it back (false when the key is missing).
struct StoredField {
    const wchar_t* key;
    void (*put)(CoreMap& map, const wchar_t* key, const IntersectInfo& info);
    bool (*take)(const CoreMap& map, const wchar_t* key, IntersectInfo& info);
};

template <class Value, class Setter>
bool Take(const CoreMap& map, const wchar_t* key, Setter set) {
    Value value{};
    if (!GetDataFromCoreMap(map, key, value)) return false;
    set(value);
    return true;
}

// In the order a load reads them: the values before a missing key stay taken.
const std::array<StoredField, 10> kXDataFields{{
    {L"IntersectTypeMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, CString(info.GetIntersectType()));
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<CString>(map, key, [&](const CString& v) { info.SetIntersectType(v); });
     }},
    {L"NameMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, CString(info.GetName()));
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<CString>(map, key, [&](const CString& v) { info.SetName(v); });
     }},
    {L"DiameterMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, info.GetDiameter());
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<double>(map, key, [&](double v) { info.SetDiameter(v); });
     }},
    {L"DiameterCaseMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, info.GetDiameterCase());
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<double>(map, key, [&](double v) { info.SetDiameterCase(v); });
     }},
    {L"MinDistInLightMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, info.GetMinDistanceInLight());
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<double>(map, key, [&](double v) { info.SetMinDistanceInLight(v); });
     }},
    {L"SeaLevelMarkMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, info.GetSeaLevelMark());
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<double>(map, key, [&](double v) { info.SetSeaLevelMark(v); });
     }},
    {L"DepthMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, info.GetDepth());
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<double>(map, key, [&](double v) { info.SetDepth(v); });
     }},
    {L"ProfileTypeMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, static_cast<int>(info.GetProfileType()));
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<int>(map, key,
                          [&](int v) { info.SetProfileType(static_cast<ProfInfoType::Type>(v)); });
     }},
    {L"DepthHeightMarkMapKey",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, static_cast<int>(info.GetDepthHeightMark()));
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<int>(map, key, [&](int v) {
             info.SetDepthHeightMark(static_cast<ProfInfoType::Location>(v));
         });
     }},
    {L"TraceIsInCanal",
     [](CoreMap& map, const wchar_t* key, const IntersectInfo& info) {
         SetDataToCoreMap(map, key, info.GetTraceIsInCanal());
     },
     [](const CoreMap& map, const wchar_t* key, IntersectInfo& info) {
         return Take<bool>(map, key, [&](bool v) { info.SetTraceIsInCanal(v); });
     }},
}};

bool TakeXData(const CoreMap& map, IntersectInfo& info) {
    for (const StoredField& field : kXDataFields)
        if (!field.take(map, field.key, info)) return false;
    return true;
}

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
            for (const StoredField& field : kXDataFields) field.put(map, field.key, info);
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
            return TakeXData(map, Info());
        case eGrafix:
            return TakeGraphics(map, Info());
        default:
            return true;
    }
}

template class CPointObject<CPlnIntersect, IntersectInfo, CPlnIntersectPropFiller,
                            CPlnIntersectTreeItemFiller>;

}  // namespace wl::plan

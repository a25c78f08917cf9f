#include "warmline/plan-traces/intersect/IntersectFields.h"

#include <array>

#include "core/params/CoreMapAccess.h"

namespace wl::plan {

namespace {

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

}  // namespace

bool TakeIntersectFields(const CoreMap& map, IntersectInfo& info) {
    for (const StoredField& field : kXDataFields)
        if (!field.take(map, field.key, info)) return false;
    return true;
}

void PutIntersectFields(CoreMap& map, const IntersectInfo& info) {
    for (const StoredField& field : kXDataFields) field.put(map, field.key, info);
}

}  // namespace wl::plan

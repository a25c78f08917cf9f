#include "core/params/CoreMapAccess.h"

#include <string_view>
#include <tuple>
#include <utility>

namespace {

template <typename Value>
void Set(CoreMap& map, CoreMapKey key, const Value& value) {
    CoreMapEntry(map, key).SetValue(value);
}

template <typename Value, typename Read>
bool Get(const CoreMap& map, CoreMapKey key, Value& value, Read read) {
    const auto found = map.find(key.view());
    if (found == map.end()) return false;
    value = read(found->second);
    return true;
}

}  // namespace

CoreParam& CoreMapEntry(CoreMap& map, CoreMapKey key) {
    const std::wstring_view view = key.view();
    auto at = map.lower_bound(view);
    if (at == map.end() || !CoreKeyOrder::Same(at->first.str(), view))
        at = map.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(view),
                              std::forward_as_tuple());
    return at->second;
}

void SetDataToCoreMap(CoreMap& map, CoreMapKey key, int value) { Set(map, key, value); }
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, double value) { Set(map, key, value); }
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const CString& value) { Set(map, key, value); }
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const wchar_t* value) {
    Set(map, key, CString(value));
}
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const AcGePoint2d& value) {
    Set(map, key, value);
}
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const AcGePoint3d& value) {
    Set(map, key, value);
}
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, bool value) { Set(map, key, value ? 1 : 0); }

bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, int& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetInt(); });
}
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, double& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetDbl(); });
}
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, CString& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetStr(); });
}
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, AcGePoint2d& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetPoint2d(); });
}
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, AcGePoint3d& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetPoint3d(); });
}
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, bool& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetInt() == 1; });
}

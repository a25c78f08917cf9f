#include "core/params/CoreMapAccess.h"

namespace {

template <typename Value>
void Set(CoreMap& map, const CString& key, const Value& value) {
    map[key].SetValue(value);
}

template <typename Value, typename Read>
bool Get(const CoreMap& map, const CString& key, Value& value, Read read) {
    const auto found = map.find(key);
    if (found == map.end()) return false;
    value = read(found->second);
    return true;
}

}  // namespace

void SetDataToCoreMap(CoreMap& map, const CString& key, int value) { Set(map, key, value); }
void SetDataToCoreMap(CoreMap& map, const CString& key, double value) { Set(map, key, value); }
void SetDataToCoreMap(CoreMap& map, const CString& key, const CString& value) {
    Set(map, key, value);
}
void SetDataToCoreMap(CoreMap& map, const CString& key, const wchar_t* value) {
    Set(map, key, CString(value));
}
void SetDataToCoreMap(CoreMap& map, const CString& key, const AcGePoint2d& value) {
    Set(map, key, value);
}
void SetDataToCoreMap(CoreMap& map, const CString& key, const AcGePoint3d& value) {
    Set(map, key, value);
}
void SetDataToCoreMap(CoreMap& map, const CString& key, bool value) {
    Set(map, key, value ? 1 : 0);
}

bool GetDataFromCoreMap(const CoreMap& map, const CString& key, int& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetInt(); });
}
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, double& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetDbl(); });
}
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, CString& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetStr(); });
}
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, AcGePoint2d& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetPoint2d(); });
}
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, AcGePoint3d& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetPoint3d(); });
}
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, bool& value) {
    return Get(map, key, value, [](const CoreParam& p) { return p.GetInt() == 1; });
}

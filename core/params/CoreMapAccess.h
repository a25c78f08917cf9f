#pragma once
// Filling and reading a parameter map by key. A setter creates a missing entry and keeps an
// existing entry's placement (and, for points, its other views). A getter leaves the output
// alone and answers false for a missing key; it reads the view its output asks for,
// whatever the entry's type.

#include <string_view>

#include "core/params/CoreParam.h"

// A key given as a string, a literal or a view: found in the map without a string made for it.
class CoreMapKey {
public:
    CoreMapKey(const CString& key) : m_key(key.str()) {}
    CoreMapKey(const wchar_t* key) : m_key(CoreKeyOrder::View(key)) {}
    CoreMapKey(std::wstring_view key) : m_key(key) {}
    std::wstring_view view() const { return m_key; }

private:
    std::wstring_view m_key;
};

// The key's entry, a default value made for it when the map had none.
CoreParam& CoreMapEntry(CoreMap& map, CoreMapKey key);

void SetDataToCoreMap(CoreMap& map, CoreMapKey key, int value);
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, double value);
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const CString& value);
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const wchar_t* value);
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const AcGePoint2d& value);
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, const AcGePoint3d& value);
// Stored as the integer 1 or 0.
void SetDataToCoreMap(CoreMap& map, CoreMapKey key, bool value);

bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, int& value);
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, double& value);
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, CString& value);
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, AcGePoint2d& value);
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, AcGePoint3d& value);
// True exactly when the integer view is 1.
bool GetDataFromCoreMap(const CoreMap& map, CoreMapKey key, bool& value);

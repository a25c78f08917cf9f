#pragma once
// Filling and reading a parameter map by key. A setter creates a missing entry and keeps an
// existing entry's placement (and, for points, its other views). A getter leaves the output
// alone and answers false for a missing key; it reads the view its output asks for,
// whatever the entry's type.

#include "core/params/CoreParam.h"

void SetDataToCoreMap(CoreMap& map, const CString& key, int value);
void SetDataToCoreMap(CoreMap& map, const CString& key, double value);
void SetDataToCoreMap(CoreMap& map, const CString& key, const CString& value);
void SetDataToCoreMap(CoreMap& map, const CString& key, const wchar_t* value);
void SetDataToCoreMap(CoreMap& map, const CString& key, const AcGePoint2d& value);
void SetDataToCoreMap(CoreMap& map, const CString& key, const AcGePoint3d& value);
// Stored as the integer 1 or 0.
void SetDataToCoreMap(CoreMap& map, const CString& key, bool value);

bool GetDataFromCoreMap(const CoreMap& map, const CString& key, int& value);
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, double& value);
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, CString& value);
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, AcGePoint2d& value);
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, AcGePoint3d& value);
// True exactly when the integer view is 1.
bool GetDataFromCoreMap(const CoreMap& map, const CString& key, bool& value);

/*
 * Stores and looks up a section's extra values by key; storing under a key already present
 * replaces its value.
 */
#include "dezudi/layout/styles/PartStyleInfo.h"

bool PartStyleInfo::GetAddData(const CString& key, CString& value) const {
    const auto found = addData.find(key);
    if (found == addData.end()) return false;
    value = found->second;
    return true;
}

void PartStyleInfo::SetAddData(const CString& key, const CString& value) { addData[key] = value; }

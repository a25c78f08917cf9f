#pragma once
// The rows a filler adds, as data: caption, description, value, whether the user may edit
// it, and whether it is a plain grid row instead of a string row.

#include <initializer_list>

#include "platform/base/strings/CString.h"

class CMFCPropertyGridProperty;

namespace kest::project {

struct PropertyRow {
    const CString& caption;
    const CString& description;
    CString value;
    bool editable = false;
    bool plain = false;
};

// Adds the rows under the group in order and expands it; a null group takes nothing.
void AddPropertyRows(CMFCPropertyGridProperty* group, std::initializer_list<PropertyRow> rows);

}  // namespace kest::project

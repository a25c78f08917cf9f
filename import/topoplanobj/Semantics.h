#pragma once
// The descriptive data (semantics) of a Topoplan object: its classifier code and its named
// properties, the fixed ones (main) and those the user added (variable).

#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"

namespace topo::data {

using property_list = std::vector<std::pair<CString, CString>>;  // name, value

struct semantic_data {
    CString code;
    property_list main;
    property_list variable;
};

// <semantics code="..."><main><attribute name= value=/>...</main><variable>...</variable>
// </semantics>
void to_xml(const semantic_data* semantics, CString& text);

}  // namespace topo::data

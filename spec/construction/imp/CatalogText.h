#pragma once
// The catalogue's XML text, written at once: a copy of 2000 devices is rewritten on every
// addition, so element-by-element building through the document class would dominate.

#include <map>
#include <optional>

#include "spec/shared/ParamMap.h"

namespace spec::catalog {

// The declaration and LF, then "data" with one "device" per key and one "prop" per property,
// laid out as the XML document class lays out what it adds. Empty when a text holds a
// character XML does not allow.
std::optional<CString> WriteCatalogText(const std::map<CString, ParamMap>& devices);

}  // namespace spec::catalog

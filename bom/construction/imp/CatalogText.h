#pragma once
// The catalogue's XML text, written at once: a copy of 2000 devices is rewritten on every
// addition, so each device's element is written once, when it is set, and the copy is joined
// from those texts.

#include <map>
#include <optional>
#include <string>

#include "bom/shared/ParamMap.h"

namespace spec::catalog {

// The key's "device" element with one "prop" per property, each line ended, laid out as the
// XML document class lays out what it adds. Empty when a text holds a character XML does not
// allow.
std::optional<std::wstring> WriteDeviceText(const CString& key, const ParamMap& properties);

// The declaration and LF, then "data" around the devices' elements in key order. Empty when
// one of them is.
std::optional<CString> WriteCatalogText(
    const std::map<CString, std::optional<std::wstring>>& devices);

}  // namespace spec::catalog

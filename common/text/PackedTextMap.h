#pragma once
// A map of text to text kept in one text, "[key][value]..." in ascending keys, an empty key or
// value written as one blank. The plan's and the profile's supports keep their support maps in
// it, the compensators their added data. Keys and values cannot hold "[" or "]".

#include <map>
#include <string>

#include "platform/base/strings/CString.h"

namespace wl::plan {

using TextMap = std::map<std::wstring, std::wstring>;

// Empty text for an empty map.
CString PackTextMap(const TextMap& map);
// Replaces the map's pairs with those of the text: its tokens between runs of brackets, two at
// a time; a blank token is empty text and a last key without a value gets an empty one.
void UnpackTextMap(const CString& text, TextMap& map);

}  // namespace wl::plan

#pragma once
// A working cell's additional data as XML text for its frame record: one top-level element
// per entry in key order, named by the key and holding the value. A key that is no XML name
// (the template file allows an empty one) goes as an entry element carrying it in its
// attribute, so that every entry reads back.

#include <map>

#include "platform/base/strings/CString.h"

namespace dezudi::drawing {

CString AddDataToXml(const std::map<CString, CString>& data);
// False for text that is not well-formed; a key met twice keeps its last value.
bool AddDataFromXml(const CString& text, std::map<CString, CString>& data);

}  // namespace dezudi::drawing

#pragma once
// Handles of related objects kept as text in extended data.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/Handle.h"

namespace utlXData {

// Upper-case hexadecimal, as the drawing's string class writes a handle.
CString handleToStr(const AcDbHandle& handle);
// Text that is not a hexadecimal handle gives the null handle.
AcDbHandle strToHandle(const CString& text);

}  // namespace utlXData

#pragma once
// The time stamp by which the catalogue knows whether a workbook changed since it was read:
// its last-write time in local time, to the minute.

#include <optional>

#include "platform/base/strings/CString.h"

namespace spec {

// "03/07/2013  14:05"; none when the file cannot be opened or its time read.
std::optional<CString> GetFileTimeStamp(const CString& path);

// True when the file's stamp can be taken and equals `stored` exactly.
bool CheckSumm(const CString& stored, const CString& path);

}  // namespace spec

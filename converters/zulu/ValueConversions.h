#pragma once
// Numbers, integers and flags as the texts of the hydraulic exchange, and the copies of
// exchange records between their CString and wide flavours.

#include <map>
#include <string>
#include <vector>

#include "platform/base/strings/CString.h"

// Ordinal order of UTF-16 code units, the order CString keys sort in.
struct wstringLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

using WideRecord = std::map<std::wstring, std::wstring, wstringLess>;
using CStringRecord = std::map<CString, CString>;

namespace zuluRunner {

// Fixed notation with at most `precision` decimals (outside 0 to 8: one), as many as
// `step` asks for; a positive step first brings the value to a multiple of it. Trailing
// zeros go but one decimal stays; `comma` writes a decimal comma, `plus` a plus sign.
CString double2string(double value, int precision, double step, bool comma, bool plus);
CString int2String(int value);
// Every "," becomes ".".
CString CorrectDataStr(const CString& text);
// To a multiple of `step` (> 0): positive values to the nearest, a half going down;
// negative ones toward zero.
double Round(const double& value, const double& step);

}  // namespace zuluRunner

std::wstring double2wstring(double value);
std::wstring int2wstring(int value);
std::wstring bool2wstring(bool value);
// Only "true" is true.
bool wstring2bool(const std::wstring& text);

void CStr2wStr(const CStringRecord& from, WideRecord& to);
void CStr2wStr(const std::vector<CStringRecord>& from, std::vector<WideRecord>& to);
void wStr2CStr(const WideRecord& from, CStringRecord& to);
void wStr2CStr(const std::vector<WideRecord>& from, std::vector<CStringRecord>& to);

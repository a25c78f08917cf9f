#pragma once
// The rows of the test calculation's result lists: one per pipe or bend, its two ends back
// in drawing units, its size, its network and the results at both ends.

#include <vector>

#include "platform/base/strings/CString.h"

namespace pxf {
class CPipe;
class CBend;
}  // namespace pxf

namespace wl {

inline constexpr int kPxfResultColumns = 38;

// The column headers; the ninth names the pipe's size or the bend's radius.
std::vector<CString> PxfResultHeaders(const wchar_t* sizeHeader);
// The texts of the record's row, its ends back in drawing coordinates.
std::vector<CString> PxfResultRow(const pxf::CPipe& pipe, double scale);
std::vector<CString> PxfResultRow(const pxf::CBend& bend, double scale);

}  // namespace wl

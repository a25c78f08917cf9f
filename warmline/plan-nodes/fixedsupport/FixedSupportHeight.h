#pragma once
// The height of a fixed support device, in millimetres, from the catalogue's rows of its
// mark.

#include <optional>

#include "bom/shared/ParamMap.h"
#include "platform/base/strings/CString.h"

namespace wl::plan {

// The column that holds the height of the drawings whose height decides; null for the
// others.
const wchar_t* HeightColumnOfGost(const ParamMap& row);
// The height in the column; none when the row lacks it or leaves it blank.
std::optional<double> ReadHeightCell(const ParamMap& row, const wchar_t* column);

// The first deciding row of the mark in the documents of fixed supports; the default
// height option (metres) turned into millimetres without documents, 0 when no row decides.
double GetFixedSupportHeight(const CString& mark);

}  // namespace wl::plan

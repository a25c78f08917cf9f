#pragma once
// The climate choice over the application's climate list, from its default document.

#include "warmline/climate/ClimatData.h"

namespace wl {

// True when the dialog ended with OK on a place of the list, which is then copied into the
// record; otherwise the record is left as it was.
bool ChooseClimat(CClimatInfo& info);

}  // namespace wl

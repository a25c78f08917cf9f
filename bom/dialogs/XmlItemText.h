#pragma once
// The texts the construction file editor shows for a view, a GOST variant and a device:
// the markup of the construction file the user edits and applies back.

#include <vector>

#include "bom/construction/ConstructRecords.h"

namespace spec::dialogs {

CString ViewText(const cdView& view);
// The variant's views are given apart, as they may come from the general variant.
CString VariantText(const CString& gost, const std::vector<cdView>& views);
CString DeviceText(const CString& product, const std::vector<cdProduct>& variants);

}  // namespace spec::dialogs

#pragma once
// The search of the device catalogue for a device key: the rows of the catalogues configured
// for the key's kind and standard are tried on the device until one gives it that key.

#include "bom/shared/DeviceInterfaces.h"

class CCatalogue;
class CSpecConfigHolder;

namespace wl {

// The key's first part is the kind, its second the standard. False for a key of fewer parts,
// a device of another kind, a kind and standard without catalogues, or no matching row; the
// device then keeps the last row it accepted.
bool FindCatalogueDevice(const CString& key, IDevice& device, const CSpecConfigHolder& config,
                         const CCatalogue& catalogue);

}  // namespace wl

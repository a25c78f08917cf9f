#pragma once
// Writes the device types of a catalog into a new catalog document.

#include <list>

#include "catalog/tree/DeviceType.h"
#include "platform/xml/CMarkup.h"

namespace kest::devices::file {

CMarkup WriteCatalog(const std::list<CDeviceType>& types);

}  // namespace kest::devices::file

#pragma once
// Reads a catalog document into the device types already made for the
// registered kinds. Inside each element the reader takes the next sibling of
// the wanted name after the last one read and passes over others.

#include <list>

#include "catalog/tree/DeviceType.h"
#include "platform/xml/CMarkup.h"

namespace kest::devices::file {

// False when the root element is not a catalog's.
bool ReadCatalog(CMarkup& doc, std::list<CDeviceType>& types);

}  // namespace kest::devices::file

#pragma once
// What an object whose class was never registered can still tell of it: the name of its
// C++ type, so that a save writes it under a name its class, once registered, reads back.

#include <string>

class AcRxObject;

namespace platform::db {

// The type's own name, without the namespaces around it ("CDeviceDwgNode").
std::wstring TypeNameOf(const AcRxObject& object);
// The name in capitals, as a DXF type name is written ("CDEVICEDWGNODE").
std::wstring DxfTypeNameOf(const AcRxObject& object);

}  // namespace platform::db

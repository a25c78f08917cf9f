// The library joins the resource chain as it is loaded, so that its editors' dialog finds its
// template among the library's resources.

#include "platform/base/modules/LibraryModule.h"

namespace {

// An address that lies in this library, whoever else is loaded.
void InThisLibrary() {}

const platform::LibraryModule g_module("KestOpt", reinterpret_cast<const void*>(&InThisLibrary));

}  // namespace

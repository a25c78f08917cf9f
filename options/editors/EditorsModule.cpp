// The library joins the resource chain as it is loaded, so that its editors' dialog finds its
// template among the library's resources.

#include "platform/base/modules/LibraryModule.h"

namespace {

const platform::LibraryModule g_module("KestOpt");

}  // namespace

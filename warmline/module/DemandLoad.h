#pragma once
// The plug-in's record for the program's demand loading: it loads the plug-in on a proxy of
// its objects, on four of its commands and on request.

namespace wl {

// A failed write is printed and logged; the plug-in works without it.
void RegisterDemandLoad();

}  // namespace wl

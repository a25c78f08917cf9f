#pragma once
// The sibling modules the plug-in loads at start-up, in the order they build on each other,
// and takes down again at unload.

namespace wl {

// Each module is reloaded when it is loaded already; false at the first that fails.
bool LoadModules();
void UnloadModules();

}  // namespace wl

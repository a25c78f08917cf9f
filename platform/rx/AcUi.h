#pragma once
// The CAD program's user-interface library (themes, palettes, its dialog classes). A module
// that uses them initialises the library from its process attach; the first call does the
// work, later calls from other modules find it ready.

void InitAcUiDLL();

namespace platform::rx {

// Whether some module has initialised the library in this process.
bool AcUiInitialised();

}  // namespace platform::rx

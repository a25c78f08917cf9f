#pragma once
// The developers' check of the application object's project side.

namespace wl {

// Prints the name of the working drawing's project as the project tree shows it, with the
// document activation switched off meanwhile.
void TestApplication();

}  // namespace wl

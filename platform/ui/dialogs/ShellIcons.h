#pragma once
// The system image list's icon of a file: one per extension, "exe" and "dwg" alike, added to
// both system lists (small and large, at the same index) the first time one is asked for.

#include <string>

namespace platform::ui {

// The icon of files with that extension (the name's last dot on, any case); files without
// an extension get the plain file icon.
int ExtensionIcon(const std::wstring& fileName);

}  // namespace platform::ui

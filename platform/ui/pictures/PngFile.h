#pragma once
// Pictures as PNG files (libpng), written whole or not at all.

#include <string>

#include "platform/ui/pictures/Picture.h"

namespace platform::ui {

// The PNG bytes of the picture: 8-bit RGB, no interlace.
std::string EncodePng(const Picture& picture);

// Replaces the file with the picture's PNG; on failure the old file stays as it was, no
// half file is left, and `error` says why.
bool WritePng(const std::string& path, const Picture& picture, std::wstring& error);

}  // namespace platform::ui

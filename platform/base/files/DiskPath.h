#pragma once
// Paths as the product writes them (backslash or slash, Windows drive letters)
// turned into the POSIX paths the disk knows.

#include <string>
#include <string_view>

namespace platform {

// The UTF-8 POSIX path for `path`: every backslash becomes a slash and a drive
// path "D:\x" starts in the folder that stands for drive D.
std::string DiskPath(std::wstring_view path);

// The folder that stands for drive `letter`: $KEST_DRIVE_<L> when set, else
// $XDG_DATA_HOME/kest/drives/<L> (~/.local/share/kest/drives/<L>).
std::string DriveFolder(wchar_t letter);

// True for "/x", "\x" and drive paths "D:", "D:\x".
bool IsAbsolutePath(std::wstring_view path);

}  // namespace platform

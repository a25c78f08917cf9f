#pragma once
// The read-only attribute as the layer enforces it: a file whose write bits
// are all off may not be written, emptied, replaced or deleted by anyone. The
// kernel lets a privileged user through; Windows lets nobody.

#include <sys/stat.h>

#include <string>

namespace platform {

inline constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// A folder's write bits say who may add entries, not whether it is read-only.
inline bool IsReadOnlyFile(const struct stat& status) {
    return !S_ISDIR(status.st_mode) && (status.st_mode & kWriteBits) == 0;
}

// Whether `diskPath` names an existing read-only file (links are followed).
bool IsReadOnlyFile(const std::string& diskPath);

}  // namespace platform

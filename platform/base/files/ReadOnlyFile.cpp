/*
 * Applies the header's mode-bit test to a path; a failed stat gives false.
 */
#include "platform/base/files/ReadOnlyFile.h"

namespace platform {

bool IsReadOnlyFile(const std::string& diskPath) {
    struct stat status {};
    return ::stat(diskPath.c_str(), &status) == 0 && IsReadOnlyFile(status);
}

}  // namespace platform

/*
 * Builds the list of support folders from the environment, or from a built-in folder when the
 * variable is unset.
 */
#include "platform/db/database/SupportFolders.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/strings/Utf8.h"

namespace platform::db {

std::vector<std::wstring> DefaultSupportFolders() {
    const char* path = std::getenv("KEST_SUPPORT_PATH");
    if (path == nullptr) return {Utf8ToWide(KEST_CAD_SUPPORT_DIR)};
    std::vector<std::wstring> folders;
    const std::wstring all = Utf8ToWide(path);
    for (size_t start = 0; start <= all.size();) {
        const size_t end = std::min(all.find(L':', start), all.size());
        // Empty parts are skipped: "a::b" gives a and b, and a variable set to nothing gives no
        // folders.
        if (end > start) folders.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

}  // namespace platform::db

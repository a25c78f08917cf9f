#include "bom/catalogue/FileTimeStamp.h"

#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "platform/base/files/DiskPath.h"

namespace spec {

std::optional<CString> GetFileTimeStamp(const CString& path) {
    // The product's paths may use backslashes; the disk knows slashes.
    const std::string narrow = platform::DiskPath(path.str());
    if (!std::ifstream(narrow, std::ios::binary).is_open()) return std::nullopt;
    struct stat status {};
    if (::stat(narrow.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::tm local{};
    if (::localtime_r(&status.st_mtime, &local) == nullptr) return std::nullopt;
    CString stamp;
    stamp.Format(L"%02d/%02d/%d  %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                 local.tm_hour, local.tm_min);
    return stamp;
}

bool CheckSumm(const CString& stored, const CString& path) {
    const auto stamp = GetFileTimeStamp(path);
    return stamp && *stamp == stored;
}

}  // namespace spec

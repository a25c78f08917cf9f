#include "platform/base/files/DiskPath.h"

#include <cstdlib>

#include "platform/base/strings/Utf8.h"

namespace platform {

namespace {

bool IsDriveLetter(wchar_t ch) { return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z'); }

bool HasDrive(std::wstring_view path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == L':';
}

std::string Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

}  // namespace

std::string DriveFolder(wchar_t letter) {
    const char upper = static_cast<char>(letter >= L'a' ? letter - L'a' + L'A' : letter);
    const std::string own = Environment(std::string("KEST_DRIVE_") + upper);
    if (!own.empty()) return own;
    std::string data = Environment("XDG_DATA_HOME");
    // The base directory specification ignores relative values.
    if (data.empty() || data.front() != '/') data = Environment("HOME") + "/.local/share";
    return data + "/kest/drives/" + upper;
}

bool IsAbsolutePath(std::wstring_view path) {
    return HasDrive(path) || (!path.empty() && (path.front() == L'/' || path.front() == L'\\'));
}

std::string DiskPath(std::wstring_view path) {
    std::string result;
    if (HasDrive(path)) {
        result = DriveFolder(path[0]);
        path.remove_prefix(2);
        if (!path.empty() && path.front() != L'\\' && path.front() != L'/') result += '/';
    }
    std::string rest = WideToUtf8(path);
    for (char& ch : rest) {
        if (ch == '\\') ch = '/';
    }
    return result + rest;
}

}  // namespace platform

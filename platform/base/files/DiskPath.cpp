#include "platform/base/files/DiskPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/strings/CString.h"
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

std::wstring Lowered(std::wstring text) {
    for (wchar_t& ch : text) ch = KestToLower(ch);
    return text;
}

// The entry of `folder` whose name differs from `name` only in letter case; `name` when
// there is none.
std::filesystem::path CaseMatch(const std::filesystem::path& folder, const std::string& name) {
    const std::wstring wanted = Lowered(Utf8ToWide(name));
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        const std::string found = entry.path().filename().string();
        if (Lowered(Utf8ToWide(found)) == wanted) return found;
    }
    return name;
}

// Windows finds a file whatever the letter case of its path; the disk does not. Each
// component missing as written takes the existing one that differs only in case.
std::string ResolveLetterCase(const std::string& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::exists(path, error)) return path;
    std::filesystem::path resolved;
    bool parentExists = true;
    for (const auto& part : std::filesystem::path(path)) {
        const std::string name = part.string();
        std::filesystem::path next = resolved / part;
        if (parentExists && !part.has_root_path() && name != "." && name != ".." &&
            !std::filesystem::exists(next, error)) {
            next = resolved / CaseMatch(resolved, name);
            parentExists = std::filesystem::exists(next, error);
        }
        resolved = std::move(next);
    }
    return resolved.string();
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
    return ResolveLetterCase(result + rest);
}

}  // namespace platform

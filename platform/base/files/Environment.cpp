#include "platform/base/files/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cwchar>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"

extern char** environ;

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char ch) {
            return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<std::string> ProcessVariable(const std::string& name) {
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos && SameName(text.substr(0, equals), name))
            return std::string(text.substr(equals + 1));
    }
    return std::nullopt;
}

std::wstring UserName() {
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name != nullptr)
        return platform::Utf8ToWide(user->pw_name);
    return L"user";
}

std::optional<std::wstring> WindowsValue(const std::wstring& name) {
    const std::wstring profile = L"C:\\Users\\" + UserName();
    const struct {
        const wchar_t* name;
        std::wstring value;
    } folders[] = {
        {L"WINDIR", L"C:\\Windows"},
        {L"SystemRoot", L"C:\\Windows"},
        {L"ProgramFiles", L"C:\\Program Files"},
        {L"ProgramData", L"C:\\ProgramData"},
        {L"ALLUSERSPROFILE", L"C:\\ProgramData"},
        {L"USERPROFILE", profile},
        {L"APPDATA", profile + L"\\AppData\\Roaming"},
        {L"LOCALAPPDATA", profile + L"\\AppData\\Local"},
    };
    for (const auto& folder : folders)
        if (CString(folder.name).CompareNoCase(name.c_str()) == 0) return folder.value;
    return std::nullopt;
}

}  // namespace

namespace platform {

std::optional<std::wstring> EnvironmentValue(const std::wstring& name) {
    if (name.empty()) return std::nullopt;
    if (auto value = ProcessVariable(WideToUtf8(name))) return Utf8ToWide(*value);
    return WindowsValue(name);
}

}  // namespace platform

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
    const std::wstring_view text = source != nullptr ? source : L"";
    std::wstring result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find(L'%', position);
        const std::size_t close =
            open == std::wstring_view::npos ? open : text.find(L'%', open + 1);
        if (close == std::wstring_view::npos) {
            result.append(text.substr(position));
            break;
        }
        result.append(text.substr(position, open - position));
        const std::wstring name(text.substr(open + 1, close - open - 1));
        if (const auto value = platform::EnvironmentValue(name)) {
            result += *value;
            position = close + 1;
        } else {
            // The closing sign may open the next name ("%unset%PATH%").
            result.append(text.substr(open, close - open));
            position = close;
        }
    }
    const auto needed = static_cast<DWORD>(result.size() + 1);
    if (destination != nullptr && size > 0) {
        if (needed <= size) {
            std::wmemcpy(destination, result.c_str(), needed);
        } else {
            destination[0] = 0;
        }
    }
    return needed;
}

namespace platform {

std::string UserConfigFolder(const char* overrideVariable, const char* name) {
    if (const char* folder = std::getenv(overrideVariable); folder != nullptr && *folder != 0)
        return folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != 0)
        return std::string(config) + "/kest/" + name;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/kest/" + name;
}

}  // namespace platform

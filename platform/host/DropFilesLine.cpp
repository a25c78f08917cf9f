/*
 * Turns a typed DROP line into one file drop. The whole line is parsed before a window is looked
 * up, so a malformed path anywhere in it means that nothing is dropped.
 */
#include "platform/host/DropFilesLine.h"

#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ui/windows/DropFiles.h"

namespace platform::host {

namespace {

constexpr std::wstring_view kWord = L"DROP ";

bool IsDrop(const std::wstring& entry) {
    // Asks for at least one character after the word and its space; the word matches in any case.
    return entry.size() > kWord.size() &&
           CString(entry.substr(0, kWord.size()).c_str()).CompareNoCase(kWord.data()) == 0;
}

// The quoted paths after the word (a quote inside one doubled); none when a quote is open.
std::optional<std::vector<std::wstring>> PathsOf(const std::wstring& entry) {
    std::vector<std::wstring> paths;
    std::size_t at = kWord.size();
    while (true) {
        at = entry.find_first_not_of(L' ', at);
        if (at == std::wstring::npos) return paths;
        if (entry[at] != L'"') return std::nullopt;
        std::wstring path;
        for (++at;; ++at) {
            // An open quote rejects the whole line, with the paths already read.
            if (at >= entry.size()) return std::nullopt;
            if (entry[at] != L'"') {
                // Paths need a space between them: "a""b" is the one path a"b, while "a" "b" gives
                // two.
                path += entry[at];
            } else if (at + 1 < entry.size() && entry[at + 1] == L'"') {
                path += L'"';
                ++at;
            } else {
                break;
            }
        }
        paths.push_back(std::move(path));
        ++at;
    }
}

}  // namespace

platform::ed::PromptLine DropFilesLine() { return {&IsDrop, &DropFilesOnTarget}; }

std::wstring DropFilesOnTarget(const std::wstring& entry) {
    const std::optional<std::vector<std::wstring>> paths = PathsOf(entry);
    // A line with only spaces after the word parses to an empty list and fails here too.
    if (!paths || paths->empty()) return L"\"" + entry + L"\" names no quoted path to drop";
    HWND target = platform::ui::LastFileDropTarget();
    if (target == nullptr) return L"no window takes the files of \"" + entry + L"\"";
    RECT client{0, 0, 0, 0};
    GetClientRect(target, &client);
    platform::ui::DropFiles(target, *paths, POINT{client.right / 2, client.bottom / 2});
    return {};
}

}  // namespace platform::host

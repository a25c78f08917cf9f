#include "platform/host/ScriptFile.h"

#include <fstream>
#include <iterator>

#include "platform/base/strings/Utf8.h"

namespace platform::host {

std::optional<std::vector<ScriptFileLine>> ReadScript(const std::filesystem::path& file) {
    // A folder opens as a stream on this system but cannot be read.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::vector<ScriptFileLine> lines;
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::wstring wide = Utf8ToWide(line);
        // The lenient decoder replaces bad bytes; a line that does not come back is no text.
        if (WideToUtf8(wide) != line) return std::nullopt;
        // A line starting with ';' is a comment in script files.
        if (!wide.starts_with(L';')) lines.push_back({number, std::move(wide)});
        start = end + 1;
    }
    return lines;
}

}  // namespace platform::host

// Only text DXF files keep a preview the layer reads: the hex lines (group 310) of the
// THUMBNAILIMAGE section, whose byte count (group 90) must match what they hold.

#include "platform/ui/acad/DwgPreview.h"

#include <fstream>
#include <map>
#include <optional>

#include "platform/base/files/DiskPath.h"
#include "platform/ui/windows/Window.h"

namespace platform::ui {

namespace {

std::map<HWND, ShownPreview>& Shown() {
    static std::map<HWND, ShownPreview> shown;
    return shown;
}

std::string Trimmed(std::string line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

bool AppendHex(const std::string& text, std::vector<unsigned char>& bytes) {
    if (text.size() % 2 != 0) return false;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const int high = HexDigit(text[at]);
        const int low = HexDigit(text[at + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

std::optional<std::vector<unsigned char>> ReadPreview(const std::wstring& path) {
    std::ifstream in(DiskPath(path), std::ios::binary);
    std::string code;
    std::string value;
    bool inSection = false;
    bool sectionStarts = false;
    long long expected = -1;
    std::vector<unsigned char> image;
    while (std::getline(in, code) && std::getline(in, value)) {
        code = Trimmed(code);
        value = Trimmed(value);
        if (sectionStarts) {
            sectionStarts = false;
            inSection = code == "2" && value == "THUMBNAILIMAGE";
            continue;
        }
        if (code == "0") {
            if (inSection) break;
            sectionStarts = value == "SECTION";
            continue;
        }
        if (!inSection) continue;
        if (code == "90") {
            expected = std::atoll(value.c_str());
        } else if (code == "310" && !AppendHex(value, image)) {
            return std::nullopt;
        }
    }
    if (!inSection || image.empty() || expected != static_cast<long long>(image.size()))
        return std::nullopt;
    return image;
}

}  // namespace

const ShownPreview* PreviewShownIn(HWND window) {
    const auto found = Shown().find(window);
    return found != Shown().end() ? &found->second : nullptr;
}

}  // namespace platform::ui

bool acdbDisplayPreviewFromDwg(const wchar_t* path, HWND window, const unsigned int*) {
    if (path == nullptr || window == nullptr || !::IsWindow(window)) return false;
    auto image = platform::ui::ReadPreview(path);
    if (!image) return false;
    platform::ui::Shown()[window] = {path, std::move(*image)};
    ::InvalidateRect(window, nullptr, TRUE);
    return true;
}

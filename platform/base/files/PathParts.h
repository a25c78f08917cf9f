#pragma once
// The parts of a path as the Windows calls compose them: '\' and '/' both separate.
// Views into the path given, so they live as long as it does.

#include <string_view>

namespace platform {

inline bool IsPathSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

// Where the last separator stands, or npos.
inline std::size_t LastSeparator(std::wstring_view path) { return path.find_last_of(L"\\/"); }

struct PathSplit {
    std::wstring_view folder;  // up to and with the last separator; empty when there is none
    std::wstring_view name;    // after the last separator; the whole path when there is none

    // The folder without its closing separator.
    std::wstring_view FolderWithoutSeparator() const {
        return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
    }
};

inline PathSplit SplitPath(std::wstring_view path) {
    const std::size_t cut = LastSeparator(path);
    if (cut == std::wstring_view::npos) return {{}, path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

// The path without separators at its end; a lone separator stays.
inline std::wstring_view WithoutClosingSeparators(std::wstring_view path) {
    while (path.size() > 1 && IsPathSeparator(path.back())) path.remove_suffix(1);
    return path;
}

struct NameSplit {
    std::wstring_view title;      // before the last point; the whole name when there is none
    std::wstring_view extension;  // after the last point, without it
};

// A file name (no folder) at its last point.
inline NameSplit SplitExtension(std::wstring_view name) {
    const std::size_t point = name.rfind(L'.');
    if (point == std::wstring_view::npos) return {name, {}};
    return {name.substr(0, point), name.substr(point + 1)};
}

}  // namespace platform

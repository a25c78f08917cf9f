#pragma once
// The parts of a path as the Windows calls compose them: '\' and '/' both separate.
// Views into the path given, so they live as long as it does.

#include <string_view>

namespace platform {

inline bool IsPathSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

// Where the last separator stands, or npos.
inline std::size_t LastSeparator(std::wstring_view path) { return path.find_last_of(L"\\/"); }

template <class Char>
struct BasicPathSplit {
    std::basic_string_view<Char> folder;  // up to and with the last separator; empty when none
    std::basic_string_view<Char> name;    // after the last separator; the whole path when none

    // The folder without its closing separator.
    std::basic_string_view<Char> FolderWithoutSeparator() const {
        return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
    }
};

using PathSplit = BasicPathSplit<wchar_t>;

template <class Char>
BasicPathSplit<Char> SplitPathAt(std::basic_string_view<Char> path, std::size_t cut) {
    if (cut == std::basic_string_view<Char>::npos) return {{}, path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

inline PathSplit SplitPath(std::wstring_view path) {
    return SplitPathAt(path, LastSeparator(path));
}

// A path on disk is POSIX: the file layer has turned every '\' into '/' before it gets here.
inline BasicPathSplit<char> SplitDiskPath(std::string_view path) {
    return SplitPathAt(path, path.rfind('/'));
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

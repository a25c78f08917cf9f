#pragma once
// The one rule by which a library or module named as the product names it ("ru-RU.dll",
// "Plinth.dll", "Warmline.arx", a path) is found on disk, for LoadLibraryW and for module
// loading alike. An absolute path is taken as given. A bare name, or a relative path such as
// "Lumbra\Plinth.dll", is looked for in each folder of $KEST_MODULE_PATH (separated by ":"),
// then beside the program, then in the "lib" folder beside the program's folder; in each
// folder the file of that very name is taken, else the shared library
// "lib<name without extension>.so" that the build makes, in the same sub-folder.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The files the name may stand for, best first; only files that exist.
std::vector<std::filesystem::path> LibraryCandidates(std::wstring_view name);

// The first candidate with its links resolved, or none.
std::optional<std::filesystem::path> FindLibraryFile(std::wstring_view name);

}  // namespace platform

#include "platform/base/modules/LibrarySearch.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/base/files/DiskPath.h"

namespace platform {

namespace {

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* listed = std::getenv("KEST_MODULE_PATH")) {
        const std::string list = listed;
        size_t start = 0;
        while (start <= list.size()) {
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start) folders.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        folders.push_back(program.parent_path());
        folders.push_back(program.parent_path().parent_path() / "lib");
    }
    return folders;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::filesystem::path> LibraryCandidates(std::wstring_view name) {
    std::vector<std::filesystem::path> found;
    if (name.empty()) return found;
    const std::filesystem::path asGiven(DiskPath(name));
    if (IsAbsolutePath(name)) {
        if (IsFile(asGiven)) found.push_back(asGiven);
        return found;
    }
    const std::filesystem::path library =
        asGiven.parent_path() / ("lib" + asGiven.stem().string() + ".so");
    for (const std::filesystem::path& folder : SearchFolders())
        for (const std::filesystem::path& candidate : {folder / asGiven, folder / library})
            if (IsFile(candidate)) found.push_back(candidate);
    return found;
}

std::optional<std::filesystem::path> FindLibraryFile(std::wstring_view name) {
    const std::vector<std::filesystem::path> found = LibraryCandidates(name);
    if (found.empty()) return std::nullopt;
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(found.front(), error);
    return error ? found.front() : canonical;
}

}  // namespace platform

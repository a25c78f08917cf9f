#include "platform/rx/ModuleSearch.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/base/Utf8.h"

namespace platform::rx {

namespace {

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* listed = std::getenv("KEST_MODULE_PATH")) {
        std::string list = listed;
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

std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(path, error);
    return error ? path : canonical;
}

}  // namespace

std::optional<std::filesystem::path> FindModuleFile(const std::wstring& moduleName) {
    std::wstring name = moduleName;
    for (wchar_t& c : name)
        if (c == L'\\') c = L'/';
    if (name.empty()) return std::nullopt;
    const std::filesystem::path asGiven(WideToUtf8(name));
    if (name.find(L'/') != std::wstring::npos)
        return IsFile(asGiven) ? std::optional(Canonical(asGiven)) : std::nullopt;
    const std::filesystem::path library = "lib" + asGiven.stem().string() + ".so";
    for (const std::filesystem::path& folder : SearchFolders()) {
        for (const std::filesystem::path& candidate : {folder / asGiven, folder / library})
            if (IsFile(candidate)) return Canonical(candidate);
    }
    return std::nullopt;
}

}  // namespace platform::rx

#pragma once
// The templates the build wrote into its data folder ("Шаблоны\ХТ.dwg", "Шаблоны\WL.lin"
// and the rest), copied into a test's data folder; that templates folder is searched for
// support files before the host's own, as the records name "WL.lin" bare.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/SupportFolders.h"

namespace warmlinetest {

inline std::filesystem::path TemplatesOf(const std::filesystem::path& data) {
    return data / "Шаблоны";
}

inline void CopyPlanTemplates(const std::filesystem::path& data) {
    std::filesystem::copy(std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны", TemplatesOf(data),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

// The support folders with the test's templates folder first.
inline std::vector<std::wstring> SupportFoldersWithTemplates(const std::filesystem::path& data) {
    std::vector<std::wstring> folders = {platform::Utf8ToWide(TemplatesOf(data).string())};
    for (const std::wstring& folder : platform::db::DefaultSupportFolders())
        folders.push_back(folder);
    return folders;
}

// The same as $KEST_SUPPORT_PATH writes them.
inline std::string SupportPathWithTemplates(const std::filesystem::path& data) {
    std::string path;
    for (const std::wstring& folder : SupportFoldersWithTemplates(data))
        path += (path.empty() ? "" : ":") + platform::WideToUtf8(folder);
    return path;
}

}  // namespace warmlinetest

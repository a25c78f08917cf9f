#include "loader/WorkingModulePath.h"

#include "platform/base/files/PathParts.h"

namespace loader {

std::wstring WorkingModulePath(const std::wstring& loaderPath) {
    if (loaderPath.empty()) return {};
    const platform::PathSplit parts = platform::SplitPath(loaderPath);
    std::wstring working(parts.folder);
    working += platform::SplitExtension(parts.name).title;
    return working + L"Working.dll";
}

}  // namespace loader

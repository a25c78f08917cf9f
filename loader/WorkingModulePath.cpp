#include "loader/WorkingModulePath.h"

namespace loader {

std::wstring WorkingModulePath(const std::wstring& loaderPath) {
    if (loaderPath.empty()) return {};
    const std::size_t nameStart = loaderPath.find_last_of(L"\\/") + 1;
    const std::size_t dot = loaderPath.rfind(L'.');
    const std::size_t nameEnd =
        dot != std::wstring::npos && dot >= nameStart ? dot : loaderPath.size();
    return loaderPath.substr(0, nameEnd) + L"Working.dll";
}

}  // namespace loader

#include "platform/acad/PartialMenus.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "platform/acad/MenuModel.h"
#include "platform/base/system/HResult.h"

namespace {

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towupper(x) == std::towupper(y); });
}

}  // namespace

bool acedLoadPartialMenu(const wchar_t* menuFile) {
    if (menuFile == nullptr) return false;
    std::shared_ptr<platform::acad::MenuGroup> loaded;
    return SUCCEEDED(platform::acad::SessionMenus().Load(menuFile, loaded));
}

bool acedUnloadPartialMenu(const wchar_t* menuFile) {
    if (menuFile == nullptr) return false;
    auto& groups = platform::acad::SessionMenus().groups();
    const auto found = std::find_if(groups.begin(), groups.end(), [menuFile](const auto& group) {
        return !group->isBase && SamePath(group->fileName, menuFile);
    });
    return found != groups.end() && SUCCEEDED(platform::acad::SessionMenus().Unload(*found));
}

#include "platform/acad/MenuModel.h"

#include <algorithm>
#include <cwctype>

#include "platform/acad/PartialMenuFile.h"
#include "platform/base/system/HResult.h"

namespace platform::acad {
namespace {

bool SameNameNoCase(const std::wstring& a, const std::wstring& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towupper(x) == std::towupper(y); });
}

std::shared_ptr<MenuGroup> BaseGroup() {
    auto group = std::make_shared<MenuGroup>();
    group->name = L"ACAD";
    group->fileName = L"acad.cuix";
    group->isBase = true;
    for (const wchar_t* name : {L"&File", L"&Edit", L"&View", L"&Insert", L"F&ormat", L"&Tools",
                                L"&Draw", L"Dime&nsion", L"&Modify", L"&Window", L"&Help"}) {
        group->menus.push_back(std::make_shared<PopupMenu>(PopupMenu{name, {}}));
    }
    group->toolbars.push_back(std::make_shared<Toolbar>(Toolbar{L"Standard", 0, 0, 0, true, 0}));
    return group;
}

}  // namespace

MenuModel::MenuModel() {
    m_groups.push_back(BaseGroup());
    m_bar = m_groups.front()->menus;
}

HRESULT MenuModel::Load(const std::wstring& path, std::shared_ptr<MenuGroup>& loaded) {
    auto group = std::make_shared<MenuGroup>();
    const HRESULT read = ReadPartialMenu(path, *group);
    if (FAILED(read)) return read;
    for (const auto& existing : m_groups) {
        if (SameNameNoCase(existing->name, group->name)) return E_FAIL;
    }
    m_groups.push_back(group);
    loaded = group;
    return S_OK;
}

HRESULT MenuModel::Unload(const std::shared_ptr<MenuGroup>& group) {
    if (group->isBase) return E_FAIL;
    const auto found = std::find(m_groups.begin(), m_groups.end(), group);
    if (found == m_groups.end()) return E_FAIL;
    for (const auto& menu : group->menus) std::erase(m_bar, menu);
    m_groups.erase(found);
    return S_OK;
}

bool MenuModel::IsLoaded(const MenuGroup& group) const {
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [&](const auto& loaded) { return loaded.get() == &group; });
}

int MenuModel::BarIndexOf(const PopupMenu& menu) const {
    for (size_t i = 0; i < m_bar.size(); ++i) {
        if (m_bar[i].get() == &menu) return static_cast<int>(i);
    }
    return -1;
}

MenuModel& SessionMenus() {
    static MenuModel model;
    return model;
}

void ResetSessionMenus() { SessionMenus() = MenuModel(); }

std::vector<std::wstring> MenuBarNames() {
    std::vector<std::wstring> names;
    for (const auto& menu : SessionMenus().bar()) names.push_back(menu->name);
    return names;
}

}  // namespace platform::acad

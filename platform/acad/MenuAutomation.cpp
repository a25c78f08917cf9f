#include "platform/acad/MenuAutomation.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/acad/AutomationObject.h"
#include "platform/acad/MenuModel.h"

namespace platform::acad {
namespace {

HRESULT ReadInteger(const VARIANT& value, long& number) {
    switch (value.vt) {
        case VT_I4:
            number = value.lVal;
            return S_OK;
        case VT_I2:
            number = value.iVal;
            return S_OK;
        case VT_INT:
            number = value.intVal;
            return S_OK;
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

HRESULT ReadIndex(const VARIANT& index, size_t count, size_t& at) {
    long value = 0;
    const HRESULT read = ReadInteger(index, value);
    if (FAILED(read)) return read;
    if (value < 0 || static_cast<size_t>(value) >= count) return DISP_E_BADINDEX;
    at = static_cast<size_t>(value);
    return S_OK;
}

HRESULT HandName(const std::wstring& name, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = SysAllocString(name.c_str());
    return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT HandCount(size_t count, long* out) {
    if (out == nullptr) return E_POINTER;
    *out = static_cast<long>(count);
    return S_OK;
}

// Objects of a loaded group refuse to work once the group is unloaded.
class GroupPart {
protected:
    explicit GroupPart(std::shared_ptr<MenuGroup> group) : m_group(std::move(group)) {}
    bool GroupGone() const { return m_group && !SessionMenus().IsLoaded(*m_group); }
    std::shared_ptr<MenuGroup> m_group;
};

class PopupMenuObject final : public AutomationObject<IAcadPopupMenu>, GroupPart {
public:
    PopupMenuObject(std::shared_ptr<PopupMenu> menu, std::shared_ptr<MenuGroup> group)
        : GroupPart(std::move(group)), m_menu(std::move(menu)) {}

    HRESULT get_Name(BSTR* name) override { return HandName(m_menu->name, name); }

    HRESULT InsertInMenuBar(VARIANT index) override {
        if (GroupGone()) return E_FAIL;
        auto& bar = SessionMenus().bar();
        if (SessionMenus().BarIndexOf(*m_menu) >= 0) return S_FALSE;
        long at = 0;
        const HRESULT read = ReadInteger(index, at);
        if (FAILED(read)) return read;
        if (at < 0) return E_INVALIDARG;
        // An index past the last menu appends, as the bar does.
        at = std::min(at, static_cast<long>(bar.size()));
        bar.insert(bar.begin() + static_cast<std::ptrdiff_t>(at), m_menu);
        return S_OK;
    }

    HRESULT RemoveFromMenuBar() override {
        if (GroupGone()) return E_FAIL;
        const int at = SessionMenus().BarIndexOf(*m_menu);
        if (at < 0) return S_FALSE;
        auto& bar = SessionMenus().bar();
        bar.erase(bar.begin() + at);
        return S_OK;
    }

private:
    std::shared_ptr<PopupMenu> m_menu;
};

template <class Interface>
class MenuListObject final : public AutomationObject<Interface>, GroupPart {
public:
    // The bar when no group is given, else the group's own menus.
    explicit MenuListObject(std::shared_ptr<MenuGroup> group) : GroupPart(std::move(group)) {}

    HRESULT get_Count(long* count) override {
        if (GroupGone()) return E_FAIL;
        return HandCount(Menus().size(), count);
    }
    HRESULT Item(VARIANT index, IAcadPopupMenu** menu) override {
        if (GroupGone()) return E_FAIL;
        size_t at = 0;
        const HRESULT read = ReadIndex(index, Menus().size(), at);
        if (FAILED(read)) return read;
        return Hand<IAcadPopupMenu>(new PopupMenuObject(Menus()[at], m_group), menu);
    }

private:
    const std::vector<std::shared_ptr<PopupMenu>>& Menus() const {
        return m_group ? m_group->menus : SessionMenus().bar();
    }
};

class ToolbarObject final : public AutomationObject<IAcadToolbar>, GroupPart {
public:
    ToolbarObject(std::shared_ptr<Toolbar> toolbar, std::shared_ptr<MenuGroup> group)
        : GroupPart(std::move(group)), m_toolbar(std::move(toolbar)) {}

    HRESULT get_Name(BSTR* name) override { return HandName(m_toolbar->name, name); }
    HRESULT get_Visible(VARIANT_BOOL* visible) override {
        if (GroupGone()) return E_FAIL;
        if (visible == nullptr) return E_POINTER;
        *visible = m_toolbar->visible ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT put_Visible(VARIANT_BOOL visible) override {
        if (GroupGone()) return E_FAIL;
        m_toolbar->visible = visible != VARIANT_FALSE;
        return S_OK;
    }
    HRESULT get_DockStatus(AcToolbarDockStatus* status) override {
        if (GroupGone()) return E_FAIL;
        if (status == nullptr) return E_POINTER;
        *status = static_cast<AcToolbarDockStatus>(m_toolbar->dockStatus);
        return S_OK;
    }
    HRESULT get_Left(long* left) override { return Read(m_toolbar->left, left); }
    HRESULT get_Top(long* top) override { return Read(m_toolbar->top, top); }
    HRESULT Float(long top, long left, long numberFloatRows) override {
        if (GroupGone()) return E_FAIL;
        if (numberFloatRows == 0) return E_INVALIDARG;
        m_toolbar->dockStatus = acToolbarFloating;
        m_toolbar->top = top;
        m_toolbar->left = left;
        m_toolbar->floatRows = numberFloatRows;
        m_toolbar->visible = true;
        return S_OK;
    }

private:
    HRESULT Read(long value, long* out) const {
        if (GroupGone()) return E_FAIL;
        if (out == nullptr) return E_POINTER;
        *out = value;
        return S_OK;
    }

    std::shared_ptr<Toolbar> m_toolbar;
};

class ToolbarsObject final : public AutomationObject<IAcadToolbars>, GroupPart {
public:
    explicit ToolbarsObject(std::shared_ptr<MenuGroup> group) : GroupPart(std::move(group)) {}

    HRESULT get_Count(long* count) override {
        if (GroupGone()) return E_FAIL;
        return HandCount(m_group->toolbars.size(), count);
    }
    HRESULT Item(VARIANT index, IAcadToolbar** toolbar) override {
        if (GroupGone()) return E_FAIL;
        size_t at = 0;
        const HRESULT read = ReadIndex(index, m_group->toolbars.size(), at);
        if (FAILED(read)) return read;
        return Hand<IAcadToolbar>(new ToolbarObject(m_group->toolbars[at], m_group), toolbar);
    }
};

class MenuGroupObject final : public AutomationObject<IAcadMenuGroup>, GroupPart {
public:
    explicit MenuGroupObject(std::shared_ptr<MenuGroup> group) : GroupPart(std::move(group)) {}

    HRESULT get_Name(BSTR* name) override { return HandName(m_group->name, name); }
    HRESULT get_Menus(IAcadPopupMenus** menus) override {
        if (GroupGone()) return E_FAIL;
        return Hand<IAcadPopupMenus>(new MenuListObject<IAcadPopupMenus>(m_group), menus);
    }
    HRESULT get_Toolbars(IAcadToolbars** toolbars) override {
        if (GroupGone()) return E_FAIL;
        return Hand<IAcadToolbars>(new ToolbarsObject(m_group), toolbars);
    }
    HRESULT Unload() override {
        if (GroupGone()) return E_FAIL;
        return SessionMenus().Unload(m_group);
    }
};

class MenuGroupsObject final : public AutomationObject<IAcadMenuGroups> {
public:
    HRESULT get_Count(long* count) override {
        return HandCount(SessionMenus().groups().size(), count);
    }
    HRESULT Item(VARIANT index, IAcadMenuGroup** group) override {
        size_t at = 0;
        const HRESULT read = ReadIndex(index, SessionMenus().groups().size(), at);
        if (FAILED(read)) return read;
        return Hand<IAcadMenuGroup>(new MenuGroupObject(SessionMenus().groups()[at]), group);
    }
    HRESULT Load(BSTR menuFileName, VARIANT baseMenu, IAcadMenuGroup** group) override {
        // Only partial menus are loaded here; the base menu stays.
        if (baseMenu.vt == VT_BOOL && baseMenu.boolVal != VARIANT_FALSE) return E_INVALIDARG;
        if (group == nullptr) return E_POINTER;
        std::shared_ptr<MenuGroup> loaded;
        const HRESULT result =
            SessionMenus().Load(menuFileName == nullptr ? L"" : menuFileName, loaded);
        if (FAILED(result)) return result;
        return Hand<IAcadMenuGroup>(new MenuGroupObject(loaded), group);
    }
};

class ApplicationObject final : public AutomationObject<IAcadApplication> {
public:
    HRESULT get_MenuGroups(IAcadMenuGroups** groups) override {
        return Hand<IAcadMenuGroups>(new MenuGroupsObject, groups);
    }
    HRESULT get_MenuBar(IAcadMenuBar** bar) override {
        return Hand<IAcadMenuBar>(new MenuListObject<IAcadMenuBar>(nullptr), bar);
    }
};

}  // namespace

std::atomic<long>& LiveObjects() {
    static std::atomic<long> count{0};
    return count;
}

long LiveMenuObjectCount() { return LiveObjects(); }

IAcadApplication* NewApplicationObject() { return new ApplicationObject; }

}  // namespace platform::acad

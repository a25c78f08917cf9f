#pragma once
// The CAD program's automation interfaces for its menus: menu groups loaded from menu
// files, the pop-up menus of the menu bar and the toolbars. Each is a dispatch interface
// whose properties and methods are virtual functions in the documented order.

#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

enum AcToolbarDockStatus : int {
    acToolbarDockTop = 0,
    acToolbarDockBottom = 1,
    acToolbarDockLeft = 2,
    acToolbarDockRight = 3,
    acToolbarFloating = 4,
};

struct IAcadMenuGroups;
struct IAcadMenuGroup;
struct IAcadMenuBar;
struct IAcadPopupMenus;
struct IAcadPopupMenu;
struct IAcadToolbars;
struct IAcadToolbar;

struct IAcadApplication : IDispatch {
    virtual HRESULT get_MenuGroups(IAcadMenuGroups** groups) = 0;
    virtual HRESULT get_MenuBar(IAcadMenuBar** bar) = 0;

protected:
    ~IAcadApplication() = default;
};

struct IAcadMenuGroups : IDispatch {
    virtual HRESULT get_Count(long* count) = 0;
    virtual HRESULT Item(VARIANT index, IAcadMenuGroup** group) = 0;
    // `baseMenu` true replaces the base menu; false loads the file as a partial menu.
    virtual HRESULT Load(BSTR menuFileName, VARIANT baseMenu, IAcadMenuGroup** group) = 0;

protected:
    ~IAcadMenuGroups() = default;
};

struct IAcadMenuGroup : IDispatch {
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_Menus(IAcadPopupMenus** menus) = 0;
    virtual HRESULT get_Toolbars(IAcadToolbars** toolbars) = 0;
    virtual HRESULT Unload() = 0;

protected:
    ~IAcadMenuGroup() = default;
};

struct IAcadMenuBar : IDispatch {
    virtual HRESULT get_Count(long* count) = 0;
    virtual HRESULT Item(VARIANT index, IAcadPopupMenu** menu) = 0;

protected:
    ~IAcadMenuBar() = default;
};

struct IAcadPopupMenus : IDispatch {
    virtual HRESULT get_Count(long* count) = 0;
    virtual HRESULT Item(VARIANT index, IAcadPopupMenu** menu) = 0;

protected:
    ~IAcadPopupMenus() = default;
};

struct IAcadPopupMenu : IDispatch {
    virtual HRESULT get_Name(BSTR* name) = 0;
    // S_FALSE when the menu already stands on the bar.
    virtual HRESULT InsertInMenuBar(VARIANT index) = 0;
    // S_FALSE when the menu does not stand on the bar.
    virtual HRESULT RemoveFromMenuBar() = 0;

protected:
    ~IAcadPopupMenu() = default;
};

struct IAcadToolbars : IDispatch {
    virtual HRESULT get_Count(long* count) = 0;
    virtual HRESULT Item(VARIANT index, IAcadToolbar** toolbar) = 0;

protected:
    ~IAcadToolbars() = default;
};

struct IAcadToolbar : IDispatch {
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
    virtual HRESULT get_DockStatus(AcToolbarDockStatus* status) = 0;
    virtual HRESULT get_Left(long* left) = 0;
    virtual HRESULT get_Top(long* top) = 0;
    // Floats the toolbar with its top-left corner at (left, top) and shows it.
    virtual HRESULT Float(long top, long left, long numberFloatRows) = 0;

protected:
    ~IAcadToolbar() = default;
};

KEST_INTERFACE_ID(IAcadApplication, 0x8E75D910, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadMenuGroups, 0x8E75D911, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadMenuGroup, 0x8E75D912, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadMenuBar, 0x8E75D913, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadPopupMenus, 0x8E75D914, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadPopupMenu, 0x8E75D915, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadToolbars, 0x8E75D916, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);
KEST_INTERFACE_ID(IAcadToolbar, 0x8E75D917, 0x3D21, 0x11D2, 0x85, 0xC4, 0x08, 0x00, 0x09, 0xA0,
                  0xC6, 0x26);

inline constexpr const IID& IID_IAcadApplication = __uuidof(IAcadApplication);

/*
 * Loads, unloads and looks up a menu group of the host program through its COM interfaces. Each
 * request opens an Application, which holds the menu bar and the loaded groups, and finds the
 * group by name. The walks share one convention: a failure code ends them, S_FALSE from the
 * visitor means found and stops, S_OK goes on. FindGroup and FindOnBar turn this round for their
 * callers, where S_OK means found and S_FALSE absent. Held gives back the interface references on
 * every way out.
 */
#include "plinth/menus/AcMenuBar.h"

#include "platform/acad/AcadInterfaces.h"
#include "platform/acad/AcadWinApp.h"
#include "platform/com/ComError.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"

namespace {

// One reference to an interface, given back when the holder goes.
template <class Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Reset(); }

    // For out parameters: the called method stores a reference that the holder then owns. The old
    // one is released first, or it would be lost when overwritten.
    Interface** Put() {
        Reset();
        return &m_pointer;
    }
    Interface* Get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    void Reset() {
        if (m_pointer != nullptr) m_pointer->Release();
        m_pointer = nullptr;
    }

    Interface* m_pointer = nullptr;
};

VARIANT Index(long index) {
    VARIANT variant;
    VariantInit(&variant);
    // A plain integer owns no memory, so the variant needs no VariantClear.
    variant.vt = VT_I4;
    variant.lVal = index;
    return variant;
}

// A success of any kind goes on with the walk.
HRESULT GoOn(HRESULT hr) { return FAILED(hr) ? hr : S_OK; }

template <class Named>
HRESULT ReadName(Named* named, CString& name) {
    BSTR text = nullptr;
    const HRESULT hr = named->get_Name(&text);
    // A null BSTR stands for an empty string. On failure `name` keeps its value.
    if (SUCCEEDED(hr)) name = text == nullptr ? L"" : text;
    SysFreeString(text);
    return hr;
}

// Hands each item of a collection to `visit`, first to last or last to first. A failure
// ends the walk with its code; S_FALSE from `visit` ends it with S_FALSE (found).
template <class Item, class Collection, class Visit>
HRESULT ForEachItem(Collection* collection, bool backwards, Visit visit) {
    // The count is read once, so `visit` must not add or remove items of the collection.
    long count = 0;
    HRESULT hr = collection->get_Count(&count);
    if (FAILED(hr)) return hr;
    for (long n = 0; n < count; ++n) {
        Held<Item> item;
        // Indexes start at 0: with three items the backward walk asks for 2, 1, 0.
        if (FAILED(hr = collection->Item(Index(backwards ? count - 1 - n : n), item.Put())))
            return hr;
        // The item is released at the end of each round, so a visitor that wants to keep it must
        // add a reference.
        if (FAILED(hr = visit(item.Get())) || hr == S_FALSE) return hr;
    }
    return S_OK;
}

// Members are destroyed in reverse order, so the application is released after the menu bar and
// the groups.
struct Application {
    Held<IAcadApplication> application;
    Held<IAcadMenuBar> menuBar;
    Held<IAcadMenuGroups> menuGroups;
    long barCount = 0;
};

HRESULT OpenApplication(Application& app) {
    // FALSE asks for the pointer without an added reference, so it is not released here;
    // QueryInterface below takes our own.
    IDispatch* dispatch = acedGetAcadWinApp()->GetIDispatch(FALSE);
    if (dispatch == nullptr) return E_FAIL;
    HRESULT hr = dispatch->QueryInterface(IID_IAcadApplication,
                                          reinterpret_cast<void**>(app.application.Put()));
    if (FAILED(hr)) return hr;
    if (FAILED(hr = app.application->get_MenuBar(app.menuBar.Put()))) return hr;
    if (FAILED(hr = app.application->get_MenuGroups(app.menuGroups.Put()))) return hr;
    return app.menuBar->get_Count(&app.barCount);
}

// S_FALSE once the item's name is `name` (case ignored when asked), else S_OK.
template <class Named>
HRESULT StopAtName(Named* named, const CString& name, bool ignoreCase) {
    CString itemName;
    const HRESULT hr = ReadName(named, itemName);
    if (FAILED(hr)) return hr;
    const bool same = ignoreCase ? itemName.CompareNoCase(name) == 0 : itemName == name;
    return same ? S_FALSE : S_OK;
}

// S_OK with the group, S_FALSE when no group has the name (case ignored).
HRESULT FindGroup(Application& app, const CString& name, Held<IAcadMenuGroup>& group) {
    const HRESULT hr =
        ForEachItem<IAcadMenuGroup>(app.menuGroups.Get(), false, [&](IAcadMenuGroup* candidate) {
            const HRESULT found = StopAtName(candidate, name, true);
            if (found == S_FALSE) {
                // The walk releases its item after this visit; the added reference is the one that
                // `group` owns.
                candidate->AddRef();
                *group.Put() = candidate;
            }
            return found;
        });
    if (FAILED(hr)) return hr;
    return hr == S_FALSE ? S_OK : S_FALSE;
}

// S_OK when a menu of the bar has the name (case kept), else S_FALSE.
HRESULT FindOnBar(Application& app, const CString& name) {
    const HRESULT hr = ForEachItem<IAcadPopupMenu>(
        app.menuBar.Get(), false,
        [&](IAcadPopupMenu* menu) { return StopAtName(menu, name, false); });
    if (FAILED(hr)) return hr;
    return hr == S_FALSE ? S_OK : S_FALSE;
}

template <class Visit>
HRESULT ForEachMenu(IAcadMenuGroup* group, Visit visit) {
    Held<IAcadPopupMenus> menus;
    const HRESULT hr = group->get_Menus(menus.Put());
    if (FAILED(hr)) return hr;
    return ForEachItem<IAcadPopupMenu>(menus.Get(), false, visit);
}

template <class Visit>
HRESULT ForEachToolbar(IAcadMenuGroup* group, bool backwards, Visit visit) {
    Held<IAcadToolbars> toolbars;
    const HRESULT hr = group->get_Toolbars(toolbars.Put());
    if (FAILED(hr)) return hr;
    return ForEachItem<IAcadToolbar>(toolbars.Get(), backwards, visit);
}

HRESULT ShowToolbar(IAcadToolbar* toolbar) {
    AcToolbarDockStatus status = acToolbarDockTop;
    HRESULT hr = toolbar->get_DockStatus(&status);
    if (FAILED(hr)) return hr;
    // A docked toolbar just becomes visible; a floating one is floated again at the place it
    // reports.
    if (status != acToolbarFloating) return toolbar->put_Visible(VARIANT_TRUE);
    long top = 0;
    long left = 0;
    if (FAILED(hr = toolbar->get_Top(&top)) || FAILED(hr = toolbar->get_Left(&left))) return hr;
    return toolbar->Float(top, left, -1);
}

HRESULT RemoveGroupMenu(IAcadMenuGroup* group, const CString& name) {
    const HRESULT hr = ForEachMenu(group, [&](IAcadPopupMenu* menu) {
        HRESULT result = StopAtName(menu, name, false);
        if (result != S_FALSE) return result;
        if (FAILED(result = menu->RemoveFromMenuBar())) return result;
        // A success code other than S_OK prints the message but does not fail the unloading.
        if (result != S_OK) acutPrintf(L"\nERROR>Не удалось выгрузить меню!");
        return S_FALSE;
    });
    // A menu that was not on the list is no error either: the walk's S_OK and S_FALSE both end as
    // S_OK.
    return FAILED(hr) ? hr : S_OK;
}

HRESULT Load(const CString& folder, const CString& groupName, const CString& fileName) {
    Application app;
    Held<IAcadMenuGroup> group;
    HRESULT hr = OpenApplication(app);
    if (FAILED(hr) || FAILED(hr = FindGroup(app, groupName, group))) return hr;
    if (hr == S_FALSE) {
        // No separator is put between the two, so `folder` must end with one.
        const CString path = folder + fileName;
        BSTR file = SysAllocString(path.GetString());
        VARIANT baseMenu;
        VariantInit(&baseMenu);
        baseMenu.vt = VT_BOOL;
        // The file is not loaded as the base menu.
        baseMenu.boolVal = VARIANT_FALSE;
        hr = app.menuGroups->Load(file, baseMenu, group.Put());
        SysFreeString(file);
        if (FAILED(hr)) return hr;
    }
    // A menu on the bar with the group's own name is the sign that the menus were inserted
    // earlier; a repeated load then skips the insertion and just shows the toolbars.
    if (FAILED(hr = FindOnBar(app, groupName))) return hr;
    if (hr == S_FALSE) {
        // Every menu goes to the same place, so each stands before the one inserted before it.
        const long at = app.barCount - 2;
        // With 12 menus on the bar at the start, each goes in at index 10, so A, B and C end up as
        // C, B, A.
        hr = ForEachMenu(group.Get(), [at](IAcadPopupMenu* menu) {
            // Without GoOn, an S_FALSE from the call would look like "found" and stop the walk.
            return GoOn(menu->InsertInMenuBar(Index(at)));
        });
        if (FAILED(hr)) return hr;
    }
    return ForEachToolbar(group.Get(), false,
                          [](IAcadToolbar* toolbar) { return GoOn(ShowToolbar(toolbar)); });
}

HRESULT Unload(const CString& groupName) {
    Application app;
    Held<IAcadMenuGroup> group;
    HRESULT hr = OpenApplication(app);
    if (FAILED(hr) || FAILED(hr = FindGroup(app, groupName, group))) return hr;
    // A group that is not loaded counts as unloaded.
    if (hr == S_FALSE) return S_OK;
    hr = ForEachToolbar(group.Get(), true, [](IAcadToolbar* toolbar) {
        return GoOn(toolbar->put_Visible(VARIANT_FALSE));
    });
    if (FAILED(hr)) return hr;
    // The toolbars and the menu are reached through the group, so they are dealt with before it is
    // unloaded.
    if (FAILED(hr = RemoveGroupMenu(group.Get(), groupName))) return hr;
    return group->Unload();
}

}  // namespace

bool CUtlAcMenuBar::LoadMenuW(const CString& menuFolder, const CString& menuGroupName,
                              const CString& menuFileName) {
    // Without an open document nothing is tried.
    if (acDocManager->documentCount() == 0) return false;
    return SUCCEEDED(Load(menuFolder, menuGroupName, menuFileName));
}

// The group name alone decides what is unloaded; the folder and the file name are ignored.
bool CUtlAcMenuBar::UnloadMenu(const CString&, const CString& menuGroupName, const CString&) {
    const HRESULT hr = Unload(menuGroupName);
    if (SUCCEEDED(hr)) return true;
    acutPrintf(L"\nError>%s", _com_error(hr).ErrorMessage());
    return false;
}

bool CUtlAcMenuBar::IsMenuGroupLoaded(const CString& menuGroupName) {
    Application app;
    Held<IAcadMenuGroup> group;
    // Compared with S_OK because S_FALSE, the answer for an absent group, also passes SUCCEEDED.
    // The application must be opened first, as FindGroup walks its groups.
    return SUCCEEDED(OpenApplication(app)) && FindGroup(app, menuGroupName, group) == S_OK;
}

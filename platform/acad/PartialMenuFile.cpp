#include "platform/acad/PartialMenuFile.h"

#include <cwchar>
#include <memory>
#include <utility>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/system/HResult.h"
#include "platform/base/system/LastError.h"
#include "platform/xml/CMarkup.h"

namespace platform::acad {
namespace {

bool ReadNumber(const CString& text, long low, long high, long& value) {
    if (text.IsEmpty()) return false;
    wchar_t* end = nullptr;
    const long number = std::wcstol(text.GetString(), &end, 10);
    if (*end != L'\0' || number < low || number > high) return false;
    value = number;
    return true;
}

bool ReadToolbar(const CMarkup& xml, Toolbar& toolbar) {
    toolbar.name = xml.GetAttrib(L"Name").GetString();
    long dock = 0;
    long visible = 0;
    if (toolbar.name.empty() || !ReadNumber(xml.GetAttrib(L"DockStatus"), 0, 4, dock) ||
        !ReadNumber(xml.GetAttrib(L"Left"), -100000, 100000, toolbar.left) ||
        !ReadNumber(xml.GetAttrib(L"Top"), -100000, 100000, toolbar.top) ||
        !ReadNumber(xml.GetAttrib(L"Visible"), 0, 1, visible))
        return false;
    toolbar.dockStatus = static_cast<int>(dock);
    toolbar.visible = visible != 0;
    return true;
}

bool ReadItems(CMarkup& xml, PopupMenu& menu) {
    xml.IntoElem();
    bool read = true;
    while (read && xml.FindElem()) {
        MenuItem item{xml.GetAttrib(L"Name").GetString(), xml.GetAttrib(L"Macro").GetString()};
        read = xml.GetTagName() == L"MenuItem" && !item.name.empty();
        menu.items.push_back(std::move(item));
    }
    xml.OutOfElem();
    return read;
}

}  // namespace

HRESULT ReadPartialMenu(const std::wstring& path, MenuGroup& group) {
    const HRESULT malformed = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    CMarkup xml;
    if (!xml.Load(path.c_str()) || !xml.FindElem(L"PartialMenu")) return malformed;
    MenuGroup read;
    read.name = xml.GetAttrib(L"Group").GetString();
    read.fileName = path;
    if (read.name.empty()) return malformed;
    xml.IntoElem();
    while (xml.FindElem()) {
        const CString tag = xml.GetTagName();
        if (tag == L"PopupMenu") {
            auto menu = std::make_shared<PopupMenu>();
            menu->name = xml.GetAttrib(L"Name").GetString();
            if (menu->name.empty() || !ReadItems(xml, *menu)) return malformed;
            read.menus.push_back(menu);
        } else if (tag == L"Toolbar") {
            auto toolbar = std::make_shared<Toolbar>();
            if (!ReadToolbar(xml, *toolbar)) return malformed;
            read.toolbars.push_back(toolbar);
        } else {
            return malformed;
        }
    }
    group = std::move(read);
    return S_OK;
}

}  // namespace platform::acad

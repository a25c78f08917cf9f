#include "platform/host/ObjectMenuClick.h"

#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ObjectContextMenu.h"
#include "platform/ed/SelectionSets.h"
#include "platform/ui/Menu.h"

namespace platform::host {

namespace {

constexpr std::wstring_view kWord = L"RIGHTCLICK";

bool IsObjectMenuClick(const std::wstring& entry) {
    if (entry.size() < kWord.size() ||
        CString(entry.substr(0, kWord.size()).c_str()).CompareNoCase(kWord.data()) != 0)
        return false;
    return entry.size() == kWord.size() || entry[kWord.size()] == L' ';
}

std::wstring CaptionOf(const std::wstring& entry) {
    const size_t start = entry.find_first_not_of(L' ', kWord.size());
    return start == std::wstring::npos ? std::wstring() : entry.substr(start);
}

struct Picked {
    AcEdUIContext* context = nullptr;
    UINT id = 0;
};

// Prints the menu's items and finds the enabled one of the caption.
void ShowAndFind(HMENU menu, const std::wstring& indent, const std::wstring& caption,
                 AcEdUIContext* context, std::optional<Picked>& picked) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) {
            acutPrintf(L"\n%s---", indent.c_str());
            continue;
        }
        const CString text = CMenu::FromHandle(menu)->GetMenuString(position, MF_BYPOSITION);
        if (HMENU popup = GetSubMenu(menu, position)) {
            acutPrintf(L"\n%s[>] %s", indent.c_str(), text.GetString());
            ShowAndFind(popup, indent + L"    ", caption, context, picked);
            continue;
        }
        acutPrintf(L"\n%s%s %s", indent.c_str(), (state & MF_CHECKED) != 0 ? L"[x]" : L"[ ]",
                   text.GetString());
        const bool enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
        if (!picked && enabled && !caption.empty() &&
            platform::ui::CaptionNames(caption, text.GetString()))
            picked = Picked{context, GetMenuItemID(menu, position)};
    }
}

}  // namespace

platform::ed::PromptLine ObjectMenuClickLine() {
    return {&IsObjectMenuClick, &RightClickPickFirst};
}

std::wstring RightClickPickFirst(const std::wstring& entry) {
    const std::wstring caption = CaptionOf(entry);
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : platform::ed::pickFirstSelection().entities) ids.append(id);
    bool shown = false;
    std::optional<Picked> picked;
    for (const platform::ed::ObjectContext& offered : platform::ed::ObjectContextsFor(ids)) {
        auto* menu = static_cast<HMENU>(offered.context->getMenuContext(offered.forClass, ids));
        if (menu == nullptr) continue;
        offered.context->OnUpdateMenu();
        shown = true;
        ShowAndFind(menu, L"  ", caption, offered.context, picked);
    }
    if (caption.empty()) return {};
    if (!shown)
        return L"the pickfirst selection has no object menu to pick \"" + caption + L"\" in";
    if (!picked) return L"the object menu has no enabled item \"" + caption + L"\"";
    picked->context->onCommand(picked->id);
    return {};
}

}  // namespace platform::host

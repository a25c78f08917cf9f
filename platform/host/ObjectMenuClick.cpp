/*
 * Carries out typed clicks in two halves that meet in the pickfirst selection: a pick rebuilds
 * that selection with one more entity, and a right-click reads it to choose which context menus to
 * show. Menus are printed and searched in the same walk, and the command is sent only after all of
 * them have been printed. Both halves return an empty string on success and otherwise the reason
 * for the failure.
 */
#include "platform/host/ObjectMenuClick.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/ids/AdsName.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/Input.h"
#include "platform/ed/ObjectContextMenu.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/ui/menus/Menu.h"

namespace platform::host {

namespace {

constexpr std::wstring_view kWord = L"RIGHTCLICK";
constexpr std::wstring_view kPick = L"PICK ";

bool IsPick(const std::wstring& entry) {
    return entry.size() > kPick.size() &&
           CString(entry.substr(0, kPick.size()).c_str()).CompareNoCase(kPick.data()) == 0;
}

bool IsObjectMenuClick(const std::wstring& entry) {
    if (entry.size() < kWord.size() ||
        CString(entry.substr(0, kWord.size()).c_str()).CompareNoCase(kWord.data()) != 0)
        return false;
    // The word must end the entry or be followed by a space, so "RIGHTCLICKS" is not taken.
    return entry.size() == kWord.size() || entry[kWord.size()] == L' ';
}

std::wstring CaptionOf(const std::wstring& entry) {
    // Spaces before the caption are dropped and those after it kept. Nothing but spaces counts as
    // no caption.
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
    // Goes depth first, with picked shared by the nested calls and by all the menus of one click.
    // The first match in printed order wins, and the rest is still printed.
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) {
            acutPrintf(L"\n%s---", indent.c_str());
            continue;
        }
        const CString text = CMenu::FromHandle(menu)->GetMenuString(position, MF_BYPOSITION);
        // An item that opens a popup is never picked itself; only the items inside it can be.
        if (HMENU popup = GetSubMenu(menu, position)) {
            acutPrintf(L"\n%s[>] %s", indent.c_str(), text.GetString());
            ShowAndFind(popup, indent + L"    ", caption, context, picked);
            continue;
        }
        acutPrintf(L"\n%s%s %s", indent.c_str(), (state & MF_CHECKED) != 0 ? L"[x]" : L"[ ]",
                   text.GetString());
        // A greyed item of the right caption is passed over, so an enabled one further on can
        // still match.
        const bool enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
        if (!picked && enabled && !caption.empty() &&
            platform::ui::CaptionNames(caption, text.GetString()))
            picked = Picked{context, GetMenuItemID(menu, position)};
    }
}

}  // namespace

platform::ed::PromptLine ObjectMenuClickLine() {
    return {[](const std::wstring& entry) { return IsPick(entry) || IsObjectMenuClick(entry); },
            [](const std::wstring& entry) {
                return IsPick(entry) ? PickAt(entry) : RightClickPickFirst(entry);
            }};
}

std::wstring PickAt(const std::wstring& entry) {
    ads_point typed = {0.0, 0.0, 0.0};
    // Tested again because PickAt can be called directly, and cutting off the word relies on it.
    if (!IsPick(entry) || !platform::ed::ParseTypedPoint(entry.substr(kPick.size()), typed))
        return L"\"" + entry + L"\" picks no point";
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId picked = database != nullptr ? platform::ed::TopmostEntityAt(
                                                          database, platform::ed::UcsToWorld(typed))
                                                    : AcDbObjectId();
    // Having no working database ends here as well, through the null id.
    if (picked.isNull()) return L"nothing to pick at " + entry.substr(kPick.size());
    std::vector<AcDbObjectId> entities = platform::ed::pickFirstSelection().entities;
    // Picking an entity that is already selected adds no second entry, and the pick still
    // succeeds.
    if (std::find(entities.begin(), entities.end(), picked) == entities.end())
        entities.push_back(picked);
    // The first add makes the set; the others join it.
    ads_name set = {0, 0};
    bool made = false;
    for (const AcDbObjectId& id : entities) {
        ads_name entity = {0, 0};
        // A null set name asks for a new set, whose name is written to set. As made turns true
        // only on success, a failed first entity leaves it to the next one to create the set.
        if (acdbGetAdsName(entity, id) == Acad::eOk &&
            acedSSAdd(entity, made ? set : nullptr, set) == RTNORM)
            made = true;
    }
    if (!made) return L"the entity at " + entry.substr(kPick.size()) + L" cannot be selected";
    acedSSSetFirst(set, nullptr);
    // The name is released once the set has been handed over; the return above has no set to free.
    acedSSFree(set);
    return {};
}

std::wstring RightClickPickFirst(const std::wstring& entry) {
    const std::wstring caption = CaptionOf(entry);
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : platform::ed::pickFirstSelection().entities) ids.append(id);
    bool shown = false;
    std::optional<Picked> picked;
    const std::vector<platform::ed::ObjectContext> offers =
        ids.isEmpty() ? platform::ed::DefaultContexts() : platform::ed::ObjectContextsFor(ids);
    for (const platform::ed::ObjectContext& offered : offers) {
        // The menu is asked for before OnUpdateMenu, and the checks and greying are read after it,
        // so the listing shows the updated states. A context without a menu is skipped and not
        // updated.
        auto* menu = static_cast<HMENU>(offered.context->getMenuContext(offered.forClass, ids));
        if (menu == nullptr) continue;
        offered.context->OnUpdateMenu();
        shown = true;
        ShowAndFind(menu, L"  ", caption, offered.context, picked);
    }
    // Without a caption the listing is the whole task, so this succeeds even when no context gave
    // a menu.
    if (caption.empty()) return {};
    if (!shown) return L"no context menu to pick \"" + caption + L"\" in";
    if (!picked) return L"the object menu has no enabled item \"" + caption + L"\"";
    // The id is sent to the context whose menu held the item, since another context may use the
    // same number.
    picked->context->onCommand(picked->id);
    return {};
}

}  // namespace platform::host

/*
 * Recognises a MENUGROUP line and prints the menus of the first loaded group whose name matches,
 * or returns the reason that none did.
 */
#include "platform/host/MenuGroupLine.h"

#include <string_view>

#include "platform/acad/MenuModel.h"
#include "platform/base/strings/CString.h"
#include "platform/ed/CommandLine.h"

namespace platform::host {

namespace {

constexpr std::wstring_view kWord = L"MENUGROUP ";

bool IsMenuGroup(const std::wstring& entry) {
    return entry.size() > kWord.size() &&
           CString(entry.substr(0, kWord.size()).c_str()).CompareNoCase(kWord.data()) == 0;
}

}  // namespace

platform::ed::PromptLine MenuGroupLine() { return {IsMenuGroup, ShowMenuGroup}; }

std::wstring ShowMenuGroup(const std::wstring& entry) {
    // The entry must have passed IsMenuGroup, as substr throws on one shorter than the word.
    // Further spaces count as part of the name.
    const std::wstring name = entry.substr(kWord.size());
    for (const auto& group : platform::acad::SessionMenus().groups()) {
        // Menu group names are compared without regard to case, as the program does.
        if (CString(group->name.c_str()).CompareNoCase(name.c_str()) != 0) continue;
        for (const auto& menu : group->menus) {
            acutPrintf(L"\n[>] %s", menu->name.c_str());
            for (const auto& item : menu->items)
                acutPrintf(L"\n    %s = %s", item.name.c_str(), item.macro.c_str());
        }
        // The first match ends the search; a group without menus prints nothing and still
        // succeeds.
        return std::wstring();
    }
    return L"no menu group " + name + L" is loaded";
}

}  // namespace platform::host

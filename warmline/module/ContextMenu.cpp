/*
 * One static table drives both halves of the default context menu. The constructor turns its rows
 * into a popup menu, and a later pick is looked up by id in the same rows and sent to the current
 * document as typed text. The popup belongs to the object, so the handle given to the editor is
 * good only while the object lives.
 */
#include "warmline/module/ContextMenu.h"

#include <string_view>

#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "warmline/module/ModuleInstance.h"

namespace wl {

namespace {

struct MenuItem {
    // 0 for a separator.
    UINT id;
    const wchar_t* text;
    // A trailing blank enters the command; without it the command waits on the command line
    // for the user to confirm it.
    const wchar_t* posted;
};

constexpr MenuItem kItems[] = {
    {2010, L"О программе...", L"ВЛ "},
    {0, nullptr, nullptr},
    {2014, L"Загрузить ленту", L"ВЛ_МЕНЮ"},
    {2011, L"Блокнот проекта...", L"ВЛ_ПРОЕКТ "},
    {0, nullptr, nullptr},
    {2013, L"Конструктор изделий", L"ВЛ_ИЗДЕЛИЕ "},
    {0, nullptr, nullptr},
    {2012, L"Настройки...", L"ВЛ_ОПЦ "},
};

// Separators share id 0 and have a null text, so they are skipped before a view is made from it.
// 2012 gives "ВЛ_ОПЦ " with its blank; an id outside the table gives an empty view, and onCommand
// then sends nothing.
std::wstring_view PostedFor(Adesk::UInt32 id) {
    for (const MenuItem& item : kItems)
        if (item.id != 0 && item.id == id) return item.posted;
    return {};
}

}  // namespace

CContextMenu::CContextMenu() {
    // Without a popup the handle stays null, which is what getMenuContext then returns.
    if (!m_menu.CreatePopupMenu()) return;
    for (const MenuItem& item : kItems) {
        if (item.id == 0)
            m_menu.AppendMenu(MF_SEPARATOR);
        else
            m_menu.AppendMenu(MF_STRING, item.id, item.text);
    }
}

void* CContextMenu::getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) {
    m_handle = m_menu.GetSafeHmenu();
    return m_handle;
}

void CContextMenu::onCommand(Adesk::UInt32 cmdIndex) {
    const CAcModuleResourceOverride resources(WarmlineInstance());
    acedPostCommandPrompt();
    const std::wstring_view posted = PostedFor(cmdIndex);
    if (posted.empty()) return;
    // data() may be passed as a terminated string because the view covers a whole literal of the
    // table.
    acDocManager->sendStringToExecute(acDocManager->curDocument(), posted.data(), true, false,
                                      true);
}

}  // namespace wl

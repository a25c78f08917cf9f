#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ge/ErrorStatus.h"
#include "plinth/database/DrawingFiles.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

// A null text is a separator.
struct MenuItemKind {
    UINT id;
    const CString* text;
};

constexpr UINT kFirstHostCommand = 1124;
constexpr UINT kLastHostCommand = 1224;

const MenuItemKind kSolutionItems[] = {{ID_NOTEBOOK_NEW_PROJECT, &ui::MenuNewProject},
                                       {ID_NOTEBOOK_ATTACH_PROJECT, &ui::MenuAttachProject},
                                       {ID_NOTEBOOK_REFRESH_SOLUTION, &ui::Refresh}};
const MenuItemKind kProjectItems[] = {{ID_NOTEBOOK_NEW_GROUP, &ui::MenuNewGroup},
                                      {ID_NOTEBOOK_ATTACH_FILE, &ui::MenuAttachFile},
                                      {ID_NOTEBOOK_NEW_FILE, &ui::MenuNewFile},
                                      {0, nullptr},
                                      {ID_NOTEBOOK_ATTACH_CURRENT_FILE, &ui::MenuAttachCurrentFile},
                                      {0, nullptr},
                                      {ID_NOTEBOOK_REFRESH_PROJECT, &ui::Refresh},
                                      {ID_NOTEBOOK_SORT_PROJECT, &ui::MenuSort},
                                      {ID_NOTEBOOK_EXCLUDE_PROJECT, &ui::MenuExclude},
                                      {0, nullptr},
                                      {ID_NOTEBOOK_PROJECT_FOLDER, &ui::MenuProjectFolder},
                                      {0, nullptr},
                                      {ID_NOTEBOOK_PROJECT_DRAWING_LIST, &ui::MenuDrawingList},
                                      {ID_NOTEBOOK_PROJECT_STAMP, &ui::MenuStampAttributes}};
const MenuItemKind kFilterItems[] = {{ID_NOTEBOOK_NEW_GROUP, &ui::MenuNewGroup},
                                     {ID_NOTEBOOK_ATTACH_FILE, &ui::MenuAttachFile},
                                     {ID_NOTEBOOK_NEW_FILE, &ui::MenuNewFile},
                                     {0, nullptr},
                                     {ID_NOTEBOOK_ATTACH_CURRENT_FILE, &ui::MenuAttachCurrentFile},
                                     {0, nullptr},
                                     {ID_NOTEBOOK_SORT_FILTER, &ui::MenuSort},
                                     {ID_NOTEBOOK_EXCLUDE_FILTER, &ui::MenuExclude}};
const MenuItemKind kFileItems[] = {{ID_NOTEBOOK_OPEN_FILE, &ui::MenuOpen},
                                   {ID_NOTEBOOK_EXCLUDE_FILE, &ui::MenuExclude},
                                   {0, nullptr},
                                   {ID_NOTEBOOK_FILE_FOLDER, &ui::MenuFileFolder},
                                   {0, nullptr},
                                   {ID_NOTEBOOK_FILE_STAMP, &ui::MenuStampAttributes},
                                   {ID_NOTEBOOK_FILE_STAMP_ON, &ui::InsertStamp}};
const MenuItemKind kFolderItems[] = {{ID_NOTEBOOK_REFRESH_FOLDER, &ui::Refresh},
                                     {ID_NOTEBOOK_FOLDER_PROJECT_FOLDER, &ui::MenuProjectFolder}};

template <std::size_t N>
void BuildMenu(CMenu& menu, const MenuItemKind (&items)[N]) {
    menu.CreatePopupMenu();
    for (const MenuItemKind& item : items)
        menu.AppendMenu(item.text != nullptr ? MF_STRING : MF_SEPARATOR, item.id,
                        item.text != nullptr ? item.text->GetString() : nullptr);
}

void GrayUnless(CMenu& menu, UINT id, bool enabled) {
    menu.EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

void CExplorerPalette::InitMenus() {
    ExplorerPaletteData& data = *m_data;
    BuildMenu(data.solutionMenu, kSolutionItems);
    BuildMenu(data.projectMenu, kProjectItems);
    BuildMenu(data.filterMenu, kFilterItems);
    BuildMenu(data.fileMenu, kFileItems);
    BuildMenu(data.folderMenu, kFolderItems);
    data.activeMenu = &data.solutionMenu;
}

void CExplorerPalette::AppendHostItem(CMenu& menu, const CString& command, const CString& text) {
    auto& commands = m_data->customCommands;
    const UINT id = commands.empty() ? kFirstHostCommand : commands.rbegin()->first + 1;
    commands[id] = command;
    menu.AppendMenu(MF_STRING, id, text);
}

void CExplorerPalette::AppendSolutionMenu(const CString& command, const CString& text) {
    AppendHostItem(m_data->solutionMenu, command, text);
}
void CExplorerPalette::AppendProjectMenu(const CString& command, const CString& text) {
    AppendHostItem(m_data->projectMenu, command, text);
}
void CExplorerPalette::AppendFolderMenu(const CString& command, const CString& text) {
    AppendHostItem(m_data->folderMenu, command, text);
}
void CExplorerPalette::AppendFilterMenu(const CString& command, const CString& text) {
    AppendHostItem(m_data->filterMenu, command, text);
}
void CExplorerPalette::AppendFileMenu(const CString& command, const CString& text) {
    AppendHostItem(m_data->fileMenu, command, text);
}

LRESULT CExplorerPalette::OnTreeRButton(WPARAM /*wParam*/, LPARAM kind) {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr || data.activeMenu == nullptr || data.settings.physicalView ||
        acdbHostApplicationServices()->workingDatabase() == nullptr)
        return 0;
    switch (static_cast<ProjectItem::Type>(kind)) {
        case ProjectItem::Project:
            data.activeMenu = &data.projectMenu;
            break;
        case ProjectItem::Filter:
            data.activeMenu = &data.filterMenu;
            break;
        case ProjectItem::File:
            data.activeMenu = &data.fileMenu;
            break;
        case ProjectItem::Folder:
            data.activeMenu = &data.folderMenu;
            break;
        default:
            data.activeMenu = &data.solutionMenu;
            break;
    }
    CMenu& menu = *data.activeMenu;
    if (kind == ProjectItem::Project || kind == ProjectItem::Filter) {
        GrayUnless(menu, ID_NOTEBOOK_ATTACH_CURRENT_FILE, cmnAcadDB::IsSaveCurrentFile());
        GrayUnless(menu, ID_NOTEBOOK_ATTACH_FILE,
                   acdbHostApplicationServices()->workingDatabase() != nullptr);
    }
    if (kind == ProjectItem::File) {
        const bool acadFile = CProjectHolder::IsAcadFile(tree.GetSelectedText());
        GrayUnless(menu, ID_NOTEBOOK_FILE_STAMP, acadFile);
        GrayUnless(menu, ID_NOTEBOOK_FILE_STAMP_ON, acadFile);
    }
    CRect place;
    if (tree.GetSelectedItem() != nullptr) {
        tree.GetSelectedScreenRect(&place);
    } else {
        tree.GetItemRect(tree.RootItem(), &place, TRUE);
        tree.ClientToScreen(&place);
    }
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, place.left, place.bottom, this);
    return 0;
}

bool CExplorerPalette::OnCustomMenu(UINT id) {
    if (id < kFirstHostCommand || id > kLastHostCommand) return false;
    const auto found = m_data->customCommands.find(id);
    if (found == m_data->customCommands.end()) return true;
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr) {
        AfxMessageBox(ui::MsgNeedDrawing);
        return true;
    }
    const CString text = found->second + L" ";
    const Acad::ErrorStatus status =
        acDocManager->sendStringToExecute(document, text, true, false, true);
    if (status != Acad::eOk)
        acutPrintf(L"\nError: %s, %d, %s", L"source\\projExplorerPalette", 2905,
                   acadErrorStatusText(status));
    return true;
}

}  // namespace kest::project

#pragma once
// What the projects notebook holds: its controls, the solution and every project of it
// loaded, the settings, the open drawings of each project and which project is current; it
// answers to which project a drawing belongs.

#include <array>
#include <list>
#include <map>
#include <vector>

#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/menus/Menu.h"
#include "plinth/controls/BmpPushlikeButton.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectHolder.h"
#include "project/model/SolutionHolder.h"
#include "project/ui/explorer/ExplorerTree.h"
#include "project/ui/explorer/PaletteEditorReactor.h"
#include "project/ui/explorer/ProjectDocuments.h"
#include "project/ui/palettes/ProjectSettings.h"
#include "project/ui/properties/ItemPropGrid.h"

class AcApDocument;

namespace kest::project {

class IProjectEvent;

class IFileCreateDlg;
class IProjCreateDlg;

struct ExplorerPaletteData : IDocProjectContext {
    explicit ExplorerPaletteData(const CString& solutionPath) : solution(solutionPath) {}
    ExplorerPaletteData(const ExplorerPaletteData&) = delete;
    ExplorerPaletteData& operator=(const ExplorerPaletteData&) = delete;
    ~ExplorerPaletteData() = default;

    bool GetDocProject(AcApDocument* document, CString& projectPath) override;
    bool GetDatabaseProject(AcDbDatabase* database, CString& projectPath) override;

    // The splitter first: it is destroyed after the panes it holds.
    CAdUiCoupledGroupCtrl splitter;
    CExplorerTree tree;
    CItemPropGrid grid;
    // In the bar's order; the fifth is the view toggle.
    std::array<CAdUiBitmapButton, 8> buttons;
    CUtlBmpPushlikeButton viewButton;
    CToolTipCtrl toolTip;
    CMenu solutionMenu, projectMenu, folderMenu, filterMenu, fileMenu;
    // The menu shown last; points at one of the five.
    CMenu* activeMenu = nullptr;
    // The host's commands appended to the menus, by their item ids.
    std::map<UINT, CString> customCommands;
    CSolutionHolder solution;
    std::list<CProjectHolder> projects;
    DWORD excludedAttributes = 0;
    ProjectSettings settings;
    IProjectEvent* eventInterface = nullptr;
    ProjectDocumentMap projectDocuments;
    bool updating = false;
    // Points into `projects`, or null.
    CProjectHolder* selectedProject = nullptr;
    // A copy; cleared when no project is current.
    CProjectHolder currentProject;
    // In the editor only while the notebook came in through Init.
    CPaletteEditorReactor editorReactor;
    // The file name the drawing being saved had when its save began.
    CString saveName;
    // While the notebook renames a file, the save of its open drawing under the new name is
    // the rename's own: the project is saved once the model has the new name.
    bool renamingFile = false;
    IProjCreateDlg* projectCreateDialog = nullptr;
    IFileCreateDlg* fileCreateDialog = nullptr;
};

}  // namespace kest::project

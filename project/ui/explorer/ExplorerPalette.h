#pragma once
// The projects notebook: a bar of buttons over the tree of the solution's projects, their
// filters (or disk folders) and files, with the selected item's properties below. It keeps
// every project of the solution loaded, knows which one is current and tells the host
// when that changes.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ui/windows/Messages.h"
#include "plinth/palettes/ThemePalette.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectHolder.h"
#include "project/model/ProjectItems.h"
#include "project/model/TreeExpansion.h"
#include "project/ui/explorer/ExplorerDocObserver.h"
#include "project/ui/palettes/ProjectSettings.h"

class AcApDocument;
class AcDbDatabase;
class CMenu;
struct NMTVCUSTOMDRAW;
class CMFCPropertyGridProperty;

namespace kest::project {

class CPropFiller;
class DiskSnapshot;
class CProjPaletteSet;
class IFileCreateDlg;
class IProjCreateDlg;
struct ExplorerPaletteData;
struct FileCreateData;

// It follows the drawings open in the CAD program: which project each was opened or attached
// in, and the project of the active one is current.
class CExplorerPalette : public CThemePalette, public IExplorerPaletteDocObserver {
public:
    explicit CExplorerPalette(Mishap::CErrorHandlerI& errorHandler);
    CExplorerPalette(Mishap::CErrorHandlerI& errorHandler, const CString& solutionPath);
    ~CExplorerPalette() override;

    int Create(CAdUiPaletteSet* paletteSet) override;
    // The way in that also hooks the notebook to the editor's saves; false when the set
    // refused the palette (which the set has then deleted).
    bool Init(const CString& paletteName, const CString& solutionPath,
              const ProjectSettings& settings, CProjPaletteSet& paletteSet,
              IProjCreateDlg* createDialog);
    // Takes the save hooks out of the editor.
    void UnInit();
    // Which project a drawing or a database belongs to.
    IDocProjectContext& GetDocProjectContext() const;
    // Asked in place of the notebook's own dialogs for a new project's file and a new drawing.
    void SetProjCreateDlgInterface(IProjCreateDlg* dialog);
    void SetFileCreateDlgInterface(IFileCreateDlg* dialog);
    // The tooltips see every message first.
    BOOL PreTranslateMessage(MSG* message) override;
    // The buttons' and the menus' commands.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ThemeModified(AdUiThemeElement element) override;

    // Nothing is redrawn; the next rebuild shows the new view and filters.
    void SetSettings(const ProjectSettings& settings);
    const ProjectSettings& GetSettings() const;
    // The full path of the solution file.
    void SetSolutionFolder(const CString& path);
    void SetHelpPath(const CString& path);
    void SetEventInterface(IProjectEvent* event);

    void GetProjects(std::vector<std::shared_ptr<ProjectItem>>& projects);
    const CProjectHolder& GetCurrProj() const;
    CProjectHolder& GetCurrProj4M();
    CProjectHolder* GetSelectedProj() const;
    CProjectHolder* GetSelectedProj4M();
    // By the project's tree text; a name the solution does not list makes none current.
    void SetCurrProj(const CString& projectName);
    void SetCurrProjectByPath(const CString& projectPath);
    // The first loaded project listing the file (paths compared ignoring case).
    bool GetProjNameByFile(CString& projectName, const CString& filePath);
    bool GetProjPathByFile(CString& projectPath, const CString& filePath);

    // A host command in that context menu; it runs in the current drawing.
    void AppendSolutionMenu(const CString& command, const CString& text);
    void AppendProjectMenu(const CString& command, const CString& text);
    void AppendFolderMenu(const CString& command, const CString& text);
    void AppendFilterMenu(const CString& command, const CString& text);
    void AppendFileMenu(const CString& command, const CString& text);

    // Rebuilds the tree from the project files, keeping the selection, the first row shown
    // and which items are expanded.
    void FillTree();
    // Applies the name and description typed in the grid to the item its rows describe.
    void OnGridChanged();

    void OnDocumentCreateStarted(AcApDocument* document) override;
    void OnDocumentCreated(AcApDocument* document) override;
    void OnDocumentToBeDestroyed(AcApDocument* document) override;
    void OnDocumentDestroyed(const ACHAR* fileName) override;
    void OnDocumentCreateCanceled(AcApDocument* document) override;
    void OnDocumentLockModeWillChange(AcApDocument* document, AcAp::DocLockMode myCurrentMode,
                                      AcAp::DocLockMode myNewMode, AcAp::DocLockMode currentMode,
                                      const ACHAR* globalCmdName) override;
    void OnDocumentLockModeChangeVetoed(AcApDocument* document,
                                        const ACHAR* globalCmdName) override;
    void OnDocumentBecameCurrent(AcApDocument* document) override;
    void OnDocumentToBeActivated(AcApDocument* document) override;
    void OnDocumentToBeDeactivated(AcApDocument* document) override;
    void OnDocumentActivationModified(bool activation) override;
    void OnDocumentActivated(AcApDocument* document) override;
    void OnDocumentLockModeChanged(AcApDocument* document, AcAp::DocLockMode myPreviousMode,
                                   AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                   const ACHAR* globalCmdName) override;
    // Makes current the first loaded project listing the file, unless the current one does.
    void OnDocumentActivated(const CString& filePath);

    // False vetoes the save: the host refused it. Automatic saves are not reported.
    bool OnBeginSave(AcDbDatabase* database, const ACHAR* intendedName);
    // Saves the drawing's project file too, and follows a drawing saved under another name.
    void OnSaveComplete(AcDbDatabase* database, const ACHAR* actualName);

protected:
    // May put copies in place of the chosen paths; false stops the attachment. Asks
    // whether to copy files from outside the project folder into it.
    virtual bool OnProjFileAdd(CProjectHolder& project, std::vector<CString>& files);

    // False stops attaching the document to the project.
    virtual bool OnProjCurFileAdd(CProjectHolder& project, AcApDocument* document) const;

    // A new drawing was made from its template, before it is listed in the project.
    virtual void OnPostProjFileNew(const FileCreateData& data);

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg LRESULT OnTreeCustomDraw(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeSelChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridPropertyChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeRButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeLDblClk(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChildSetfocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CProjCmds;

    // Finds the drawing its project under `fileName` (its own name when empty) and makes
    // that project current.
    void OnDrawingChanged(AcApDocument* document, const CString& fileName = CString());
    void OnDrawingRemoved(AcApDocument* document);
    // Opens the project's drawing, or activates it when it is open here already; 76 for a
    // missing file, 180 when the user would not open it read-only.
    Acad::ErrorStatus OpenDocument(const CString& projectPath, const CString& filePath);
    void InitMenus();
    void AppendHostItem(CMenu& menu, const CString& command, const CString& text);
    // False for an id outside the host's range.
    bool OnCustomMenu(UINT id);
    void OnNewBtn();
    void OnOpenBtn();
    void OnProjCreate();
    void OnProjAdd();
    void OnProjAddFile();
    void OnProjAddCurFile();
    void OnProjOpenFile();
    void OnProjFileNew();
    // True when the drawing made from the template was listed and opened.
    bool CreateProjectDrawing();
    // Opens the folder of the selected project or file.
    void OnExplorerBtn();
    // Where the selected file item lies: on disk in the physical view, as the project lists
    // it in the logical one (empty when it does not).
    CString SelectedFilePath(CProjectHolder& project, const CProjectHolder::FolderPath& folder);
    // Lists the file in the selected project under the folder and adds its item below the
    // selected one; null, with the reason printed, when it is not added.
    HTREEITEM AddFile(const CProjectHolder::FolderPath& folder, const CString& projectPath,
                      const CString& filePath);
    // Lists a copy of the loaded project in the solution; null, with the solution's error
    // shown and the copy dropped, when the solution refuses it.
    CProjectHolder* KeepNewProject(const CProjectHolder& project);
    void OnDeleteBtn();
    void OnUpdateBtn();
    void OnDriveBtn();
    void OnProjAddFilter();
    void OnProjDel();
    void OnProjDelFilter();
    void OnProjDelFile();
    void OnProjSort();
    void OnStampBtn();
    void OnProjStamp();
    void OnFileStamp();
    // Through the host's title-block command when it has one.
    void OnFileStampOn();
    // Draws the selected file's title block into its drawing.
    void CreateStamp();
    // Through the host's drawing-list command when it has one.
    void OnProjVedom();
    // Places the selected project's drawing list in the current drawing.
    void CreateVedom();
    // The host's command of the selected project, else the notebook's own; the tree is
    // refreshed first when the focus is on the command's button (its place in the bar, the
    // view toggle left out).
    void RunHostCommand(std::size_t button, bool (CProjectHolder::*sendToHost)(),
                        void (CExplorerPalette::*ownCommand)());
    // True when the user confirmed the title block's texts.
    bool ShowStampDlg(StampAttributes& stamp, StampAttributes* defaults);
    void OnFilterSort();
    // Enables the buttons that work on an item of that kind in the view shown.
    void ChangePaletteState(ProjectItem::Type kind);
    // The project of the selected item, with the filters (or disk folders) above it.
    CProjectHolder* SelectionProject(CProjectHolder::FolderPath& folder);
    void CreateButtons();
    void CreateControls();
    void LoadProjects();
    // The projects' items under the root, each with its filters and files or disk folders.
    void LayOutProjects();
    // `expanded`: the folder's saved state, null when it was not expanded.
    void FillProjectBranch(HTREEITEM parent, CProjectHolder& project,
                           const CProjectHolder::FolderPath& folder, DiskSnapshot& disk,
                           const TreeExpansion::Item* expanded);
    void FillFs(HTREEITEM parent, CString folder, DiskSnapshot& disk);
    void SaveTreeState();
    void SelectRemembered(const CString& projectName, const std::vector<CString>& path,
                          const CString& text);
    CProjectHolder* GetProject(const CString& projectPath);
    CProjectHolder* FindHolderByFile(const CString& filePath);
    // Makes the held project of that path current (none for a path no project has) and
    // tells the host; the item that was selected before.
    HTREEITEM MakeCurrent(const CString& projectPath);
    void MarkCurrent(const CString& projectName, HTREEITEM remembered);
    LRESULT DrawItemMark(const NMTVCUSTOMDRAW& draw);
    int ItemMarkIcon(HTREEITEM item);
    std::unique_ptr<CPropFiller> GetItemProperties();
    void SavePropChanges(CMFCPropertyGridProperty* group);
    void SaveProjectChanges(HTREEITEM item, CProjectHolder& project, const CString& newName,
                            const CString& description);
    // False, with the model's error shown, when the file or the solution refused the name.
    bool RenameProject(HTREEITEM item, CProjectHolder& project, const CString& newName);

    std::unique_ptr<ExplorerPaletteData> m_data;
};

}  // namespace kest::project

#pragma once
// The projects notebook: a bar of buttons over the tree of the solution's projects, their
// filters (or disk folders) and files, with the selected item's properties below. It keeps
// every project of the solution loaded, knows which one is current and tells the host
// when that changes.

#include <memory>
#include <vector>

#include "platform/ui/windows/Messages.h"
#include "plinth/palettes/ThemePalette.h"
#include "project/model/ProjectHolder.h"
#include "project/model/ProjectItems.h"
#include "project/ui/palettes/ProjectSettings.h"

class AcApDocument;
class CMenu;
struct NMTVCUSTOMDRAW;
class CMFCPropertyGridProperty;

namespace kest::project {

class CPropFiller;
class IProjectEvent;
struct ExplorerPaletteData;

class CExplorerPalette : public CThemePalette {
public:
    explicit CExplorerPalette(Mishap::CErrorHandlerI& errorHandler);
    CExplorerPalette(Mishap::CErrorHandlerI& errorHandler, const CString& solutionPath);
    ~CExplorerPalette() override;

    int Create(CAdUiPaletteSet* paletteSet) override;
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

protected:
    // May put copies in place of the chosen paths; false stops the attachment. Asks
    // whether to copy files from outside the project folder into it.
    virtual bool OnProjFileAdd(CProjectHolder& project, std::vector<CString>& files);

    // False stops attaching the document to the project.
    virtual bool OnProjCurFileAdd(CProjectHolder& project, AcApDocument* document) const;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg LRESULT OnTreeCustomDraw(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeSelChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridPropertyChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeRButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChildSetfocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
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
    void FillProjectBranch(HTREEITEM parent, CProjectHolder& project,
                           const CProjectHolder::FolderPath& folder);
    void FillFs(HTREEITEM parent, CString folder);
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

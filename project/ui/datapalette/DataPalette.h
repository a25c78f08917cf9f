#pragma once
// A palette that shows a host's objects as a tree with the selected node's properties in a
// grid below it: the node's context-menu commands, finding the node of a picked entity,
// zooming to a node's entity and keeping which nodes were expanded across a rebuild. The
// palette knows nothing of the host's objects; the host hands them in through its filler.

#include <cstdint>
#include <memory>

#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/Messages.h"
#include "plinth/palettes/ThemePalette.h"

class CToolTipCtrl;

namespace kest::project {

class CItemPropGrid;
class CObjectTree;
class CTreeItem;
class IDataPaletteFiller;
struct DataPaletteData;

class CDataPalette : public CThemePalette {
public:
    explicit CDataPalette(Mishap::CErrorHandlerI& errorHandler);
    ~CDataPalette() override;

    // The filler must be set before the palette is created; a null filler is ignored.
    void SetFiller(IDataPaletteFiller* filler);
    IDataPaletteFiller* GetFiller() const;
    // The help file F1 shows.
    void SetHelpPath(const CString& path);

    // Rebuilds the tree from the filler's factory; false when there is nothing to show or a
    // node list holds a null entry (the nodes inserted before it stay).
    bool FillTree();
    // The selected node's key first, else the tree's own handling of it.
    void KeyDown(UINT key, UINT repeat, UINT flags);
    // Which nodes are expanded, and which is shown first, by their model ids.
    void DoCacheItemsExpans();
    void DoRestoreItemsExpans();
    CTreeItem* GetItemByItemId(std::uint64_t itemId);

    CObjectTree& Tree();
    CItemPropGrid& Grid();
    CToolTipCtrl& ToolTips();

    int Create(CAdUiPaletteSet* paletteSet) override;
    // Mouse messages reach the tooltip control first.
    BOOL PreTranslateMessage(MSG* message) override;
    // Rebuilds the tree each time its tab comes up.
    BOOL OnSetActive() override;

protected:
    void ThemeModified(AdUiThemeElement element) override;
    void ExpandItem(CTreeItem* node);
    // Expands the item and every item shown after it.
    void ExpandItem(HTREEITEM item);
    void CreateControls();
    void DeleteAllItems();

    // The command chosen from the node's menu, 0 for none.
    virtual UINT ShowMenu(UINT flags, CPoint point, CTreeItem* node);
    virtual void AppendMenuItems(CMenu& menu, CTreeItem* node);
    virtual void ExecudeMenuItemChoosen(CMenu& menu, UINT command, CTreeItem* node);
    virtual bool ExecudeOnKeyDown(CTreeItem* node, UINT key, UINT repeat, UINT flags);

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg LRESULT OnTreeSelChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeDblclick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeRBtnDown(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTreeFind();
    afx_msg void OnTreeShow();
    afx_msg void OnPropDlg();
    DECLARE_MESSAGE_MAP()

private:
    CTreeItem* NodeOf(HTREEITEM item) const;
    CTreeItem* SelectedNode() const;
    bool InsertNode(CTreeItem* node, HTREEITEM parent, HTREEITEM& inserted);
    bool InsertChildren(CTreeItem* node, HTREEITEM item);

    std::unique_ptr<DataPaletteData> m_data;
};

}  // namespace kest::project

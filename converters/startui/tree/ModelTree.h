#pragma once
// The tree of the START export dialog: the root "Проект", the title, the general data and
// the temperature history, then a group per element kind the model holds. Selecting an item
// shows its object in the property grid; leaving it writes the changed rows back.

#include <memory>
#include <vector>

#include "converters/start/STARTModel.h"
#include "converters/startui/grid/LimitedWidthPropertyGrid.h"
#include "converters/startui/pane/PropertyPane.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/ImageList.h"

namespace start {

class CModelTree : public CTreeCtrl {
public:
    // `model` is where the dialog keeps the model shown; each rebuild reads it anew.
    explicit CModelTree(CSTARTModel** model);
    ~CModelTree() override;

    LimitedWidthPropertyGrid& Grid() { return *m_grid; }
    // From now on a selection fills the grid.
    void AttachPane() { m_attached = &m_pane; }

    // False only when the root cannot be inserted.
    bool RebuildTree();
    // Tree in the left third, the grid 4 pixels to its right.
    void LayoutTreeAndGrid(const CRect& area);
    // Writes the changed rows of the selected item back; the grid keeps its rows and the
    // filler they are bound to.
    void FlushPendingEdits();
    // Writes back what is pending, then forgets the filler and empties the grid, as before a
    // rebuild for another model.
    void CloseShownObject();

    // The image of an item text in the tree's list, -1 for a text without one.
    static int GetKindImage(const CString& text);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg BOOL OnTvnSelchanging(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    struct ItemObject {
        CBaseData* object;
        START::TYPE kind;
    };

    bool AddKindGroup(const struct KindGroup& group);
    bool InsertObjectItem(HTREEITEM parent, const CString& label, CBaseData* object,
                          START::TYPE kind, int image);
    // The last child of `parent`, with the image as image and selected image.
    HTREEITEM InsertLabelled(HTREEITEM parent, const CString& label, int image);
    const ItemObject* ObjectOf(HTREEITEM item) const;

    CImageList m_images;
    HTREEITEM m_root = nullptr;
    CSTARTModel** m_model;
    CPropertyPane* m_attached = nullptr;
    std::unique_ptr<CBaseGridFiller> m_filler;
    std::unique_ptr<LimitedWidthPropertyGrid> m_grid;
    CPropertyPane m_pane;
    std::vector<std::unique_ptr<ItemObject>> m_objects;
};

}  // namespace start

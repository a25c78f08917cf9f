#pragma once
// The editable layer list of the surface configuration. Its new and delete buttons ask the
// dialog (kChooseLayers and kGiveLayerBack, with the list's control number) instead of
// editing the list themselves; each entry shows its whole name in a tip.

#include "platform/ui/controls/VSListBox.h"
#include "platform/ui/windows/Messages.h"

namespace dtm {

inline constexpr UINT kChooseLayers = WM_USER + 1;
inline constexpr UINT kGiveLayerBack = WM_USER + 2;

class CLayerListBox : public CVSListBox {
public:
    CLayerListBox() = default;
    ~CLayerListBox() override = default;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* info) const override;
    BOOL OnBeforeRemoveItem(int index) override;
    void CreateNewItem() override;

protected:
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};

}  // namespace dtm

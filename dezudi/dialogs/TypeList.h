#pragma once
// The editable list of cellar template names: it tells its parent window what the user did,
// each as a message whose wParam is the list's control id.

#include "platform/ui/controls/VSListBox.h"

// The messages the list sends; the removal one carries the entry in lParam and removes it
// only when the parent answers nonzero.
inline constexpr UINT kTypeListSelectionChanged = 1;
inline constexpr UINT kTypeListAfterAdd = 0x401;
inline constexpr UINT kTypeListBeforeRemove = 0x402;

class CTypeList : public CVSListBox {
public:
    void OnSelectionChanged() override;
    void OnAfterAddItem(int index) override;
    BOOL OnBeforeRemoveItem(int index) override;

private:
    LRESULT Tell(UINT message, LPARAM lParam);
};

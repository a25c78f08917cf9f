#pragma once
// A bitmap button that works as a toggle: each click flips its pushed state, and it is drawn
// sunken while pushed.

#include "platform/ui/acad/AdUiButtons.h"

class CUtlBmpPushlikeButton : public CAdUiBitmapButton {
    DECLARE_DYNAMIC(CUtlBmpPushlikeButton)

public:
    CUtlBmpPushlikeButton() = default;
    ~CUtlBmpPushlikeButton() override = default;

    // Paints what is already invalid; the new state shows at the button's next repaint.
    void SetPushed(bool pushed);
    bool IsPushed() const { return m_pushed; }

    afx_msg void OnLButtonDown(UINT flags, CPoint point);

protected:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    DECLARE_MESSAGE_MAP()

private:
    bool m_pushed = false;
};

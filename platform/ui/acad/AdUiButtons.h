#pragma once
// The CAD program's owner-drawn buttons: a face with a raised frame (sunken while pressed)
// and, for the bitmap button, its bitmap centred on the face.

#include "platform/ui/controls/Edit.h"

class CAdUiOwnerDrawButton : public CButton {
    DECLARE_DYNAMIC(CAdUiOwnerDrawButton)

public:
    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    // Owner drawing is the point of the class.
    void PreSubclassWindow() override;
    // What the face shows inside the frame.
    virtual void DrawContent(CDC& dc, const CRect& face, UINT state);
};

class CAdUiBitmapButton : public CAdUiOwnerDrawButton {
    DECLARE_DYNAMIC(CAdUiBitmapButton)

public:
    CAdUiBitmapButton() = default;
    ~CAdUiBitmapButton() override;
    CAdUiBitmapButton(const CAdUiBitmapButton&) = delete;
    CAdUiBitmapButton& operator=(const CAdUiBitmapButton&) = delete;

    // The bitmap of a module's resource; false when the module has none of that name.
    BOOL LoadBitmapResource(LPCWSTR name, HINSTANCE module);
    // Reads the caption "BITMAP|tooltip": the bitmap of that name along the resource chain,
    // and the tooltip; false when no module has the bitmap. The caption itself is kept.
    BOOL AutoLoad();
    const CString& GetToolTipText() const { return m_toolTip; }
    HBITMAP GetBitmap() const { return m_bitmap; }

protected:
    void DrawContent(CDC& dc, const CRect& face, UINT state) override;

private:
    HBITMAP m_bitmap = nullptr;
    CString m_toolTip;
};

// The application layer's bitmap button: the same button under the name its dialogs use.
class CAcUiBitmapButton : public CAdUiBitmapButton {
    DECLARE_DYNAMIC(CAcUiBitmapButton)
};

// The pick button beside a field: a bitmap button that shows the pick arrow when it has no
// bitmap of its own. Its click handler hides the dialog for picking (BeginEditorCommand).
class CAcUiPickButton : public CAdUiBitmapButton {
    DECLARE_DYNAMIC(CAcUiPickButton)

protected:
    void DrawContent(CDC& dc, const CRect& face, UINT state) override;
};

// The pick button for choosing objects.
class CAcUiSelectButton : public CAcUiPickButton {
    DECLARE_DYNAMIC(CAcUiSelectButton)
};

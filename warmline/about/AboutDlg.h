#pragma once
// The about box of the product command: the picture with the product name and the plug-in's
// file version painted over it.

#include "platform/ui/acad/AcUiDialog.h"

namespace wl {

class CAboutDlg : public CAcUiDialog {
public:
    CAboutDlg();

    const CString& GetVersion() const { return m_version; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CString m_version;
};

// The body of the product command.
void ShowAboutBox();

}  // namespace wl

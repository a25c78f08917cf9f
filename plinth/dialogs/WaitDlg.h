#pragma once
// A wait box without caption: one line of text, always on top and centred, shown from the
// construction of the object to its destruction.

#include <memory>

#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/dialogs/Dialog.h"

class CWaitDlg : public CDialog {
    DECLARE_DYNAMIC(CWaitDlg)

public:
    CWaitDlg() = default;
};

class CUtlWaitDlg {
public:
    explicit CUtlWaitDlg(CWnd* owner = acedGetAcadFrame(),
                         CString text = L"Пожалуйста, подождите...");
    ~CUtlWaitDlg();
    CUtlWaitDlg(const CUtlWaitDlg&) = delete;
    CUtlWaitDlg& operator=(const CUtlWaitDlg&) = delete;

    void hideWindow();
    // Shows the box again and lets it paint.
    void showWindow();
    // Runs the messages that wait, so that the box and the program stay responsive.
    void pumpMessage();

    CWaitDlg* Dialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<CWaitDlg> m_dialog;
};

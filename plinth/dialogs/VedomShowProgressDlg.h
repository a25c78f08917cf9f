#pragma once
// A simple progress window: a title and a bar, no break button, and the wait cursor while
// it is open.

#include "platform/ui/dialogs/Dialog.h"

class CVedomShowProgressDlg : public CDialog {
public:
    explicit CVedomShowProgressDlg(CString title, CWnd* parent = nullptr);
    ~CVedomShowProgressDlg() override;
    CVedomShowProgressDlg(const CVedomShowProgressDlg&) = delete;
    CVedomShowProgressDlg& operator=(const CVedomShowProgressDlg&) = delete;

    void Open();
    // Ends the wait cursor; the window stays until the object goes.
    void Close();
    // Full 32-bit bounds.
    void SetRange(int lower, int upper);
    void SetPos(int position);
    void SetStep(int step);
    void StepIt();

private:
    void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    int m_templateId;
    CString m_title;
    CWnd* m_progress = nullptr;
    bool m_waiting = false;
};

#pragma once
// A modeless progress dialog with a title, a bar and a break button. Every move of the bar
// runs the waiting messages, so the dialog stays responsive; the break button (Escape, the
// close box) only raises a flag that the running work reads.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ProgressCtrl.h"

class CProgressDlg : public CAcUiDialog {
public:
    explicit CProgressDlg(CWnd* parent = nullptr);
    ~CProgressDlg() override;
    CProgressDlg(const CProgressDlg&) = delete;
    CProgressDlg& operator=(const CProgressDlg&) = delete;

    // Disables the owner while the dialog is open; false, with the owner enabled again, when
    // the window cannot be made.
    BOOL Create(CWnd* owner = nullptr);
    // Shown as the caption when the window is made.
    void setTitle(CString title) { m_title = title; }
    // Both bounds go to the bar as 16-bit values.
    void SetRange(int lower, int upper);
    int SetPos(int position);
    int OffsetPos(int increment);
    int SetStep(int step);
    int StepIt();
    void HideCancelButton();
    // Ends the dialog and enables its owner again.
    void close();

    BOOL IsCancelled() const { return m_cancelled; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Return and the hidden OK button never close the dialog.
    void OnOK() override {}
    void OnCancel() override { m_cancelled = TRUE; }
    void PumpMessages();
    void ReEnableParent();

private:
    CProgressCtrl m_progress;
    BOOL m_cancelled = FALSE;
    int m_lower = 0;
    int m_upper = 100;
    int m_step = 1;
    BOOL m_parentDisabled = FALSE;
    CString m_title;
};

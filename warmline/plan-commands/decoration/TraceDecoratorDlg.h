#pragma once
// The choice of what the trace decoration draws. The box of the leaders is the master of
// the five kinds of leader ends: it shows their common state, or indeterminate when they
// differ, and a click on it clears or sets them all.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/Edit.h"

namespace wl::plan {

class CTraceDecoratorDlg : public CAcUiDialog {
public:
    explicit CTraceDecoratorDlg(CWnd* parent = nullptr);

    // The bits chosen, after OK.
    int GetFlags() const { return m_flags; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnLeaders();
    afx_msg void OnLeaderKind();
    DECLARE_MESSAGE_MAP()

private:
    CButton m_leaders;
    int m_flags = 0;
};

// True on OK, with the bits chosen.
bool ShowTraceDecoratorDlg(int& flags);

}  // namespace wl::plan

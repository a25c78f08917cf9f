#pragma once
// "Нумерация характерных точек": per kind of vertex the prefix, the first number and the
// ordinate text of the numbering, and whether end points are numbered at all. On OK the
// prefixes, ordinate texts and "miss-end-point" go into the options, kept for later commands.

#include <array>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "warmline/plan-commands/numbering/CharPointKinds.h"

namespace wl::plan {

class CCharPointNumOptDlg : public CAcUiDialog {
public:
    explicit CCharPointNumOptDlg(CharPointCounters& counters, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    CharPointCounters& m_counters;
    // Checked when end points are numbered: "miss-end-point" the other way round.
    int m_endPoints;
    std::array<int, 3> m_starts;
    std::array<CString, 3> m_prefixes;
    std::array<CString, 3> m_ordinates;
    CAcUiSelectButton m_view;
};

// Modal, with the plug-in's resources current; true on OK.
bool ShowCharPointNumOptDlg(CharPointCounters& counters);

}  // namespace wl::plan

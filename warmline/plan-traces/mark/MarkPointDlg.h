#pragma once
// The properties of an elevation mark: its type, level and group. It edits the caller's record
// only on OK. For several marks at once (the mark editor's group edit) type and level are shown
// but locked, and a star with its tip tells when their levels differ.

#include <memory>

#include "controls/NumberEdit.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/windows/Gdi.h"
#include "terrain/marks/GroundMark.h"

namespace wl::plan {

class CMarkPointDlg : public CAcUiDialog {
public:
    explicit CMarkPointDlg(dtm::CGroundMark& info, CWnd* parent = nullptr);

    void SetMultiple(bool multiple) { m_multiple = multiple; }
    void SetDifferent(bool different) { m_different = different; }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The star's tip, while the levels differ.
    const CToolTipCtrl* Tip() const { return m_tip.get(); }

    afx_msg void OnView();
    afx_msg void OnProject();
    afx_msg void OnNatural();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpLevel();
    void ShowDifferentLevels();

    dtm::CGroundMark& m_info;
    bool m_multiple = false;
    bool m_different = false;
    kest::controls::CNumberEdit m_level;
    CEdit m_groupBox;
    CString m_group;
    CStatic m_star;
    CAcUiSelectButton m_view;
    CFont m_levelFont;
    std::unique_ptr<CToolTipCtrl> m_tip;
};

}  // namespace wl::plan

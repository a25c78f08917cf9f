#pragma once
// The title-block form: the 18 texts of a stamp record in boxes laid out like the title
// block. Given a record of defaults, each box's context menu can put its default back.

#include <memory>
#include <vector>

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AcUiEdit.h"
#include "project/model/ProjectItems.h"

namespace kest::project {

// Sent to the dialog by a box's "По умолчанию", with the box's id as the second parameter.
inline constexpr UINT WM_STAMP_FIELD_DEFAULT = 0x7401;

class CStampItemEdit : public CAcUiEdit {
public:
    explicit CStampItemEdit(bool hasDefaults = false) : m_hasDefaults(hasDefaults) {}

protected:
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The menu of a box whose dialog has defaults, greyed where the edit cannot act.
    void ShowOwnMenu(CPoint point);

    bool m_hasDefaults;
};

class CStampAttrDlg : public CAcUiDialog {
public:
    // `defaults` may be null; the record changes only on OK.
    CStampAttrDlg(StampAttributes& record, StampAttributes* defaults, CWnd* parent = nullptr);

    void SetHelpPath(const CString& path) { m_helpPath = path; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg LRESULT OnDefault(WPARAM wParam, LPARAM lParam);
    // F1: the help file when one is set, else the dialog's own help handling.
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()

private:
    StampAttributes& m_record;
    StampAttributes* m_defaults;
    CString m_helpPath;
    // One per field, in the record's order.
    std::vector<std::unique_ptr<CStampItemEdit>> m_fields;
};

}  // namespace kest::project

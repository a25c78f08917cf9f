#pragma once
// Asks whether files being attached are first copied into the project folder: IDYES copy
// and attach the copies, IDNO attach them where they are, IDCANCEL nothing.

#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/Edit.h"

namespace kest::project {

class CProjCopyPromptDlg : public CAcUiDialog {
public:
    // The template of the language set when the dialog is made.
    explicit CProjCopyPromptDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CButton m_copy;
};

}  // namespace kest::project

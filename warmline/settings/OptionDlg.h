#pragma once
// The options dialog: a page per side of the plug-in under one tab control, and the buttons
// that reset, load and save the options.

#include <memory>
#include <vector>

#include "platform/ui/acad/AcUiTabDialog.h"

namespace options {

// The nine coordinate formats, index = number of decimals; filled by the first dialog and
// kept while the plug-in is loaded.
const std::vector<CString>& PrecisionFormats();

class COptionDlg : public CAcUiTabMainDialog {
public:
    explicit COptionDlg(CWnd* parent = nullptr);
    ~COptionDlg() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Reads every page back, one after the other; a page that fails stays shown.
    void OnOK() override;
    afx_msg void OnDefaults();
    afx_msg void OnLoad();
    afx_msg void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    struct PageEntry {
        std::unique_ptr<CAdUiTabChildDialog> page;
        UINT templateId;
        CString title;
    };

    // Shows each page and reads it back; false, with the failing page shown and its control
    // focused, when one fails.
    bool ReadPagesBack();
    // The dialog opens again once the running command has ended.
    static void Reopen();

    CAdUiTab m_tab;
    std::vector<PageEntry> m_pages;
};

}  // namespace options

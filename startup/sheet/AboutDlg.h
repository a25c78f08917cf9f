#pragma once
// The about box: the product's caption, its version and the maker.

#include "platform/ui/dialogs/Dialog.h"
#include "startup/cad/VersionInfo.h"
#include "startup/sheet/SheetTexts.h"

class CAboutDlg : public CDialog, public CLanguageView {
    DECLARE_DYNAMIC(CAboutDlg)

public:
    CAboutDlg(const CString* caption, CVersionInfo* version, startup::SheetTexts* texts);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void RefreshLanguage() override { ApplyLanguage(); }
    void ApplyLanguage();
    const CString& VersionLine() const { return m_versionLine; }
    const CString& MakerLine() const { return m_makerLine; }

private:
    void BuildLines();

    const CString* m_caption;
    CVersionInfo* m_version;
    startup::SheetTexts* m_texts;
    CString m_makerLine;
    CString m_versionLine;
};

#include "startup/sheet/AboutDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "startup/sheet/SheetDialogs.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

CAboutDlg::CAboutDlg(const CString* caption, CVersionInfo* version, startup::SheetTexts* texts)
    : CDialog(IDD_ABOUTBOX), m_caption(caption), m_version(version), m_texts(texts) {
    BuildLines();
}

void CAboutDlg::BuildLines() {
    m_makerLine = m_texts->makerLine;
    m_versionLine = (m_caption != nullptr ? *m_caption : CString()) + m_texts->versionInfix +
                    (m_version != nullptr ? m_version->version : CString());
}

void CAboutDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, 1064, m_makerLine);
    DDX_Text(exchange, 1029, m_versionLine);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyLanguage();
    SetWindowText(m_texts->aboutPrefix + (m_caption != nullptr ? *m_caption : CString()));
    UpdateData(FALSE);
    return TRUE;
}

void CAboutDlg::ApplyLanguage() {
    if (m_version != nullptr && m_version->languages != nullptr) {
        const CLanguagePack& pack = *m_version->languages;
        pack.GetString(600, m_texts->aboutPrefix);
        pack.GetString(601, m_texts->versionInfix);
        pack.GetString(603, m_texts->makerLine);
    }
    BuildLines();
}

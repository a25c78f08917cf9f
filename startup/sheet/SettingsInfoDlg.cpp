#include "startup/sheet/SettingsInfoDlg.h"

#include <vector>

#include "platform/ui/dialogs/DataExchange.h"
#include "startup/sheet/SheetDialogs.h"

namespace {

constexpr UINT kLanguageList = 1032;
constexpr UINT kCommandLine = 1053;

}  // namespace

IMPLEMENT_DYNAMIC(CSettingsInfoDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsInfoDlg, CPropertyPage)
ON_CONTROL(CBN_SELCHANGE, 1032, OnLanguageChosen)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CSettingsInfoDlg::CSettingsInfoDlg(CLanguagePack* languages, CString* addParams)
    : CPropertyPage(IDD_SETTINGS_PAGE), m_addParams(addParams), m_languages(languages) {}

void CSettingsInfoDlg::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, kLanguageList, m_languageList);
    DDX_Control(exchange, kCommandLine, m_commandLine);
    DDX_Text(exchange, 1049, m_localisationGroup);
    DDX_Text(exchange, 1051, m_languageLabel);
    DDX_Text(exchange, 1050, m_additionalGroup);
    DDX_Text(exchange, 1052, m_commandLineLabel);
}

BOOL CSettingsInfoDlg::OnInitDialog() {
    ApplyLanguage();
    CPropertyPage::OnInitDialog();
    std::vector<CString> names;
    if (m_languages != nullptr) m_languages->GetLanguageNames(names);
    if (names.empty()) {
        m_languageList.InsertString(0, L"Русский");
        m_languageList.SetCurSel(0);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        m_languageList.InsertString(static_cast<int>(i), names[i]);
        if (names[i] == m_languages->GetCurrent()) m_languageList.SetCurSel(static_cast<int>(i));
    }
    if (m_addParams != nullptr) m_commandLine.SetWindowText(*m_addParams);
    return TRUE;
}

void CSettingsInfoDlg::OnLanguageChosen() {
    const int selected = m_languageList.GetCurSel();
    if (selected < 0 || m_languages == nullptr) return;
    CString name;
    m_languageList.GetLBText(selected, name);
    if (name != m_languages->GetCurrent()) m_languages->SetLanguage(name);
    UpdateData(FALSE);
}

void CSettingsInfoDlg::OnDestroy() {
    if (m_addParams != nullptr) m_commandLine.GetWindowText(*m_addParams);
    CPropertyPage::OnDestroy();
}

void CSettingsInfoDlg::ApplyLanguage() {
    if (m_languages == nullptr) return;
    m_languages->GetString(501, m_localisationGroup);
    m_languages->GetString(502, m_languageLabel);
    m_languages->GetString(503, m_additionalGroup);
    m_languages->GetString(504, m_commandLineLabel);
}

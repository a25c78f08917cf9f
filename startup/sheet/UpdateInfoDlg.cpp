#include "startup/sheet/UpdateInfoDlg.h"

#include "platform/base/interaction/ShellExecute.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/Mouse.h"
#include "startup/sheet/SheetDialogs.h"

namespace {

constexpr UINT kProgress = 1021;
constexpr UINT kCheck = 1030;
constexpr UINT kDownload = 1027;
constexpr UINT kTimerMs = 1000;
constexpr int kMarqueeMs = 50;

bool IsWebAddress(const CString& address) {
    const int colon = address.Find(L"://");
    if (colon < 0) return false;
    const CString scheme = address.Left(colon);
    return scheme.CompareNoCase(L"http") == 0 || scheme.CompareNoCase(L"https") == 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CUpdateInfoDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CUpdateInfoDlg, CPropertyPage)
ON_WM_TIMER()
ON_BN_CLICKED(1027, OnDownload)
ON_BN_CLICKED(1030, OnCheckClicked)
END_MESSAGE_MAP()

CUpdateInfoDlg::CUpdateInfoDlg(CUpdateInfo* info, CVersionInfo* version, bool* checkUpdates)
    : CPropertyPage(IDD_UPDATE_PAGE),
      m_info(info),
      m_version(version),
      m_checkUpdates(checkUpdates) {}

void CUpdateInfoDlg::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, kProgress, m_progress);
    const std::pair<int, CString*> texts[] = {
        {1022, &m_installedVersion}, {1023, &m_specialBuild},     {1024, &m_publishedVersion},
        {1025, &m_publishedDate},    {1028, &m_description},      {1060, &m_currentGroup},
        {1061, &m_siteGroup},        {1062, &m_descriptionGroup}, {1063, &m_checkLabel},
        {1027, &m_downloadText}};
    for (const auto& [id, text] : texts) DDX_Text(exchange, id, *text);
}

BOOL CUpdateInfoDlg::OnInitDialog() {
    ApplyLanguage();
    CPropertyPage::OnInitDialog();
    if (m_version != nullptr) {
        m_installedVersion = m_version->version;
        m_specialBuild = m_version->specialBuild;
    }
    SetTimer(m_hWnd, kTimerId, kTimerMs, nullptr);
    m_progress.ModifyStyle(0, PBS_MARQUEE);
    if (m_checkUpdates != nullptr && *m_checkUpdates)
        ::SendMessageW(::GetDlgItem(m_hWnd, kCheck), BM_SETCHECK, BST_CHECKED, 0);
    return TRUE;
}

BOOL CUpdateInfoDlg::OnSetActive() {
    if (!m_activated) m_progress.SetMarquee(TRUE, kMarqueeMs);
    m_activated = true;
    return CPropertyPage::OnSetActive();
}

void CUpdateInfoDlg::OnTimer(UINT_PTR) {
    if (m_info == nullptr || m_info->IsRunning()) return;
    m_progress.SetMarquee(FALSE, 0);
    m_progress.EnableWindow(FALSE);
    m_progress.Invalidate();
    m_publishedVersion = m_info->version;
    m_publishedDate = m_info->date;
    m_description = m_info->description;
    KillTimer(m_hWnd, kTimerId);
    UpdateData(FALSE);
}

void CUpdateInfoDlg::OnDownload() {
    if (m_info == nullptr || m_info->IsRunning() || !IsWebAddress(m_info->downloadAddress)) return;
    ShellExecuteW(nullptr, L"open", m_info->downloadAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void CUpdateInfoDlg::OnCheckClicked() {
    if (m_checkUpdates != nullptr)
        *m_checkUpdates =
            ::SendMessageW(::GetDlgItem(m_hWnd, kCheck), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CUpdateInfoDlg::ApplyLanguage() {
    if (m_info == nullptr || m_info->languages == nullptr) return;
    const CLanguagePack& pack = *m_info->languages;
    pack.GetString(401, m_currentGroup);
    pack.GetString(402, m_siteGroup);
    pack.GetString(403, m_descriptionGroup);
    pack.GetString(404, m_checkLabel);
    pack.GetString(405, m_downloadText);
}

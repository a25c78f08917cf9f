#include "startup/sheet/AllControlsSheet.h"

#include "startup/cad/CommandLine.h"
#include "startup/sheet/SheetDialogs.h"

namespace {

constexpr UINT kCommandMask = 0xFFF0;
constexpr int kButtonShift = 6;
constexpr int kLinkLeft = 10;
constexpr int kLinkRight = 85;

CString Caption(const CString* caption) { return caption != nullptr ? *caption : CString(); }

}  // namespace

IMPLEMENT_DYNAMIC(CAllControlsSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CAllControlsSheet, CPropertySheet)
ON_WM_SYSCOMMAND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CAllControlsSheet::CAllControlsSheet(CLoaderConfig* config,
                                     const std::vector<CAcadProduct>& products,
                                     const CString* caption, CString* cad, CString* param,
                                     CString* workDir, CString* addParams, CUpdateInfo* update,
                                     CVersionInfo* version, bool* checkUpdates, int mode,
                                     UINT startPage)
    : CPropertySheet(Caption(caption), nullptr, startPage),
      m_about(caption, version, &m_texts),
      m_choicePage(config, products, caption, mode, &m_texts),
      m_updatePage(update, version, checkUpdates),
      m_settingsPage(&config->languages, addParams),
      m_cad(cad),
      m_param(param),
      m_workDir(workDir),
      m_caption(caption),
      m_config(config) {}

CAllControlsSheet::~CAllControlsSheet() {
    m_config->languages.RegisterWindows(nullptr, nullptr, nullptr, nullptr, nullptr);
}

INT_PTR CAllControlsSheet::DoModal() {
    PrepareSheet();
    return CPropertySheet::DoModal();
}

void CAllControlsSheet::PrepareSheet() {
    if (m_prepared) return;
    m_prepared = true;
    m_icon = startup::ProductArtFor(Caption(m_caption)).icon;
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_USEHICON;
    m_psh.nStartPage = 0;
    AddPage(&m_choicePage);
    AddPage(&m_updatePage);
    AddPage(&m_settingsPage);
    m_config->languages.RegisterWindows(this, &m_choicePage, &m_updatePage, &m_settingsPage,
                                        &m_about);
}

CString CAllControlsSheet::AboutItemText() const {
    return m_texts.aboutPrefix + Caption(m_caption);
}

BOOL CAllControlsSheet::OnInitDialog() {
    if (CMenu* menu = GetSystemMenu(FALSE)) {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, kAboutCommand, AboutItemText());
    }
    CPropertySheet::OnInitDialog();
    if (CWnd* help = GetDlgItem(IDHELP)) help->ShowWindow(SW_HIDE);
    for (const int id : {IDOK, IDCANCEL})
        if (CWnd* button = GetDlgItem(id)) {
            CRect rect;
            button->GetWindowRect(&rect);
            ScreenToClient(&rect);
            rect.OffsetRect(rect.Width() + kButtonShift, 0);
            button->MoveWindow(&rect);
        }
    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect rect;
        ok->GetWindowRect(&rect);
        ScreenToClient(&rect);
        m_supportLink.Create(L"Служба технической поддержки", WS_CHILD | WS_VISIBLE,
                             CRect(kLinkLeft, rect.top - 2, kLinkRight, rect.bottom), this,
                             kSupportLink);
        m_supportLink.SetURL(m_config->GetSupportUrl(m_config->languages.GetCurrent()));
        m_supportLink.SizeToContent();
    }
    ApplyLanguage();
    return TRUE;
}

void CAllControlsSheet::ApplyLanguage() {
    if (m_hWnd == nullptr) return;
    const CLanguagePack& pack = m_config->languages;
    const std::pair<int, CWnd*> buttons[] = {
        {100, GetDlgItem(IDOK)}, {101, GetDlgItem(IDCANCEL)}, {102, &m_supportLink}};
    for (const auto& [number, window] : buttons) {
        CString text;
        if (window != nullptr && window->GetSafeHwnd() != nullptr && pack.GetString(number, text))
            window->SetWindowText(text);
    }
    if (m_supportLink.GetSafeHwnd() != nullptr) {
        m_supportLink.SetURL(m_config->GetSupportUrl(pack.GetCurrent()));
        m_supportLink.SizeToContent();
    }
    if (CTabCtrl* tabs = GetTabControl()) {
        const std::pair<int, int> tabTexts[] = {{0, 200}, {1, 400}, {2, 500}};
        for (const auto& [tab, number] : tabTexts) {
            CString text;
            if (!pack.GetString(number, text)) continue;
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = text.GetBuffer();
            tabs->SetItem(tab, &item);
            text.ReleaseBuffer();
        }
    }
    pack.GetString(600, m_texts.aboutPrefix);
    if (CMenu* menu = GetSystemMenu(FALSE))
        menu->ModifyMenu(kAboutCommand, MF_BYCOMMAND | MF_STRING, kAboutCommand, AboutItemText());
}

void CAllControlsSheet::OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & kCommandMask) == kAboutCommand)
        m_about.DoModal();
    else
        CPropertySheet::OnSysCommand(id, lParam);
}

void CAllControlsSheet::OnDestroy() {
    SetActivePage(&m_choicePage);
    m_choicePage.TakeSelection();
    m_chosen = m_choicePage.GetChosenProduct();
    *m_cad = m_choicePage.GetExecutable();
    CCadRelease release;
    if (m_config->FindRelease(m_choicePage.GetYear(), release)) {
        *m_param = startup::BuildCommandLine(m_chosen, *m_config, release.kestDir,
                                             m_config->arxFiles, m_config->switches);
        *m_workDir = startup::BuildWorkDir(release.kestDir);
    }
    CPropertySheet::OnDestroy();
}

/*
 * Builds the tabbed options dialog from the table of pages and carries out its OK, reset, load and
 * save buttons. OK and save both go through ReadPagesBack, which has to succeed before anything is
 * confirmed. Reset, load and save close the dialog and queue its command again, so that new pages
 * open on the options as they then stand.
 */
#include "warmline/settings/OptionDlg.h"

#include "common/system/MessageBoxes.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/ed/DocManager.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/module/App.h"
#include "warmline/resource.h"
#include "warmline/settings/OptionPages.h"

namespace options {

namespace {

std::vector<CString>& Formats() {
    static std::vector<CString> formats;
    return formats;
}

constexpr const wchar_t* kAllFiles = L"Все файлы (*.*)|*.*||";

wl::COptions& Options() { return wl::GetApp()->GetConfig().GetOptions(); }

}  // namespace

const std::vector<CString>& PrecisionFormats() { return Formats(); }

BEGIN_MESSAGE_MAP(COptionDlg, CAcUiTabMainDialog)
ON_BN_CLICKED(IDC_OPTION_DEFAULTS, OnDefaults)
ON_BN_CLICKED(IDC_OPTION_LOAD, OnLoad)
ON_BN_CLICKED(IDC_OPTION_SAVE, OnSave)
END_MESSAGE_MAP()

COptionDlg::COptionDlg(CWnd* parent) : CAcUiTabMainDialog(IDD_OPTION_FRAME, parent) {
    // The list outlives the dialog, so a second dialog must not append the nine formats again.
    if (Formats().empty()) {
        CString format = L"0";
        Formats().push_back(format);
        for (int decimals = 1; decimals <= 8; ++decimals) {
            // The first pass turns 0 into 0.0 and later ones add a zero, 0.00 and so on to eight
            // decimals, so the index equals the number of decimals.
            format += decimals == 1 ? L".0" : L"0";
            Formats().push_back(format);
        }
    }
}

COptionDlg::~COptionDlg() = default;

void COptionDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabMainDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_OPTION_TABS, m_tab);
}

BOOL COptionDlg::OnInitDialog() {
    const BOOL result = CAcUiTabMainDialog::OnInitDialog();
    SetAcadTabPointer(&m_tab);
    for (const OptionPage& page : OptionPages())
        m_pages.push_back(PageEntry{page.make(), page.templateId, page.title});
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        PageEntry& entry = m_pages[index];
        // The tab control gets a plain pointer, and the page stays owned by m_pages.
        m_tab.AddTab(static_cast<int>(index), entry.title, entry.templateId, entry.page.get());
    }
    SetWindowText(CString(L"Настройки ") + L"Калорис");
    return result;
}

bool COptionDlg::ReadPagesBack() {
    CAdUiTab* tab = GetTabControl();
    if (tab == nullptr) return false;
    // Hides the switching from page to page. Drawing has to be turned on again on both ways out of
    // the loop.
    SetRedraw(FALSE);
    for (int index = 0; index < tab->GetTabCount(); ++index) {
        // A page may not have been shown yet, so it is made active before its controls are read.
        tab->SetActiveTab(index);
        if (!tab->GetDialogPtr(index)->UpdateData(TRUE)) {
            SetRedraw(TRUE);
            Invalidate();
            // The failed check focused its control; the repaint must not take that away.
            if (CWnd* focused = CWnd::GetFocus()) focused->SetFocus();
            return false;
        }
    }
    SetRedraw(TRUE);
    return true;
}

void COptionDlg::OnOK() {
    // When a page fails, the base handler is not called and the dialog stays open on that page.
    if (ReadPagesBack()) CAcUiTabMainDialog::OnOK();
}

void COptionDlg::Reopen() {
    // The newline enters the command, as pressing Enter would.
    acDocManager->sendStringToExecute(acDocManager->curDocument(), L"WL_OPT\n", true, false, false);
}

void COptionDlg::OnDefaults() {
    if (!cmnMsgOut::QuestionBox(
            L"Загрузка настроек по умолчанию приведет к потере текущих.\n Продолжить?", false))
        return;
    // Cancelled rather than confirmed, so that the pages' edits are not stored over the defaults
    // built next.
    CAcUiTabMainDialog::OnCancel();
    Options().BuildSchema();
    Reopen();
}

void COptionDlg::OnLoad() {
    if (!cmnMsgOut::QuestionBox(L"Загрузка новых настроек приведет к потере текущих.\n Продолжить?",
                                false))
        return;
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST, kAllFiles);
    // Without a chosen file the options are untouched and the dialog stays open.
    if (dialog.DoModal() != IDOK) return;
    Options().Load(dialog.GetPathName(), true);
    CAcUiTabMainDialog::OnCancel();
    Reopen();
}

// A new file may be named, so the file need not exist; the pages are read back as OK reads
// them, so that a page never shown or holding a bad number writes nothing wrong.
void COptionDlg::OnSave() {
    CFileDialog dialog(FALSE, L"opt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAllFiles);
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    // A page that fails its check ends the save here, before a file is written, with the dialog
    // still open.
    if (!ReadPagesBack()) return;
    // Confirming comes before Save, so that the file gets the edits from the pages and not the
    // options as they were when the dialog opened.
    CAcUiTabMainDialog::OnOK();
    if (!Options().Save(path)) wl::ReportOptionsSaveFailure(path);
    Reopen();
}

}  // namespace options

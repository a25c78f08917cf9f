#include "project/ui/files/NewFileDlg.h"

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/DynamicLayout.h"
#include "platform/ui/windows/MessageMap.h"
#include "plinth/common/NameChecks.h"
#include "plinth/interact/FilePrompt.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/resource.h"

namespace kest::project {

void CTemplateBrowseEdit::OnBrowse() {
    ACHAR path[cmnAcadDB::kMaxFilePath] = {};
    if (cmnAcadDB::getFile(ui::MenuOpen, L"", L"dwt", L"CreateFileDlg", path) == RTNORM)
        SetWindowText(path);
}

CProjFileNewDlg::CProjFileNewDlg(FileCreateData* data, CWnd* parent)
    : CAcUiDialog(static_cast<UINT>(ui::NewDrawingDialogId), parent), m_data(data) {}

void CProjFileNewDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_NEW_NAME, m_name);
    DDX_Control(exchange, IDC_NEW_TEMPLATE, m_template);
}

BEGIN_MESSAGE_MAP(CProjFileNewDlg, CAcUiDialog)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

void CProjFileNewDlg::OnGetMinMaxInfo(MINMAXINFO* limits) {
    if (m_height == 0) return;
    limits->ptMinTrackSize.y = m_height;
    limits->ptMaxTrackSize.y = m_height;
}

BOOL CProjFileNewDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    CRect frame;
    GetWindowRect(&frame);
    m_height = frame.Height();
    EnableDynamicLayout();
    if (CMFCDynamicLayout* layout = GetDynamicLayout()) {
        for (const UINT id : {IDC_NEW_GROUP, IDC_NEW_FOLDER, IDC_NEW_NAME, IDC_NEW_TEMPLATE})
            layout->AddItem(id, CMFCDynamicLayout::MoveNone(),
                            CMFCDynamicLayout::SizeHorizontal(100));
        for (const UINT id : {IDOK, IDCANCEL})
            layout->AddItem(id, CMFCDynamicLayout::MoveHorizontal(100),
                            CMFCDynamicLayout::SizeNone());
    }
    if (CWnd* folder = GetDlgItem(IDC_NEW_FOLDER); folder != nullptr)
        folder->SetWindowText(m_data->folder);
    m_template.EnableBrowseButton(TRUE, L"...");
    m_template.SetWindowText(m_data->templatePath);
    if (CFont* font = m_name.GetFont(); font != nullptr) {
        LOGFONTW look{};
        font->GetLogFont(&look);
        look.lfHeight = 14;
        look.lfWeight = 400;
        m_nameFont = std::make_unique<CFont>();
        if (m_nameFont->CreateFontIndirect(&look)) m_name.SetFont(m_nameFont.get());
    }
    return TRUE;
}

void CProjFileNewDlg::OnOK() {
    CString name;
    m_name.GetWindowText(name);
    if (!cmnCommonFuncs::isValidFileName(name)) {
        cmnCommonFuncs::BadNameMessage(CString());
        m_name.SetFocus();
        return;
    }
    CString path = m_data->folder + L"\\" + name;
    // Case-sensitive on purpose: "Plan.DWG" becomes "Plan.DWG.dwg", as users have known it.
    if (name.Right(4) != L".dwg") path += L".dwg";
    if (cmnCommonFuncs::IsFileExist(path)) {
        CString message;
        message.Format(ui::MsgFileExists, static_cast<const wchar_t*>(path));
        AfxMessageBox(message, MB_OK);
        m_name.SetFocus();
        m_name.SetSel(0, -1);
        m_name.SendMessage(EM_SCROLLCARET, 0, 0);
        return;
    }
    CString chosenTemplate;
    m_template.GetWindowText(chosenTemplate);
    EndDialog(IDOK);
    m_data->filePath = path;
    m_data->templatePath = chosenTemplate;
}

}  // namespace kest::project

#include "warmline/settings/profile/SectionDlg.h"

#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kGroup = L"trace-cut-opt";

}  // namespace

BOOL CSectionDlg::OnInitDialog() {
    BindOption(IDC_CUT_PICTURE, kGroup, L"cut-opt");
    BindOption(IDC_CUT_DIM, kGroup, L"cut-opt-dim");
    BindOption(IDC_CUT_NOTE, kGroup, L"cut-opt-note");
    BindOption(IDC_CUT_FRAME, kGroup, L"trace-cut-frame-opt");
    BindOption(IDC_CUT_NUMBER_TEXT, kGroup, L"trace-cut-note-text-opt");
    return COptionPage::OnInitDialog();
}

void CSectionDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr || !UpdateData(TRUE)) return;
    StoreRecords();
}

}  // namespace options

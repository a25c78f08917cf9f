/*
 * Collects a borehole's marking and ground layers, working directly on the caller's record. The
 * list control shares the record's set of layers: adding runs the ground dialog and inserts its
 * result, removing erases the layer behind the line. Confirming asks for at least one layer first,
 * then for a marking.
 */
#include "warmline/profile-boreholes/BoreholeDlg.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/profile-boreholes/BoreGroundDlg.h"
#include "warmline/profile-boreholes/BoreholeIds.h"

namespace wl::profile {
namespace {

constexpr const wchar_t* kCaption = L"Скважина";

}  // namespace

void CGroundList::CreateNewItem() {
    BoreGroundInfo ground;
    CBoreGroundDlg dialog(ground, this);
    if (dialog.DoModal() != IDOK) return;
    const auto [layer, inserted] = m_grounds.insert(ground);
    if (!inserted) return;
    CString text;
    text.Format(L"%s - %.2fм", ground.name.GetString(), ground.depth);
    const int line = AddItem(text, 0, -1);
    // A set element keeps its address while others are inserted or erased, so the pointer holds
    // until this very layer is erased.
    SetItemData(line, reinterpret_cast<DWORD_PTR>(&*layer));
}

BOOL CGroundList::RemoveItem(int index) {
    const auto* layer = reinterpret_cast<const BoreGroundInfo*>(GetItemData(index));
    // The layer is found by address, since that is all the line stores. The pointer is read before
    // the base call, which drops the line together with its item data.
    for (auto held = m_grounds.begin(); held != m_grounds.end(); ++held) {
        if (&*held != layer) continue;
        m_grounds.erase(held);
        break;
    }
    return CVSListBox::RemoveItem(index);
}

CBoreholeDlg::CBoreholeDlg(BoreholeInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_BOREHOLE, parent), m_info(info), m_grounds(info.grounds) {}

void CBoreholeDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_BOREHOLE_MARK, m_info.mark);
    DDX_Control(exchange, IDC_BOREHOLE_GROUNDS, m_grounds);
}

BOOL CBoreholeDlg::OnInitDialog() {
    SetDialogName(L"ВЛ-Скважина");
    // The base call runs the data exchange that attaches the list control, so its buttons and
    // title are set only after it.
    CAcUiDialog::OnInitDialog();
    m_grounds.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE);
    m_grounds.SetWindowText(L"Грунты");
    return TRUE;
}

void CBoreholeDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_info.grounds.empty()) {
        MessageBox(L"Необходимо добавить хотя бы один тип грунта!", kCaption,
                   MB_OK | MB_ICONWARNING);
        m_grounds.SetFocus();
        return;
    }
    if (m_info.mark.IsEmpty()) {
        MessageBox(L"Введите маркировку скважины!", kCaption, MB_OK | MB_ICONERROR);
        GetDlgItem(IDC_BOREHOLE_MARK)->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

INT_PTR ShowBoreholeDlg(BoreholeInfo& info) {
    CBoreholeDlg dialog(info);
    return plan::ShowPlanDialog(dialog);
}

}  // namespace wl::profile

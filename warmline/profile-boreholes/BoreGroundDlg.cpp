/*
 * Lets the user pick one ground from the ground hatch settings and type its depth, and writes both
 * straight into the caller's record. Opening fills the box from the shared settings and selects
 * the ground the record already names. Confirming copies the choice back and closes only with a
 * ground selected and a depth in range.
 */
#include "warmline/profile-boreholes/BoreGroundDlg.h"

#include <list>

#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/profile-boreholes/BoreholeIds.h"

namespace wl::profile {
namespace {

// In metres, both ends allowed: 0.1 and 100 pass, 0.05 and 100.5 are refused. The message in OnOK
// spells out the same numbers, so they change together.
constexpr double kLeastDepth = 0.1;
constexpr double kGreatestDepth = 100.0;

}  // namespace

CBoreGroundDlg::CBoreGroundDlg(BoreGroundInfo& ground, CWnd* parent)
    : CAcUiDialog(IDD_BORE_GROUND, parent), m_ground(ground) {}

void CBoreGroundDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_BORE_GROUND_TYPE, m_type);
    DDX_NumEdit(exchange, IDC_BORE_GROUND_DEPTH, m_depth, true);
}

BOOL CBoreGroundDlg::OnInitDialog() {
    const CGroundHatchHolder* settings = CGroundHatchHolder::Instance();
    if (!settings->IsLoaded()) {
        EndDialog(IDCANCEL);
        CString text;
        text.Format(L"Не удалось загрузить файл настройки грунтов по пути\n%s",
                    CGroundHatchHolder::FilePath().GetString());
        MessageBox(text, L"Скважина", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    std::list<CString> names;
    if (!settings->GetNames(names)) return FALSE;
    SetDialogName(L"ВЛ-Грунт");
    if (!CAcUiDialog::OnInitDialog()) return FALSE;
    for (const CString& name : names) m_type.AddString(name);
    int selected = m_type.FindStringExact(-1, m_ground.name);
    // The exact search ignores case; the record's name must match as written.
    if (selected != CB_ERR) {
        CString text;
        m_type.GetLBText(selected, text);
        if (text != m_ground.name) selected = CB_ERR;
    }
    // This search matches by prefix and wraps round the list. If it finds nothing either, CB_ERR
    // leaves the box without a selection, and OnOK then keeps the dialog open.
    if (selected == CB_ERR) selected = m_type.FindString(0, L"Пусто");
    m_type.SetCurSel(selected);
    m_depth.SetValue(m_ground.depth);
    return TRUE;
}

void CBoreGroundDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    const int selected = m_type.GetCurSel();
    if (selected == CB_ERR) {
        m_type.SetFocus();
        return;
    }
    m_type.GetLBText(selected, m_ground.name);
    m_ground.depth = m_depth.GetValue();
    if (m_ground.depth < kLeastDepth || m_ground.depth > kGreatestDepth) {
        MessageBox(L"Введите значение от 0.1 до 100", nullptr, MB_OK);
        m_depth.SetFocus();
        return;
    }
    EndDialog(IDOK);
}

}  // namespace wl::profile

#include "warmline/plan-grid/CoordNetDlg.h"

#include <cmath>
#include <cwchar>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DataValidation.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/plan-grid/PlanGridIds.h"
#include "warmline/plan-grid/PlnScaleDlg.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Свойства координатной сетки";
constexpr const wchar_t* kLetters = L"Введите буквенное значение!";
constexpr const wchar_t* kHundreds = L"Введите числовое значение от 0 до 100000!";
constexpr const wchar_t* kRest = L"Введите числовое значение от 0 до 99!";
constexpr int kLargestHundreds = 100000;
// A rest of 99.9 m is still below the next hundred.
constexpr double kRestLimit = 100.0;

bool OutOf(double value, double lowest, double highest) {
    return value < lowest || value > highest;
}

bool OutOfRest(double rest) { return rest < 0.0 || rest >= kRestLimit; }

}  // namespace

BEGIN_MESSAGE_MAP(CCoordNetDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_COORD_NET_SCALE, OnScaleButton)
ON_BN_CLICKED(IDC_COORD_NET_VIEW, OnPreviewButton)
END_MESSAGE_MAP()

CCoordNetDlg::CCoordNetDlg(CCoordSystem* record, const ExternalScales& scales, CWnd* parent)
    : CAcUiDialog(IDD_COORD_NET, parent),
      m_record(record),
      m_scales(scales),
      m_scale(record->GetScale()),
      m_prefixX(record->GetPrefixX()),
      m_prefixY(record->GetPrefixY()),
      m_hundredsX(record->GetNumberStartX() / 100),
      m_hundredsY(record->GetNumberStartY() / 100),
      m_restX(record->GetNumberStartX() % 100),
      m_restY(record->GetNumberStartY() % 100) {}

bool CCoordNetDlg::IsLetterPrefix(const CString& prefix) {
    if (prefix.IsEmpty()) return false;
    for (int i = 0; i < prefix.GetLength(); ++i) {
        const wchar_t c = prefix[i];
        if (!((c >= 65 && c <= 122) || (c >= 1040 && c <= 1100))) return false;
    }
    return true;
}

void CCoordNetDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_COORD_NET_STEP, m_step);
    DDX_Control(exchange, IDC_COORD_NET_VIEW, m_preview);
    DDX_Text(exchange, IDC_COORD_NET_PREFIX_X, m_prefixX);
    DDX_Text(exchange, IDC_COORD_NET_HUNDREDS_X, m_hundredsX);
    DDX_Text(exchange, IDC_COORD_NET_REST_X, m_restX);
    DDX_Text(exchange, IDC_COORD_NET_PREFIX_Y, m_prefixY);
    DDX_Text(exchange, IDC_COORD_NET_HUNDREDS_Y, m_hundredsY);
    DDX_Text(exchange, IDC_COORD_NET_REST_Y, m_restY);
}

BOOL CCoordNetDlg::OnInitDialog() {
    SetDialogName(L"ВЛ_КООРДИНАТНАЯ_СЕТКА");
    CAcUiDialog::OnInitDialog();
    SetWindowText(L"Координатная сетка");
    ShowScale();
    m_step.AddString(L"50");
    m_step.AddString(L"100");
    CString step;
    step.Format(L"%d", m_record->GetStep());
    const int found = m_step.FindString(-1, step.GetString());
    m_step.SetCurSel(found >= 0 ? found : 0);
    for (const int prefix : {IDC_COORD_NET_PREFIX_X, IDC_COORD_NET_PREFIX_Y})
        static_cast<CEdit*>(GetDlgItem(prefix))->SetLimitText(1);
    m_preview.AutoLoad();
    return TRUE;
}

void CCoordNetDlg::ShowScale() {
    CString text;
    text.Format(L"1:%d", m_scale);
    GetDlgItem(IDC_COORD_NET_SCALE)->SetWindowText(text.GetString());
}

void CCoordNetDlg::OnScaleButton() {
    int scale = m_scale;
    CPlnScaleDlg dialog(&scale, m_scales, this);
    if (dialog.DoModal() != IDOK) return;
    m_scale = scale;
    ShowScale();
}

void CCoordNetDlg::OnPreviewButton() { ShowDrawing(*this); }

bool CCoordNetDlg::Refuse(int control, const wchar_t* message, bool selectText) {
    MessageBox(message, kCaption, MB_OK | MB_ICONWARNING);
    CWnd* field = GetDlgItem(control);
    field->SetFocus();
    if (selectText) static_cast<CEdit*>(field)->SetSel(0, -1);
    return false;
}

bool CCoordNetDlg::Validate() {
    if (m_step.GetCurSel() < 0) return Refuse(IDC_COORD_NET_STEP, L"Укажите шаг сетки!", false);
    if (!IsLetterPrefix(m_prefixX)) return Refuse(IDC_COORD_NET_PREFIX_X, kLetters);
    if (!IsLetterPrefix(m_prefixY)) return Refuse(IDC_COORD_NET_PREFIX_Y, kLetters);
    if (OutOf(m_hundredsX, -kLargestHundreds, kLargestHundreds))
        return Refuse(IDC_COORD_NET_HUNDREDS_X, kHundreds);
    if (OutOf(m_hundredsY, -kLargestHundreds, kLargestHundreds))
        return Refuse(IDC_COORD_NET_HUNDREDS_Y, kHundreds);
    if (OutOfRest(m_restX)) return Refuse(IDC_COORD_NET_REST_X, kRest);
    if (OutOfRest(m_restY)) return Refuse(IDC_COORD_NET_REST_Y, kRest);
    return true;
}

void CCoordNetDlg::ShiftOriginByFraction() {
    const double k = 1000.0 / m_record->GetScale();
    const double fractionX = std::fabs(m_restX) - std::trunc(std::fabs(m_restX));
    const double fractionY = std::fabs(m_restY) - std::trunc(std::fabs(m_restY));
    const AcGeVector3d x = m_record->GetAxisX().normal() * (fractionX * k);
    const AcGeVector3d y = m_record->GetAxisY().normal() * (fractionY * k);
    const AcGePoint2d& origin = m_record->GetOrigin();
    m_record->SetOrigin(AcGePoint2d(origin.x - x.x - y.x, origin.y - x.y - y.y));
}

void CCoordNetDlg::OnOK() {
    if (!UpdateData(TRUE) || !Validate()) return;
    CString step;
    m_step.GetLBText(m_step.GetCurSel(), step);
    m_record->SetScale(m_scale);
    m_record->SetStep(static_cast<int>(std::wcstol(step.GetString(), nullptr, 10)));
    m_record->SetPrefixX(m_prefixX);
    m_record->SetPrefixY(m_prefixY);
    m_record->SetNumberStartX(100 * m_hundredsX + static_cast<int>(std::trunc(m_restX)));
    m_record->SetNumberStartY(100 * m_hundredsY + static_cast<int>(std::trunc(m_restY)));
    ShiftOriginByFraction();
    EndDialog(IDOK);
}

}  // namespace wl::plan

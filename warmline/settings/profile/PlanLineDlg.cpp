#include "warmline/settings/profile/PlanLineDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kGroup = L"prof-plan-line";

constexpr ControlOption kButtons[] = {{IDC_PLINE_OVERGROUND, L"trace-overground-opt"},
                                      {130, L"trace-underground-opt"},
                                      {131, L"trace-canal-no-pass-opt"},
                                      {132, L"trace-canal-pass-opt"},
                                      {IDC_PLINE_CHAR_POINT, L"charPoint-opt"},
                                      {134, L"charPoint-note-opt"},
                                      {135, L"termal-unit-opt"},
                                      {136, L"termal-unit-note-opt"},
                                      {137, L"slSup-opt"},
                                      {138, L"fixSup-opt"},
                                      {139, L"fixSup-note-opt"},
                                      {140, L"pumpPlant-opt"},
                                      {141, L"overfall-opt"},
                                      {142, L"compensator-opt"},
                                      {143, L"compensator-note-opt"},
                                      {144, L"canal-opt"},
                                      {145, L"drainage-opt"},
                                      {146, L"intersect-opt"},
                                      {147, L"source-opt"},
                                      {148, L"customer-opt"},
                                      {149, L"connection-opt"},
                                      {150, L"connection-dim-opt"},
                                      {151, L"plan-line-angDim-entity-opt"},
                                      {152, L"plan-line-turn-opt"},
                                      {153, L"plan-line-lineDim-entity-opt"}};

constexpr NumberField kNumbers[] = {{IDC_PLINE_ANG_OFFSET, kGroup, L"plan-line-angLine-offset"}};

bool& DrawLineDim() { return wl::OptionValue<bool>(kGroup, L"plan-line-draw-lineDim"); }

}  // namespace

COptPlanLineDlg::COptPlanLineDlg() : m_numbers(kNumbers) {}

void COptPlanLineDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
    DDX_Check(exchange, IDC_PLINE_DRAW_LINE_DIM, m_drawLineDim);
}

BOOL COptPlanLineDlg::OnInitDialog() {
    BindOptions(kGroup, kButtons);
    m_drawLineDim = CheckState(DrawLineDim());
    const BOOL result = COptionPage::OnInitDialog();
    m_numbers.Show();
    return result;
}

void COptPlanLineDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr || !UpdateData(TRUE)) return;
    StoreRecords();
    m_numbers.Store();
    DrawLineDim() = IsChecked(m_drawLineDim);
}

}  // namespace options

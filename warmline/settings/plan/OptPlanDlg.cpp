/*
 * Carries the plan and mark options between the option table and one dialog page, plus one flag
 * kept in a global variable instead of the table. Prefixes and check states pass through members,
 * the lists and the rounding value are read from their controls, and graphics records are edited
 * as working copies. On acceptance a missing precision or scale selection leaves that option
 * alone.
 */
#include "warmline/settings/plan/OptPlanDlg.h"

#include <cwchar>

#include "common/text/Tokens.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"
#include "warmline/settings/OptionDlg.h"

namespace options {

namespace {

constexpr const wchar_t* kPlan = L"plan-opt";
constexpr const wchar_t* kMark = L"mark-opt";
constexpr const wchar_t* kStepLarge = L"100";

constexpr NumberField kNumbers[] = {{IDC_PLAN_NOTE_LENGTH, kPlan, L"NoteLength"}};

}  // namespace

COptPlanDlg::COptPlanDlg() : m_numbers(kNumbers) {}

void COptPlanDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_PLAN_PREFIX_X, m_prefixX);
    DDX_Text(exchange, IDC_PLAN_PREFIX_Y, m_prefixY);
    m_numbers.Exchange(exchange);
    DDX_Control(exchange, IDC_PLAN_STEP, m_step);
    DDX_Control(exchange, IDC_PLAN_PRECISION, m_precision);
    DDX_Control(exchange, IDC_PLAN_SCALE, m_scale);
    DDX_NumEdit(exchange, IDC_PLAN_ROUND, m_round, true);
    DDX_Check(exchange, IDC_PLAN_NAME_BY_SURFACE, m_nameBySurface);
    DDX_Check(exchange, IDC_PLAN_XREF, m_useXRef);
    DDX_Check(exchange, IDC_PLAN_DYNAMIC_DTM, m_dynamicDtm);
}

BOOL COptPlanDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    m_prefixX = wl::OptionValue<CString>(kPlan, L"Prefix-X");
    m_prefixY = wl::OptionValue<CString>(kPlan, L"Prefix-Y");
    m_numbers.Show();
    m_round.SetRange(0.0, 1.0);
    m_round.SetPrecision(9);
    m_round.SetValue(wl::OptionValue<double>(kPlan, L"NoteRound"));

    const std::vector<CString>& formats = PrecisionFormats();
    // InsertString ignores a list's sort style, so an item's position equals its index in formats,
    // which is the number the option stores.
    for (std::size_t index = 0; index < formats.size(); ++index)
        m_precision.InsertString(static_cast<int>(index), formats[index]);
    const int precision = wl::OptionValue<int>(kPlan, L"NotePrecision");
    // A stored value outside the list, say 12 with 9 formats, selects nothing, and acceptance then
    // keeps it.
    m_precision.SetCurSel(precision >= 0 && precision < static_cast<int>(formats.size()) ? precision
                                                                                         : -1);

    m_step.AddString(L"50");
    m_step.AddString(kStepLarge);
    // A step other than 100 appears as 50: a stored 25 selects 50, and acceptance writes 50.
    m_step.SetCurSel(m_step.FindStringExact(
        -1, wl::OptionValue<int>(kPlan, L"Step") == 100 ? kStepLarge : L"50"));

    FillScales();

    BindRecord<CPolyOptItem>(IDC_PLAN_GRID_LINES, kPlan, L"PolyOpt");
    BindRecord<CTextOptItem>(IDC_PLAN_GRID_TEXT, kPlan, L"TextOpt");
    BindRecord<CMTextOptItem>(IDC_PLAN_NOTE_TEXT, kPlan, L"NoteOpt");
    BindRecord<CEntOptItem>(IDC_PLAN_RED_MARK, kMark, L"red-mark-ent-opt");
    BindRecord<CEntOptItem>(IDC_PLAN_BLACK_MARK, kMark, L"black-mark-ent-opt");
    // "Опоры" shows the block too.
    BindRecord<CEntOptItem>(IDC_PLAN_SLSUPPORT, L"slsupport-opt", L"slsupport-entity-opt",
                            Store::kChangedOnly);

    m_nameBySurface = CheckState(wl::OptionValue<bool>(kMark, L"name-by-surface"));
    m_useXRef = CheckState(wl::g_dtmUseXRef);
    m_dynamicDtm = CheckState(wl::OptionValue<bool>(kMark, L"use-dynamic-DTM"));
    UpdateData(FALSE);
    return TRUE;
}

// Each piece of the list is one scale, its value the number it starts with (0 for none).
void COptPlanDlg::FillScales() {
    for (const CString& piece :
         cmnCommonFuncs::TokenString(wl::OptionValue<CString>(kPlan, L"scale-list"), L";")) {
        // AddString returns the item's final position, in a sorted list too, so the number is
        // attached to the right piece. A piece "500 m" would carry 500, and "abc" 0.
        const int item = m_scale.AddString(piece);
        m_scale.SetItemData(item, static_cast<DWORD_PTR>(std::wcstol(piece, nullptr, 10)));
    }
    const int scale = wl::OptionValue<int>(kPlan, L"Scale");
    for (int item = 0; item < m_scale.GetCount(); ++item) {
        if (static_cast<int>(m_scale.GetItemData(item)) == scale) {
            m_scale.SetCurSel(item);
            break;
        }
    }
    // A scale absent from the list falls back to the first item: with a stored 750 and the pieces
    // 500 and 1000, the first item is selected, and acceptance stores its number if positive. An
    // empty list leaves no selection.
    if (m_scale.GetCurSel() < 0 && m_scale.GetCount() > 0) m_scale.SetCurSel(0);
}

void COptPlanDlg::OnMainDialogOK() {
    m_numbers.Store();
    wl::OptionValue<double>(kPlan, L"NoteRound") = m_round.GetValue();
    if (const int precision = m_precision.GetCurSel(); precision >= 0)
        wl::OptionValue<int>(kPlan, L"NotePrecision") = precision;
    wl::OptionValue<CString>(kPlan, L"Prefix-X") = m_prefixX;
    wl::OptionValue<CString>(kPlan, L"Prefix-Y") = m_prefixY;
    CString step;
    // Without a selection the text stays empty, which counts as 50 below.
    if (m_step.GetCurSel() >= 0) m_step.GetLBText(m_step.GetCurSel(), step);
    wl::OptionValue<int>(kPlan, L"Step") = step == kStepLarge ? 100 : 50;
    // The scale divides: a piece that is no number must not replace it.
    if (const int item = m_scale.GetCurSel(); item >= 0) {
        // The item data holds the number parsed when the list was filled, so the text is not
        // parsed again. A negative piece such as -5 survives both casts as -5 and is rejected just
        // like 0.
        const int scale = static_cast<int>(m_scale.GetItemData(item));
        if (scale > 0) wl::OptionValue<int>(kPlan, L"Scale") = scale;
    }
    StoreRecords();
    wl::OptionValue<bool>(kMark, L"name-by-surface") = IsChecked(m_nameBySurface);
    wl::g_dtmUseXRef = IsChecked(m_useXRef);
    wl::OptionValue<bool>(kMark, L"use-dynamic-DTM") = IsChecked(m_dynamicDtm);
}

}  // namespace options

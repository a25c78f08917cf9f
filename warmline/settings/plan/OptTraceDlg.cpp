/*
 * Gathers values of six option groups on one page: a flag, number fields, graphics records, the
 * slope unit and four tolerances. Opening copies them into controls, members and working copies,
 * and acceptance writes them back. The tolerances are handled apart because another page shows the
 * same options: the text each edit had on opening is kept and compared when storing, so an
 * untouched edit does not overwrite the other page's value.
 */
#include "warmline/settings/plan/OptTraceDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"
#include "warmline/settings/ChangedOnly.h"

namespace options {

namespace {

constexpr const wchar_t* kTrace = L"trace-opt";
constexpr const wchar_t* kSection = L"trace-section";
constexpr const wchar_t* kProfTrace = L"prof-trace-opt";
constexpr const wchar_t* kLayout = L"pipe-layout";
constexpr const wchar_t* kProfile = L"prof-graphics-opt";

// By index, as the option keeps the unit.
constexpr const wchar_t* kInclineUnits[] = {L"Тангенсы", L"Радианы", L"Градусы", L"Промилле",
                                            L"Проценты"};

// Rows match m_tolerances and m_tolerancesShown by index; index 2, for example, is the overground
// upward offset in all three.
constexpr ControlOption kTolerances[] = {
    {IDC_TRACE_UNDER_UP, L"net-underground-up-offset"},
    {IDC_TRACE_UNDER_DOWN, L"net-underground-down-offset"},
    {IDC_TRACE_OVER_UP, L"net-overground-up-offset"},
    {IDC_TRACE_OVER_DOWN, L"net-overground-down-offset"},
};

// Returns a reference into the options, used both to fill an edit and as the target when it is
// stored.
double& ToleranceValue(std::size_t index) {
    return wl::OptionValue<double>(kProfile, kTolerances[index].key);
}

constexpr NumberField kNumbers[] = {{IDC_TRACE_MIN_LENGTH, kSection, L"min-length"},
                                    {IDC_TRACE_MIN_DEPTH, kLayout, L"min-depth"},
                                    {IDC_TRACE_MAX_DEPTH, kLayout, L"max-depth"}};

}  // namespace

COptTraceDlg::COptTraceDlg() : m_numbers(kNumbers) {}

void COptTraceDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    DDX_Check(exchange, IDC_TRACE_UPDATE, m_updateMode);
    m_numbers.Exchange(exchange);
    DDX_Control(exchange, IDC_TRACE_INCLINE_UNIT, m_inclineUnit);
    for (std::size_t index = 0; index < m_tolerances.size(); ++index)
        DDX_NumEdit(exchange, kTolerances[index].id, m_tolerances[index], true);
}

BOOL COptTraceDlg::OnInitDialog() {
    COptionPage::OnInitDialog();
    m_updateMode = CheckState(wl::OptionValue<bool>(kTrace, L"update-mode"));
    m_numbers.Show();
    BindRecord<CSecOptItem>(IDC_TRACE_SECTION, kSection, L"traceSection");
    BindRecord<CEntOptItem>(IDC_TRACE_OVERGROUND, kTrace, L"overground-opt");
    BindRecord<CEntOptItem>(IDC_TRACE_UNDERGROUND, kTrace, L"underground-opt");
    BindRecord<CEntOptItem>(IDC_TRACE_CANAL_PASS, kTrace, L"canal-pass-opt");
    BindRecord<CEntOptItem>(IDC_TRACE_CANAL_NO_PASS, kTrace, L"canal-no-pass-opt");
    BindRecord<CPolyOptItem>(IDC_TRACE_NET_LINE, kProfTrace, L"net-line-opt");
    BindRecord<CPolyOptItem>(IDC_TRACE_CANAL_LINE, kProfTrace, L"canal-line-opt");
    BindRecord<CPolyOptItem>(IDC_TRACE_ORDINATE_LINE, kProfTrace, L"ordinate-line-opt");
    BindRecord<CMTextOptItem>(IDC_TRACE_ORDINATE_TEXT, kProfTrace, L"ordinate-text-opt");

    int index = 0;
    // Inserting at explicit positions keeps each item's position equal to the stored unit index,
    // so 3 selects "Промилле" even if the list has a sort style.
    for (const wchar_t* unit : kInclineUnits) m_inclineUnit.InsertString(index++, unit);
    // SetCurSel returns a negative value for an index outside the list, such as 7; the first unit
    // is then selected, and acceptance stores 0.
    if (m_inclineUnit.SetCurSel(wl::OptionValue<int>(L"profile_opt", L"profile-incline-unit")) < 0)
        m_inclineUnit.SetCurSel(0);

    for (std::size_t index = 0; index < m_tolerances.size(); ++index)
        m_tolerances[index].SetValue(ToleranceValue(index));
    UpdateData(FALSE);
    // The texts are taken after the last exchange, so they are what the page first shows; a text
    // saved earlier could make an untouched edit look changed.
    for (std::size_t index = 0; index < m_tolerances.size(); ++index)
        m_tolerances[index].GetWindowText(m_tolerancesShown[index]);
    return TRUE;
}

void COptTraceDlg::OnMainDialogOK() {
    wl::OptionValue<bool>(kTrace, L"update-mode") = IsChecked(m_updateMode);
    m_numbers.Store();
    StoreRecords();
    if (const int unit = m_inclineUnit.GetCurSel(); unit >= 0)
        wl::OptionValue<int>(L"profile_opt", L"profile-incline-unit") = unit;
    for (std::size_t index = 0; index < m_tolerances.size(); ++index)
        StoreIfEdited(ToleranceValue(index), m_tolerancesShown[index], m_tolerances[index]);
}

}  // namespace options

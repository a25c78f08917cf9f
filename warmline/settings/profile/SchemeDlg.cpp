#include "warmline/settings/profile/SchemeDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kGroup = L"scheme";

constexpr ControlOption kButtons[] = {{IDC_SCHEME_NET, L"scheme-net-opt"},
                                      {IDC_SCHEME_TRACE_LINE, L"scheme-trace-line-opt"},
                                      {IDC_SCHEME_SECTION, L"traceSection"},
                                      {IDC_SCHEME_FIX_SUP_LINE, L"scheme-fix-sup-line-opt"},
                                      {IDC_SCHEME_FIX_SUP_BLOCK, L"scheme-fix-sup-block-opt"},
                                      {IDC_SCHEME_FIX_SUP_NOTE, L"scheme-fix-sup-note-opt"},
                                      {IDC_SCHEME_COMP, L"scheme-comp-opt"},
                                      {IDC_SCHEME_COMP_NOTE, L"scheme-comp-note-opt"},
                                      {IDC_SCHEME_CP, L"scheme-cp-opt"},
                                      {IDC_SCHEME_CP_NOTE, L"scheme-cp-note-opt"},
                                      {IDC_SCHEME_OVERFALL, L"scheme-overfall-opt"},
                                      {IDC_SCHEME_TUNIT, L"scheme-tUnit-opt"},
                                      {IDC_SCHEME_TUNIT_NOTE, L"scheme-tUnit-note-opt"},
                                      {IDC_SCHEME_NET_MARK, L"scheme-net-mark-opt"},
                                      {IDC_SCHEME_ANG_DIM, L"scheme-ang-dim-opt"},
                                      {IDC_SCHEME_NET_NOTE, L"scheme-net-note-opt"}};

constexpr NumberField kNumbers[] = {
    {IDC_SCHEME_NET_DISP, kGroup, L"scheme-net-disp"},
    {IDC_SCHEME_FIX_SUP_NOTE_LENGTH, kGroup, L"scheme-fix-sup-note-length"},
    {IDC_SCHEME_COMP_NOTE_LENGTH, kGroup, L"scheme-comp-note-length"},
    {IDC_SCHEME_CP_NOTE_LENGTH, kGroup, L"scheme-cp-note-length"},
    {IDC_SCHEME_TUNIT_NOTE_LENGTH, kGroup, L"scheme-tUnit-note-length"},
    {IDC_SCHEME_ANG_DIM_OFFSET, kGroup, L"scheme-ang-dim-offset"},
    {IDC_SCHEME_FIX_SUP_TRACE, kGroup, L"scheme-fix-sup-traceL"},
    {IDC_SCHEME_COMP_TRACE, kGroup, L"scheme-comp-traceL"},
    {IDC_SCHEME_CP_TRACE, kGroup, L"scheme-cp-traceL"},
    {IDC_SCHEME_ADD_TRACE, kGroup, L"scheme-add-traceL"},
    {IDC_SCHEME_OV_TRACE, kGroup, L"scheme-ov-traceL"},
    {IDC_SCHEME_TUNIT_TRACE, kGroup, L"scheme-tUnit-traceL"}};

CString& NoteFormat() { return wl::OptionValue<CString>(kGroup, L"scheme-net-note-format"); }

}  // namespace

CSchemeDlg::CSchemeDlg() : m_numbers(kNumbers) {}

void CSchemeDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_numbers.Exchange(exchange);
    DDX_Text(exchange, IDC_SCHEME_NOTE_FORMAT, m_noteFormat);
}

BOOL CSchemeDlg::OnInitDialog() {
    BindOptions(kGroup, kButtons);
    m_noteFormat = NoteFormat();
    const BOOL result = COptionPage::OnInitDialog();
    m_numbers.Show();
    return result;
}

void CSchemeDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr || !UpdateData(TRUE)) return;
    StoreRecords();
    m_numbers.Store();
    NoteFormat() = m_noteFormat;
}

}  // namespace options

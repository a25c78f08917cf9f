#include "warmline/settings/profile/ProfileDlg.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/resource.h"

namespace options {
namespace {

constexpr const wchar_t* kGroup = L"prof-graphics-opt";
constexpr NumberField kOffsets[] = {
    {IDC_PROF_TOP_OFFSET, kGroup, L"profile-top-offset", 0.0, 10.0},
    {IDC_PROF_BOTTOM_OFFSET, kGroup, L"profile-bottom-offset", 0.0, 10.0}};

// The fields of the record the page "Трасса" edits.
constexpr double ProfOpt::*kTraceFields[] = {
    &ProfOpt::netUndergroundUpOffset, &ProfOpt::netUndergroundDownOffset,
    &ProfOpt::netOvergroundUpOffset, &ProfOpt::netOvergroundDownOffset};

}  // namespace

COptProfileDlg::COptProfileDlg() : m_offsets(kOffsets), m_profile(std::make_shared<ProfOpt>()) {
    ProfOpt& profile = *m_profile;
    BindButton(IDC_PROF_HEAD_TEXT, [&profile] { EditRecord(profile.profHeadTextOpt); });
    BindButton(IDC_PROF_SCALES_TEXT, [&profile] { EditRecord(profile.headScaleTextOpt); });
    BindButton(IDC_PROF_RULER_TEXT, [&profile] { EditRecord(profile.scaleTextOpt); });
    BindButton(IDC_PROF_NOTE_TEXT, [&profile] { EditRecord(profile.noteTextOpt); });
    BindButton(IDC_PROF_RED_LINE, [&profile] { EditRecord(profile.redLineOpt); });
    BindButton(IDC_PROF_BLACK_LINE, [&profile] { EditRecord(profile.blackLineOpt); });
    BindButton(IDC_PROF_RULER_LINE, [&profile] { EditRecord(profile.scaleLineOpt); });
    BindButton(IDC_PROF_DIM_LINE, [&profile] { EditRecord(profile.dimLine); });
    BindButton(IDC_PROF_NOTE_LINE, [&profile] { EditRecord(profile.noteLineOpt); });
    BindButton(IDC_PROF_FROZEN_LINE, [&profile] { EditRecord(profile.frozenDepthOpt); });
    BindButton(IDC_PROF_WATER_LINE, [&profile] { EditRecord(profile.waterLineOpt); });
}

void COptProfileDlg::DoDataExchange(CDataExchange* exchange) {
    COptionPage::DoDataExchange(exchange);
    m_offsets.Exchange(exchange);
    DDX_Text(exchange, IDC_PROF_PICKET_PREFIX, m_picketPrefix);
}

BOOL COptProfileDlg::OnInitDialog() {
    m_read = wl::GetProfOpt();
    *m_profile = m_read;
    m_picketPrefix = wl::OptionValue<CString>(L"profile_opt", L"picket-prefix");
    const BOOL result = COptionPage::OnInitDialog();
    m_offsets.Show();
    return result;
}

void COptProfileDlg::OnMainDialogOK() {
    if (m_hWnd == nullptr || !UpdateData(TRUE)) return;
    ProfOpt& options = wl::GetProfOpt();
    ProfOpt written = *m_profile;
    for (const auto field : kTraceFields) {
        written.*field = options.*field;
        StoreIfChanged(written.*field, m_read.*field, (*m_profile).*field);
    }
    options = written;
    // The offsets are fields of that record, written when they were typed.
    m_offsets.Store();
    wl::OptionValue<CString>(L"profile_opt", L"picket-prefix") = m_picketPrefix;
}

}  // namespace options

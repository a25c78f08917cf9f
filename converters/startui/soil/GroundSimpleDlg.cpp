/*
 * Lets the user pick a base and a backfill soil, working on a copy of the caller's layers.
 * OnInitDialog loads the soils, brings m_working to at most one layer per purpose and shows it;
 * each later choice goes through OnSoilChosen, which replaces the layer of that purpose. The
 * caller's set is written in OnOK alone, so a cancelled dialog or a failed load leaves it as it
 * was, and it must outlive the dialog.
 */
#include "converters/startui/soil/GroundSimpleDlg.h"

#include <algorithm>

#include "converters/startui/resource.h"
#include "converters/startui/soil/SoilDatabase.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace start {

BEGIN_MESSAGE_MAP(CSTARTGroundSimpleDlg, CDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_BASE_SOIL, OnSelchangeBaseSoil)
ON_CONTROL(CBN_SELCHANGE, IDC_FILL_SOIL, OnSelchangeFillSoil)
END_MESSAGE_MAP()

CSTARTGroundSimpleDlg::CSTARTGroundSimpleDlg(SoilLevels* levels, const CString& connection,
                                             const CString& table)
    : CDialog(IDD_START_GROUNDS),
      m_working(*levels),
      m_levels(levels),
      m_connection(connection),
      m_table(table) {}

void CSTARTGroundSimpleDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_BASE_SOIL, m_baseSoil);
    DDX_Control(exchange, IDC_FILL_SOIL, m_fillSoil);
    DDX_Control(exchange, IDC_BASE_CODE, m_baseCode);
    DDX_Control(exchange, IDC_FILL_CODE, m_fillCode);
}

CSTARTGroundSimpleDlg::Controls CSTARTGroundSimpleDlg::ControlsOf(bool base) {
    return base ? Controls{&m_baseSoil, &m_baseCode} : Controls{&m_fillSoil, &m_fillCode};
}

BOOL CSTARTGroundSimpleDlg::OnInitDialog() {
    // Runs DoDataExchange, which attaches the four controls; they can't be used before this.
    CDialog::OnInitDialog();
    if (!LoadGrounds(m_connection, m_table, m_soils)) {
        AfxMessageBox(L"Не удалось открыть базу данных грунтов СТАРТ", MB_OK);
        EndDialog(0);
        return TRUE;
    }
    int position = 0;
    for (const auto& soil : m_soils) {
        // At their places: the lists carry the sorting style, but show the list's order.
        m_baseSoil.InsertString(position, soil.first);
        m_fillSoil.InsertString(position, soil.first);
        ++position;
    }
    // With no layers given, both purposes get a nameless one, since OnSoilChosen replaces layers
    // and never adds a missing purpose.
    if (m_working.empty()) {
        m_working.insert(SoilLevel(1.0, L"", L"", kBasePurpose));
        m_working.insert(SoilLevel(2.0, L"", L"", kFillPurpose));
    }
    // A choice puts its layer back at 1.0 or 2.0, so the layers start there, or a layer of
    // the other purpose at that level would vanish.
    m_working = NormalisedLevels(m_working, [](const SoilLevel& layer) { return layer.GetCode(); });
    for (const SoilLevel& layer : m_working) ShowLayer(layer);
    return TRUE;
}

// Selecting from code raises no CBN_SELCHANGE, so the code field is set here as well. A nameless
// layer shows the first soil of the list.
void CSTARTGroundSimpleDlg::ShowLayer(const SoilLevel& layer) {
    const Controls controls = ControlsOf(layer.IsBase());
    if (!layer.GetName().IsEmpty()) {
        controls.list->SelectString(-1, layer.GetName());
        controls.code->SetWindowText(layer.GetCode());
        return;
    }
    if (controls.list->GetCount() == 0) return;
    controls.list->SetCurSel(0);
    CString first;
    controls.list->GetLBText(0, first);
    const auto found = m_soils.find(first);
    if (found != m_soils.end()) controls.code->SetWindowText(found->second);
}

void CSTARTGroundSimpleDlg::OnSoilChosen(bool base) {
    const Controls controls = ControlsOf(base);
    const int selected = controls.list->GetCurSel();
    if (selected < 0) return;
    CString text;
    controls.list->GetLBText(selected, text);
    const CString purpose = base ? kBasePurpose : kFillPurpose;
    const auto layer = std::find_if(m_working.begin(), m_working.end(),
                                    [&](const SoilLevel& l) { return l.GetPurpose() == purpose; });
    if (layer == m_working.end()) return;
    CString code;
    const auto found = m_soils.find(text);
    if (found != m_soils.end()) {
        code = found->second;
        controls.code->SetWindowText(code);
    }
    // The old layer goes first: the set compares levels only, so with a base still at 1.0 the
    // insert of a new one at 1.0 would be refused.
    m_working.erase(layer);
    m_working.insert(SoilLevel(base ? 1.0 : 2.0, text, code, purpose));
}

void CSTARTGroundSimpleDlg::OnSelchangeBaseSoil() { OnSoilChosen(true); }

void CSTARTGroundSimpleDlg::OnSelchangeFillSoil() { OnSoilChosen(false); }

// The codes come from the edit fields, so the text standing there wins over the code in m_working.
void CSTARTGroundSimpleDlg::OnOK() {
    CString baseCode, fillCode;
    m_baseCode.GetWindowText(baseCode);
    m_fillCode.GetWindowText(fillCode);
    *m_levels = NormalisedLevels(
        m_working, [&](const SoilLevel& layer) { return layer.IsBase() ? baseCode : fillCode; });
    EndDialog(IDOK);
}

}  // namespace start

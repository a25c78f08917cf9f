/*
 * Implements the pages of the project properties. The stamp page builds two property grids from
 * tables of captions and member pointers and reads them back through the same tables; the geology
 * page copies two numbers in and out. Both store their values when the main dialog is accepted,
 * while the climate page changes its record as soon as a climate is chosen.
 */
#include "warmline/project/properties/ProjPropPages.h"

#include <span>

#include "controls/ChoiceProperties.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/MessageMap.h"
#include "warmline/project/climate-ui/ChooseClimat.h"
#include "warmline/project/properties/ProjPropIds.h"

namespace wl {

namespace {

using kest::project::StampAttributes;

// Ties a grid row to the stamp field it shows. The caption is also the key by which the value is
// found again, so it must be unique within its table.
struct StampRow {
    const wchar_t* caption;
    CString StampAttributes::*field;
};

// The frame is the id of a placeholder control in the page's template, which the grid replaces.
struct StampGrid {
    UINT frame;
    const wchar_t* group;
    std::span<const StampRow> rows;
};

constexpr StampRow kGeneralRows[] = {
    {L"Обозначение документа", &StampAttributes::code},
    {L"Наименование проекта строка 1", &StampAttributes::project1},
    {L"Наименование проекта строка 2", &StampAttributes::project2},
};

constexpr StampRow kDeveloperRows[] = {
    {L"Разраб.", &StampAttributes::develop},    {L"Зав. гр.", &StampAttributes::zavGroup},
    {L"Гл. спец.", &StampAttributes::glavSpec}, {L"Нач. отд.", &StampAttributes::nachOtdela},
    {L"Н. контр.", &StampAttributes::nControl}, {L"ГИП", &StampAttributes::gip},
};

const StampGrid kGeneral{IDC_PROJ_PROP_GENERAL, L"Общие", kGeneralRows};
const StampGrid kDevelopers{IDC_PROJ_PROP_DEVELOPERS, L"Разработчики", kDeveloperRows};

// Puts a grid where the placeholder stood and fills it with one group holding a row for each table
// entry. False when the placeholder is absent or the grid cannot be created.
bool MakeGrid(CWnd& page, CMFCPropertyGridCtrl& grid, const StampGrid& table,
              const StampAttributes& stamp) {
    CWnd* frame = page.GetDlgItem(static_cast<int>(table.frame));
    if (frame == nullptr) return false;
    CRect place;
    // The rectangle must be taken before the frame is destroyed. It comes in screen coordinates,
    // while Create wants those of the parent page.
    frame->GetWindowRect(&place);
    page.ScreenToClient(&place);
    // The grid takes the frame's place and number.
    frame->DestroyWindow();
    if (!grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, place, &page, table.frame))
        return false;
    grid.EnableHeaderCtrl(FALSE);
    grid.SetVSDotNetLook(TRUE);
    // The properties are made with new because the grid takes them over: the group deletes its
    // rows and the grid deletes the group.
    auto* group = new CMFCPropertyGridProperty(table.group);
    for (const StampRow& row : table.rows)
        group->AddSubItem(new CMFCPropertyGridProperty(row.caption, COleVariant(stamp.*row.field)));
    group->Expand(TRUE);
    grid.AddProperty(group);
    return true;
}

// Stops at the first caption the grid lacks, leaving the fields after it as they were.
void TakeGrid(const CMFCPropertyGridCtrl& grid, const StampGrid& table, StampAttributes& stamp) {
    // MakeGrid adds a single top-level property, the group, so index 0 is the one whose rows are
    // searched.
    const CMFCPropertyGridProperty* group =
        grid.GetPropertyCount() > 0 ? grid.GetProperty(0) : nullptr;
    for (const StampRow& row : table.rows) {
        const CMFCPropertyGridProperty* found = kest::controls::FindMFCGridProp(group, row.caption);
        if (found == nullptr) return;
        // Reading bstrVal relies on the value being a string, as MakeGrid made it from a CString.
        stamp.*row.field = found->GetValue().bstrVal;
    }
}

}  // namespace

CProjPropCommonDlg::CProjPropCommonDlg(StampAttributes& stamp) : m_stamp(stamp) {}

BOOL CProjPropCommonDlg::OnInitDialog() {
    const BOOL result = CAcUiTabChildDialog::OnInitDialog();
    // The second grid is not tried when the first fails.
    if (!MakeGrid(*this, m_general, kGeneral, m_stamp) ||
        !MakeGrid(*this, m_developers, kDevelopers, m_stamp))
        return FALSE;
    m_general.SetFocus();
    return result;
}

void CProjPropCommonDlg::OnMainDialogOK() {
    UpdateData(TRUE);
    // The stamp changes only here, so edits in the grids are lost if the main dialog is cancelled.
    TakeGrid(m_general, kGeneral, m_stamp);
    TakeGrid(m_developers, kDevelopers, m_stamp);
}

CProjPropGeoDlg::CProjPropGeoDlg(CProjectData& data) : m_data(data) {}

void CProjPropGeoDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabChildDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROJ_PROP_FREEZE, m_freeze);
    DDX_Control(exchange, IDC_PROJ_PROP_WATER, m_water);
}

BOOL CProjPropGeoDlg::OnInitDialog() {
    const BOOL result = CAcUiTabChildDialog::OnInitDialog();
    // The edits are bound to their controls by the data exchange that the base OnInitDialog runs,
    // so values can be set only after it.
    m_freeze.SetValue(m_data.freezeDepth);
    m_water.SetValue(m_data.waterDepth);
    return result;
}

void CProjPropGeoDlg::OnMainDialogOK() {
    UpdateData(TRUE);
    // The numbers go straight into the caller's record; DoDataExchange binds the controls but
    // transfers no values.
    m_data.freezeDepth = m_freeze.GetNumValue();
    m_data.waterDepth = m_water.GetNumValue();
}

BEGIN_MESSAGE_MAP(CProjPropClimateDlg, CAcUiTabChildDialog)
ON_BN_CLICKED(IDC_PROJ_PROP_CHOOSE, OnChooseClimat)
END_MESSAGE_MAP()

CProjPropClimateDlg::CProjPropClimateDlg(CClimatInfo& climate) : m_climate(climate) {}

void CProjPropClimateDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabChildDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_PROJ_PROP_REGION, m_region);
}

BOOL CProjPropClimateDlg::OnInitDialog() {
    CAcUiTabChildDialog::OnInitDialog();
    m_region = m_climate.name;
    // The base call has already run an exchange with an empty region, so a second one is needed to
    // show the name.
    UpdateData(FALSE);
    return TRUE;
}

void CProjPropClimateDlg::OnChooseClimat() {
    // A choice not made leaves the shown name alone. One that is made lands in the caller's record
    // in memory and reaches the project file only if the whole dialog is accepted.
    if (!ChooseClimat(m_climate)) return;
    m_region = m_climate.name;
    UpdateData(FALSE);
}

}  // namespace wl

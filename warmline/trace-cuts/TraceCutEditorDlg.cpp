#include "warmline/trace-cuts/TraceCutEditorDlg.h"

#include <algorithm>
#include <cwchar>

#include "common/text/NumberText.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/view/EntityPicking.h"
#include "warmline/trace-cuts/NetListOperations.h"
#include "warmline/trace-cuts/ProjectCompleteness.h"
#include "warmline/trace-cuts/ProjectLibrary.h"
#include "warmline/trace-cuts/TemplateToProject.h"
#include "warmline/trace-cuts/TraceCutEditorIds.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"
#include "warmline/trace-cuts/UpdatePrj.h"

namespace wl {

namespace {

constexpr std::array<int, 12> kPictureButtons{
    IDC_CUT_PROJECT_SAVE, IDC_CUT_PROJECT_DELETE, IDC_CUT_PROJECT_NEW, IDC_CUT_NUMBER_PICK,
    IDC_CUT_DETERMINE,    IDC_CUT_HYDRO,          IDC_CUT_NETS_COPY,   IDC_CUT_NET_ADD,
    IDC_CUT_NET_UP,       IDC_CUT_NET_DOWN,       IDC_CUT_NET_DELETE,  IDC_CUT_UPDATE_ALL};
constexpr double kMaxSectionNumber = 1000000.0;

// The text of a single-line text (a section mark is one) or of a multiline text; none for
// any other entity.
std::optional<CString> EntityText(const AcDbObjectId& id) {
    if (AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead); text.openStatus() == Acad::eOk)
        return CString(text->textStringConst());
    if (AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead); text.openStatus() == Acad::eOk)
        return CString(text->contentsConst());
    return std::nullopt;
}

// The item of that text selected, else the first; no selection in an empty combo.
void SelectOrFirst(CComboBox& combo, const CString& text) {
    const int found = text.IsEmpty() ? CB_ERR : combo.FindStringExact(-1, text);
    combo.SetCurSel(found == CB_ERR ? 0 : found);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTraceCutEditorDlg, CAcUiTabMainDialog)
ON_BN_CLICKED(IDC_CUT_PROJECT_NEW, OnNewProject)
ON_BN_CLICKED(IDC_CUT_PROJECT_SAVE, OnSaveProject)
ON_BN_CLICKED(IDC_CUT_PROJECT_DELETE, OnDeleteProject)
ON_BN_CLICKED(IDC_CUT_NET_ADD, OnAddNet)
ON_BN_CLICKED(IDC_CUT_NET_UP, OnNetUp)
ON_BN_CLICKED(IDC_CUT_NET_DOWN, OnNetDown)
ON_BN_CLICKED(IDC_CUT_NET_DELETE, OnDeleteNet)
ON_BN_CLICKED(IDC_CUT_UPDATE_ALL, OnUpdateAll)
ON_BN_CLICKED(IDC_CUT_NUMBER_PICK, OnCopyNumberFromText)
ON_BN_CLICKED(IDC_CUT_VIEW, OnViewDrawing)
ON_BN_CLICKED(IDC_CUT_NETS_COPY, OnCopyNetsFromSection)
ON_CONTROL(CBN_SELCHANGE, IDC_CUT_LAYING, OnLayingChanged)
ON_CONTROL(CBN_SELCHANGE, IDC_CUT_PROJECT, OnProjectComboChanged)
ON_CONTROL(CBN_KILLFOCUS, IDC_CUT_PROJECT, RenameProject)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_CUT_NETS, OnNetSelected)
ON_MESSAGE(kCopyNeighbourMessage, OnCopyNeighbour)
END_MESSAGE_MAP()

CTraceCutEditorDlg::CTraceCutEditorDlg(TraceCutEditorSources sources, CWnd* parent)
    : CAcUiTabMainDialog(IDD_TRACE_CUT_EDITOR, parent),
      m_sources(std::move(sources)),
      m_netGrid(*this, m_sources.markings) {}

void CTraceCutEditorDlg::SetProject(const CTraceCutProject& project) {
    m_project = project;
    m_projectGiven = true;
}

const CTraceCutProject* CTraceCutEditorDlg::FindResultProject() const {
    return FindTraceCutProject(*m_sources.projects, m_project.GetTemplateName(),
                               m_project.GetName());
}

void CTraceCutEditorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabMainDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CUT_LAYING, m_laying);
    DDX_Control(exchange, IDC_CUT_PROJECT, m_projectCombo);
    DDX_Control(exchange, IDC_CUT_SCALE, m_scale);
    DDX_Control(exchange, IDC_CUT_TABS, m_tabs);
    DDX_Control(exchange, IDC_CUT_VIEW, m_view);
    for (std::size_t at = 0; at < kPictureButtons.size(); ++at)
        DDX_Control(exchange, kPictureButtons[at], m_buttons[at]);
    DDX_Control(exchange, IDC_CUT_NETS, m_nets);
    DDX_NumEdit(exchange, IDC_CUT_NUMBER, m_number, true);
}

BOOL CTraceCutEditorDlg::OnInitDialog() {
    CAcUiTabMainDialog::OnInitDialog();
    SetAcadTabPointer(&m_tabs);
    m_number.NumberOnly(true);
    m_number.SetPrecision(0);
    m_number.SetRange(0.0, kMaxSectionNumber);
    for (CAdUiBitmapButton& button : m_buttons) button.AutoLoad();
    m_view.AutoLoad();
    GetDlgItem(IDC_CUT_DETERMINE)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_CUT_HYDRO)->ShowWindow(SW_HIDE);
    SetUpNetList(m_nets);
    if (!m_preview.SubclassDlgItem(IDC_CUT_PREVIEW, this)) return FALSE;
    m_preview.LoadPreview(acdbHostApplicationServices()->workingDatabase(), ACDB_MODEL_SPACE);

    CRect place;
    GetDlgItem(IDC_CUT_NET_GRID)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_netGrid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, place, this,
                     static_cast<UINT>(-1));
    m_netGrid.Init();

    if (!m_projectGiven) SelectInitialProject(CString());
    SyncWithTemplate();
    RefreshAll(true);
    return TRUE;
}

const CTraceCutTemplate* CTraceCutEditorDlg::EditedTemplate() const {
    return m_sources.templates->FindTemplate(m_project.GetTemplateName());
}

CString CTraceCutEditorDlg::SelectedText(int comboId) const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(comboId));
    CString text;
    const int selected = combo->GetCurSel();
    if (selected != CB_ERR) combo->GetLBText(selected, text);
    return text;
}

void CTraceCutEditorDlg::FillLayingCombo(const CString& name) {
    m_laying.ResetContent();
    for (const auto& [templateName, cutTemplate] : m_sources.templates->GetTemplates())
        m_laying.AddString(templateName);
    SelectOrFirst(m_laying, name);
}

void CTraceCutEditorDlg::FillProjectCombo(const CString& name) {
    m_projectCombo.ResetContent();
    const CString laying = SelectedText(IDC_CUT_LAYING);
    if (!name.IsEmpty() && !FindTraceCutProject(*m_sources.projects, laying, name))
        AddTraceCutProject(*m_sources.projects, m_project);
    for (const CTraceCutProject& stored : m_sources.projects->GetProjects())
        if (stored.GetTemplateName() == laying) m_projectCombo.AddString(stored.GetName());
    SelectOrFirst(m_projectCombo, name);
}

void CTraceCutEditorDlg::FillScaleCombo() {
    m_scale.ResetContent();
    for (double scale : *m_sources.scales) m_scale.AddString(ScaleItemText(scale));
    m_scale.SetCurSel(m_scale.FindStringExact(-1, ScaleItemText(m_project.GetScale())));
}

void CTraceCutEditorDlg::FillNetList(int select) { wl::FillNetList(m_nets, m_project, select); }

int CTraceCutEditorDlg::SelectedNetRow() const { return wl::SelectedNetRow(m_nets); }

void CTraceCutEditorDlg::RefreshAll(bool reloadPreview) {
    FillLayingCombo(m_project.GetTemplateName());
    FillProjectCombo(m_project.GetName());
    FillScaleCombo();
    FillNetList(0);
    if (reloadPreview) {
        LoadTemplatePreview();
    } else if (AcGsView* view = m_preview.view()) {
        view->invalidate();
        view->update();
    }
    BuildPages();
    UpdateData(TRUE);
    if (!m_project.GetProjectNumber().IsEmpty())
        m_number.SetValue(cmnCommonFuncs::string2double(m_project.GetProjectNumber()));
    UpdateData(FALSE);
}

void CTraceCutEditorDlg::LoadTemplatePreview() {
    if (const CTraceCutTemplate* cutTemplate = EditedTemplate())
        m_preview.LoadTemplatePreview(cutTemplate->previewPath);
}

bool CTraceCutEditorDlg::UpdateProject(int netNumber, bool clearances) {
    const CTraceCutTemplate* cutTemplate = EditedTemplate();
    if (!cutTemplate) return false;
    CUpdatePrj update(*m_sources.constructions, *m_sources.distances, *cutTemplate, m_project);
    return update.Update(netNumber, clearances);
}

void CTraceCutEditorDlg::SyncWithTemplate() {
    const CTraceCutTemplate* cutTemplate = EditedTemplate();
    if (!cutTemplate) return;
    const CTraceCutTable* templateMain = cutTemplate->GetMainTable();
    const CTraceCutTable* copyMain = m_project.GetMainTable();
    if (!templateMain || !copyMain) return;
    const bool same = templateMain->fields.size() == copyMain->fields.size() &&
                      std::ranges::all_of(templateMain->fields, [&](const auto& field) {
                          return copyMain->FindField(field.name) != nullptr;
                      });
    if (!same) UpdateProject(-1, true);
}

bool CTraceCutEditorDlg::CreateProject(const CString& templateName) {
    const CTraceCutTemplate* cutTemplate = m_sources.templates->FindTemplate(templateName);
    if (!cutTemplate) return false;
    const CString name = NewProjectName(*m_sources.projects, templateName);
    CTemplateToProject build(*cutTemplate, m_project);
    return build.Apply(name) && AddTraceCutProject(*m_sources.projects, m_project);
}

void CTraceCutEditorDlg::TakeTemplateLook(const CTraceCutTemplate& cutTemplate) {
    m_project.SetViews(cutTemplate.views);
    m_project.GetDimensions() = cutTemplate.dimensions;
}

void CTraceCutEditorDlg::SelectInitialProject(const CString& templateName) {
    const auto& templates = m_sources.templates->GetTemplates();
    if (templates.empty()) return;
    const auto chosen = templateName.IsEmpty() ? templates.begin() : templates.find(templateName);
    if (chosen == templates.end()) return;
    CTraceCutProjectList made;
    SelectTraceCutProjects(*m_sources.projects, chosen->first, made);
    if (made.GetProjects().empty())
        CreateProject(chosen->first);
    else
        m_project = made.GetProjects().front();
    TakeTemplateLook(chosen->second);
}

void CTraceCutEditorDlg::OnLayingChanged() {
    m_netGrid.Reset();
    const CTraceCutTemplate* cutTemplate =
        m_sources.templates->FindTemplate(SelectedText(IDC_CUT_LAYING));
    if (!cutTemplate) return;
    CTraceCutProjectList made;
    SelectTraceCutProjects(*m_sources.projects, cutTemplate->name, made);
    if (made.GetProjects().empty()) {
        CreateProject(cutTemplate->name);
    } else {
        CTraceCutProject first = made.GetProjects().front();
        first.CopyPlacement(m_project);
        m_project = first;
    }
    TakeTemplateLook(*cutTemplate);
    SyncWithTemplate();
    RefreshAll(true);
}

void CTraceCutEditorDlg::OnProjectComboChanged() {
    CTraceCutProject* stored = FindTraceCutProject(
        *m_sources.projects, SelectedText(IDC_CUT_LAYING), SelectedText(IDC_CUT_PROJECT));
    if (!stored) return;
    stored->CopyPlacement(m_project);
    m_project = *stored;
    if (const CTraceCutTemplate* cutTemplate = EditedTemplate()) TakeTemplateLook(*cutTemplate);
    m_netGrid.Reset();
    RefreshAll(false);
}

void CTraceCutEditorDlg::RenameProject() {
    CString typed;
    m_projectCombo.GetWindowText(typed);
    if (typed != m_project.GetName() &&
        RenameStoredProject(*m_sources.projects, m_project, typed)) {
        FillProjectCombo(typed);
        return;
    }
    m_projectCombo.SetWindowText(m_project.GetName());
}

void CTraceCutEditorDlg::OnNewProject() {
    if (!CreateProject(SelectedText(IDC_CUT_LAYING))) return;
    m_netGrid.Reset();
    RefreshAll(false);
}

bool CTraceCutEditorDlg::SaveProject() {
    UpdateData(TRUE);
    m_project.SetProjectNumber(Formatted(L"%d", static_cast<int>(m_number.GetValue())));
    // A scale the list lacks shows no item; the project keeps it rather than turning 1:1.
    if (const CString scale = SelectedText(IDC_CUT_SCALE); !scale.IsEmpty())
        m_project.SetScale(ScaleOfItemText(scale));
    const CTraceCutTemplate* cutTemplate = EditedTemplate();
    if (!cutTemplate) return false;
    CopyPagesBack();
    const CTraceCutTable* main = m_project.GetMainTable();
    if (!main) return false;
    m_project.SetSupportWidth(
        cmnCommonFuncs::string2double(main->GetFieldValue(kSupportWidthField)));
    CUpdatePrj update(*m_sources.constructions, *m_sources.distances, *cutTemplate, m_project);
    if (!update.UpdateNets(-1, false) || !update.UpdateBuildingDevices() ||
        !update.UpdateDimensions())
        return false;
    if (CTraceCutProject* stored = FindTraceCutProject(
            *m_sources.projects, m_project.GetTemplateName(), m_project.GetName()))
        *stored = m_project;
    else
        AddTraceCutProject(*m_sources.projects, m_project);
    return true;
}

void CTraceCutEditorDlg::OnSaveProject() { SaveProject(); }

void CTraceCutEditorDlg::OnDeleteProject() {
    const CString question = L"Удалить проект: " + m_project.GetName() + L"?";
    if (MessageBox(question, kEditorBoxCaption, MB_ICONWARNING | MB_YESNO) != IDYES) return;
    if (!RemoveTraceCutProject(*m_sources.projects, m_project.GetTemplateName(),
                               m_project.GetName()))
        return;
    m_projectGiven = false;
    SelectInitialProject(m_project.GetTemplateName());
    RefreshAll(true);
}

void CTraceCutEditorDlg::OnAddNet() {
    const CTraceCutTemplate* cutTemplate = EditedTemplate();
    if (!cutTemplate) return;
    CTemplateToProject build(*cutTemplate, m_project);
    if (!build.BuildNets(cutTemplate->netDevices, m_project)) return;
    FillNetList(0);
    FillNetList(m_nets.GetItemCount() - 1);
    m_nets.SetFocus();
}

void CTraceCutEditorDlg::MoveSelectedNet(int direction) {
    const int row = SelectedNetRow();
    if (row < 0) {
        Warn(L"Выберите сеть для перемещения!");
        return;
    }
    m_busy = true;
    if (MoveNet(m_project, static_cast<std::size_t>(row), direction)) FillNetList(row + direction);
    m_busy = false;
    m_nets.SetFocus();
}

void CTraceCutEditorDlg::OnNetUp() { MoveSelectedNet(-1); }

void CTraceCutEditorDlg::OnNetDown() { MoveSelectedNet(+1); }

void CTraceCutEditorDlg::OnDeleteNet() {
    const int row = SelectedNetRow();
    if (row < 0) {
        Warn(L"Выберите сеть для удаления!");
        return;
    }
    if (static_cast<std::size_t>(row) >= m_project.GetNets().size()) return;
    const TraceCutNetProp net = m_project.GetNets()[row];
    if (!net.IsNotSupport()) {
        Warn(L"Невозможно удалить балку!");
        return;
    }
    if (MessageBox(L"Удалить сеть " + net.GetMarking() + L"?", kEditorBoxCaption,
                   MB_ICONWARNING | MB_OKCANCEL) == IDCANCEL)
        return;
    m_project.RemoveNet(net);
    if (m_project.GetNets().empty()) m_netGrid.Reset();
    const int left = static_cast<int>(m_project.GetNets().size());
    FillNetList(std::max(0, std::min(row, left - 1)));
    m_nets.SetFocus();
}

void CTraceCutEditorDlg::OnUpdateAll() {
    UpdateProject(-1, true);
    FillNetList(0);
    RefreshMainTablePage();
}

void CTraceCutEditorDlg::OnCopyNumberFromText() {
    BeginEditorCommand();
    AcDbObjectId picked;
    const bool chosen = cmnAcadDB::selectEntity(L"\nУкажите ТЕКСТ/МТЕКСТ: ", picked) == Acad::eOk;
    CompleteEditorCommand();
    const std::optional<CString> text = chosen ? EntityText(picked) : std::nullopt;
    if (!text) return;
    m_number.SetValue(std::wcstod(text->GetString(), nullptr));
    UpdateData(FALSE);
}

void CTraceCutEditorDlg::OnViewDrawing() { ShowDrawing(*this); }

void CTraceCutEditorDlg::OnCopyNetsFromSection() {
    if (!m_sources.pickSectionNets) return;
    BeginEditorCommand();
    const std::optional<std::vector<TraceCutNetProp>> nets = m_sources.pickSectionNets();
    CompleteEditorCommand();
    if (!nets) return;
    const CTraceCutTemplate* cutTemplate = EditedTemplate();
    if (!cutTemplate) {
        acutPrintf(L"\nНе удалось получить шаблон проекта!");
        return;
    }
    if (!CopyNetsOfSection(*cutTemplate, m_project, *nets)) return;
    UpdateProject(-1, true);
    FillNetList(0);
    RefreshMainTablePage();
    FillProjectCombo(m_project.GetName());
}

void CTraceCutEditorDlg::OnNetSelected(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    constexpr UINT kShown = LVIS_SELECTED | LVIS_FOCUSED;
    if ((change->uNewState & kShown) != kShown || m_busy) return;
    const std::size_t row = static_cast<std::size_t>(change->iItem);
    if (row >= m_project.GetNets().size()) return;
    m_netGrid.ShowNet(&m_project.GetNets()[row]);
}

void CTraceCutEditorDlg::AfterNetChange(const CString& rowName) {
    const TraceCutNetProp* net = m_netGrid.GetNet();
    if (!net) return;
    const int row = net->GetNetNumber() - 1;
    if (rowName == kMarkingRow) {
        FillNetList(row);
    } else if (UpdateProject(net->GetNetNumber(), false)) {
        FillNetList(row);
        RefreshMainTablePage();
    }
}

void CTraceCutEditorDlg::RefreshMainTablePage() {
    if (const CTraceCutTable* main = m_project.GetMainTable()) RefreshTablePage(*main);
}

LRESULT CTraceCutEditorDlg::OnCopyNeighbour(WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) != kCopyNeighbourCode) return 0;
    const int row = SelectedNetRow();
    if (row < 0 || !CopyNeighbourNet(m_project, static_cast<std::size_t>(row))) return 0;
    if (UpdateProject(m_project.GetNets()[row].GetNetNumber(), true)) {
        FillNetList(row);
        RefreshMainTablePage();
    }
    return 0;
}

void CTraceCutEditorDlg::BuildPages() {
    m_tabs.RemoveAllTabs();
    m_pages.clear();
    for (const CTraceCutTable& table : m_project.GetTables()) {
        Page& page = m_pages.emplace_back();
        page.table = std::make_unique<CProjectTableDlg>(table, &m_tabs);
        page.title = table.name;
        m_tabs.AddTab(static_cast<int>(m_pages.size()) - 1, page.title, IDD_TRACE_CUT_PAGE,
                      page.table.get());
    }
    if (m_project.GetBuildingDevices().empty()) return;
    Page& page = m_pages.emplace_back();
    page.devices = std::make_unique<CProjectDevicesDlg>(*m_sources.catalogue,
                                                        m_project.GetBuildingDevices(), &m_tabs);
    page.title = kDevicesPageTitle;
    m_tabs.AddTab(static_cast<int>(m_pages.size()) - 1, page.title, IDD_TRACE_CUT_PAGE,
                  page.devices.get());
}

CProjectTableDlg* CTraceCutEditorDlg::FindTablePage(const CString& title) const {
    const auto found = std::ranges::find_if(
        m_pages, [&](const Page& page) { return page.table && page.title == title; });
    return found == m_pages.end() ? nullptr : found->table.get();
}

void CTraceCutEditorDlg::CopyPagesBack() {
    for (CTraceCutTable& table : m_project.GetTables())
        if (const CProjectTableDlg* page = FindTablePage(table.name)) table = page->GetTable();
    const auto devices = std::ranges::find_if(
        m_pages, [](const Page& page) { return page.devices && page.title == kDevicesPageTitle; });
    if (devices != m_pages.end()) m_project.GetBuildingDevices() = devices->devices->GetDevices();
}

void CTraceCutEditorDlg::RefreshTablePage(const CTraceCutTable& table) {
    if (CProjectTableDlg* page = FindTablePage(table.name)) page->ShowTable(table);
}

void CTraceCutEditorDlg::Warn(const CString& text) {
    MessageBox(text, kEditorBoxCaption, MB_ICONWARNING);
}

void CTraceCutEditorDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    SaveProject();
    const CString lack = FirstLackOf(m_project);
    if (!lack.IsEmpty()) {
        Warn(lack);
        return;
    }
    CAcUiTabMainDialog::OnOK();
}

}  // namespace wl

#include "project/ui/explorer/ExplorerPalette.h"

#include "common/files/FileHelpers.h"
#include "platform/base/files/FileApi.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/HelpRequests.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/WindowStyles.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/common/PaneColors.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/properties/PropFiller.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

struct ButtonKind {
    UINT id;
    const wchar_t* bitmap;
    const CString* tip;
};

const ButtonKind kButtons[] = {
    {IDC_NOTEBOOK_NEW, L"IDB_NEW_BITMAP", &ui::TipCreate},
    {IDC_NOTEBOOK_OPEN, L"IDB_OPEN_BITMAP", &ui::TipAttach},
    {IDC_NOTEBOOK_UPDATE, L"IDB_UPDATE_BITMAP", &ui::Refresh},
    {IDC_NOTEBOOK_DELETE, L"IDB_DELETE_BITMAP", &ui::TipExclude},
    {IDC_NOTEBOOK_VIEW, L"IDB_DRIVE_BITMAP", &ui::TipFolderView},
    {IDC_NOTEBOOK_EXPLORER, L"IDB_EXPL_BITMAP", &ui::TipExplorer},
    {IDC_NOTEBOOK_DRAWING_LIST, L"IDB_VEDOM_BITMAP", &ui::TipDrawingList},
    {IDC_NOTEBOOK_STAMP_PROPERTIES, L"IDB_STAMP_PROP_BITMAP", &ui::TipStampAttributes},
    {IDC_NOTEBOOK_STAMP, L"IDB_STAMP_BITMAP", &ui::InsertStamp},
};
constexpr std::size_t kViewButton = 4;

// A solution file that is there but cannot be read may list the user's projects: it is kept
// beside before an empty one takes its place, and left alone when it cannot be kept.
void StartEmptySolution(CSolutionHolder& solution) {
    const CString path = solution.GetPath();
    CString kept;
    switch (cmnCommonFuncs::KeepBeside(path, kept)) {
        case cmnCommonFuncs::KeptBeside::kNotKept:
            acutPrintf(ui::MsgSolutionNotKept, path.GetString(), kept.GetString());
            return;
        case cmnCommonFuncs::KeptBeside::kKept:
            acutPrintf(ui::MsgSolutionKept, path.GetString(), kept.GetString());
            break;
        case cmnCommonFuncs::KeptBeside::kNothingThere:
            break;
    }
    solution.CreateNew();
}
constexpr int kButtonSide = 26;
constexpr int kButtonTop = 2;
constexpr int kFirstButtonLeft = 2;
constexpr int kButtonGap = 1;
constexpr int kMaxTipWidth = 300;
constexpr double kTreeShare = 0.7;

int BarHeight() {
    static const int height = GetSystemMetrics(SM_CXSMICON) * 2;
    return height;
}

}  // namespace

BEGIN_MESSAGE_MAP(CExplorerPalette, CThemePalette)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_HELPINFO()
ON_MESSAGE(kExplorerCustomDrawMessage, OnTreeCustomDraw)
ON_MESSAGE(kExplorerSelChangedMessage, OnTreeSelChanged)
ON_MESSAGE(kExplorerLabelEditedMessage, OnEndLabelEdit)
ON_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnGridPropertyChanged)
ON_MESSAGE(kExplorerDropMessage, OnDropMsg)
ON_MESSAGE(kExplorerContextMenuMessage, OnTreeRButton)
ON_MESSAGE(kExplorerOpenMessage, OnTreeLDblClk)
ON_MESSAGE(kExplorerFocusMessage, OnChildSetfocus)
END_MESSAGE_MAP()

CExplorerPalette::CExplorerPalette(Mishap::CErrorHandlerI& errorHandler)
    : CExplorerPalette(errorHandler, CString()) {}

CExplorerPalette::CExplorerPalette(Mishap::CErrorHandlerI& errorHandler,
                                   const CString& solutionPath)
    : CThemePalette(errorHandler), m_data(std::make_unique<ExplorerPaletteData>(solutionPath)) {
    m_data->editorReactor.palette = this;
}

CExplorerPalette::~CExplorerPalette() {
    UnInit();
    // Destroyed here, while the notebook can still save which items were expanded.
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CExplorerPalette::Create(CAdUiPaletteSet* paletteSet) {
    const ModuleResources resources;
    if (CThemePalette::Create(paletteSet) == 0) return 0;
    CreateButtons();
    CreateControls();
    InitMenus();
    ChangePaletteState(ProjectItem::Solution);
    ThemeModified(-1);
    if (!m_data->solution.Load()) StartEmptySolution(m_data->solution);
    FillTree();
    return 1;
}

void CExplorerPalette::CreateButtons() {
    CToolTipCtrl& tips = m_data->toolTip;
    tips.Create(this, TTS_ALWAYSTIP);
    tips.SetMaxTipWidth(kMaxTipWidth);
    for (std::size_t index = 0; index < std::size(kButtons); ++index) {
        const ButtonKind& kind = kButtons[index];
        const bool toggle = index == kViewButton;
        CAdUiBitmapButton& button =
            toggle ? m_data->viewButton : m_data->buttons[index < kViewButton ? index : index - 1];
        const int left = kFirstButtonLeft + static_cast<int>(index) * (kButtonSide + kButtonGap);
        button.Create(
            kind.bitmap,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | (toggle ? BS_PUSHLIKE : 0),
            CRect(left, kButtonTop, left + kButtonSide, kButtonTop + kButtonSide), this, kind.id);
        button.AutoLoad();
        tips.AddTool(&button, *kind.tip);
    }
    tips.Activate(TRUE);
}

void CExplorerPalette::CreateControls() {
    CRect area;
    GetClientRect(&area);
    area.top = BarHeight();
    CAdUiCoupledGroupCtrl& splitter = m_data->splitter;
    splitter.Create(WS_CHILD | WS_VISIBLE, area, this, IDC_NOTEBOOK_SPLITTER);
    const CRect pane(0, 0, area.Width(), area.Height());
    CItemPropGrid& grid = m_data->grid;
    grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, pane, &splitter, IDC_NOTEBOOK_GRID);
    grid.SetOwner(this);
    CExplorerTree& tree = m_data->tree;
    tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_SHOWSELALWAYS |
                    TVS_EDITLABELS | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS,
                pane, &splitter, IDC_NOTEBOOK_TREE);
    tree.SetOwner(this);
    grid.SetVSDotNetLook();
    grid.EnableHeaderCtrl(FALSE, L"Property", L"Value");
    splitter.SetTheme(GetTheme());
    splitter.SetPanes(&tree, &grid, kTreeShare);
    splitter.SetKeepShareOnResize(true);
    tree.InitImages();
}

BOOL CExplorerPalette::PreTranslateMessage(MSG* message) {
    if (m_data->toolTip.GetSafeHwnd() != nullptr) m_data->toolTip.RelayEvent(message);
    return CThemePalette::PreTranslateMessage(message);
}

void CExplorerPalette::ThemeModified(AdUiThemeElement /*element*/) {
    const CAdUiTheme* theme = GetTheme();
    if (theme == nullptr || m_data->tree.GetSafeHwnd() == nullptr) return;
    ApplyThemeColors(*theme, m_data->tree, m_data->grid);
}

void CExplorerPalette::OnSize(UINT /*type*/, int cx, int cy) {
    Default();
    if (m_data->splitter.GetSafeHwnd() != nullptr)
        m_data->splitter.MoveWindow(0, BarHeight(), cx, cy - BarHeight());
}

void CExplorerPalette::OnDestroy() {
    SaveTreeState();
    Default();
}

BOOL CExplorerPalette::OnHelpInfo(HELPINFO* /*info*/) {
    const CString& help = m_data->settings.helpPath;
    if (help.IsEmpty()) return static_cast<BOOL>(Default());
    acedHelp(help, L"", 0);
    return TRUE;
}

void CExplorerPalette::SetSettings(const ProjectSettings& settings) {
    m_data->settings = settings;
    m_data->excludedAttributes = (settings.showHidden ? 0 : FILE_ATTRIBUTE_HIDDEN) |
                                 (settings.showSystem ? 0 : FILE_ATTRIBUTE_SYSTEM);
}

const ProjectSettings& CExplorerPalette::GetSettings() const { return m_data->settings; }

void CExplorerPalette::SetSolutionFolder(const CString& path) { m_data->solution.SetPath(path); }

void CExplorerPalette::SetHelpPath(const CString& path) { m_data->settings.helpPath = path; }

void CExplorerPalette::SetEventInterface(IProjectEvent* event) {
    m_data->eventInterface = event;
    m_data->solution.SetProjEvent(event);
    for (CProjectHolder& project : m_data->projects) project.SetProjEvent(event);
}

void CExplorerPalette::GetProjects(std::vector<std::shared_ptr<ProjectItem>>& projects) {
    m_data->solution.GetProjects(projects, m_data->settings.sortProjects);
}

const CProjectHolder& CExplorerPalette::GetCurrProj() const { return m_data->currentProject; }

CProjectHolder& CExplorerPalette::GetCurrProj4M() { return m_data->currentProject; }

CProjectHolder* CExplorerPalette::GetSelectedProj() const { return m_data->selectedProject; }

CProjectHolder* CExplorerPalette::GetSelectedProj4M() { return m_data->selectedProject; }

CProjectHolder* CExplorerPalette::GetProject(const CString& projectPath) {
    for (CProjectHolder& project : m_data->projects)
        if (project.GetProjPath() == projectPath) return &project;
    return nullptr;
}

CProjectHolder* CExplorerPalette::FindHolderByFile(const CString& filePath) {
    for (CProjectHolder& project : m_data->projects)
        if (project.HaveDWG(filePath)) return &project;
    return nullptr;
}

bool CExplorerPalette::GetProjNameByFile(CString& projectName, const CString& filePath) {
    const CProjectHolder* project = FindHolderByFile(filePath);
    if (project == nullptr) return false;
    project->GetTreeProjName(projectName);
    return true;
}

bool CExplorerPalette::GetProjPathByFile(CString& projectPath, const CString& filePath) {
    const CProjectHolder* project = FindHolderByFile(filePath);
    if (project == nullptr) return false;
    projectPath = project->GetProjPath();
    return true;
}

}  // namespace kest::project

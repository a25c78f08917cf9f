/*
 * Shows the plan model and the profile model as two trees with a property grid each, and copies
 * one whole model into the other on request. Tree items carry the raw addresses of records, so
 * selecting an item leads straight to its properties and a double click to its place in the
 * drawing. Those addresses hold only while the model's lists stay put, so each copy is followed by
 * filling the changed tree again. The copies work on the caller's models at once, and the two
 * flags tell the caller which of them changed.
 */
#include "warmline/profile-sync/dialog/SyncDlg.h"

#include <algorithm>

#include "model/network/graph/TraceGraph.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/MessageMap.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/view/Zoom.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-sync/Synchronizer.h"
#include "warmline/profile-sync/dialog/SyncDlgIds.h"
#include "warmline/profile-sync/dialog/SyncGroups.h"

namespace wl {

namespace {

constexpr double kContourWidth = 0.3;
constexpr int kContourColor = 6;
// Half the side of the box around a point record.
constexpr double kPointMargin = 2.0;
constexpr double kLeastZoomSide = 70.0;

// The graph yields its segments as const, while the tree's item data is a plain integer.
// SelectedRecord gives the address back as const.
void* RecordAddress(const void* record) { return const_cast<void*>(record); }

}  // namespace

bool ShowSyncDialog(AcGePoint2dArray& contour, CProfInfo& info, CPlanModel& profileModel,
                    CPlanModel& planModel, bool* toProfile, bool* toProject) {
    // Declared before the dialog so that it outlives it: the dialog's resources are looked up in
    // this module as long as the override stands.
    const CAcModuleResourceOverride resources(WarmlineInstance());
    CSyncDlg dialog(contour, info, profileModel, planModel, toProfile, toProject);
    // Cancelling undoes nothing in the models; a false only tells the caller not to write them
    // out.
    return dialog.DoModal() == IDOK;
}

BEGIN_MESSAGE_MAP(CSyncDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_SYNC_OBJECT_TO_PROJECT, OnNoAction)
ON_BN_CLICKED(IDC_SYNC_OBJECT_TO_PROFILE, OnNoAction)
ON_BN_CLICKED(IDC_SYNC_ALL_TO_PROJECT, OnSyncAllToProject)
ON_BN_CLICKED(IDC_SYNC_ALL_TO_PROFILE, OnSyncAllToProfile)
ON_BN_CLICKED(IDC_SYNC_VIEW_DRAWING, OnViewDrawing)
ON_BN_CLICKED(IDC_SYNC_VIEW_CONTOUR, OnViewContour)
ON_MESSAGE(kSyncTreeSelectionMessage + CSyncObjTree::kModelTree, OnModelTreeSelChanged)
ON_MESSAGE(kSyncTreeSelectionMessage + CSyncObjTree::kProfileTree, OnProfileTreeSelChanged)
ON_MESSAGE(kSyncTreeDoubleClickMessage + CSyncObjTree::kModelTree, OnModelTreeDblClk)
ON_MESSAGE(kSyncTreeDoubleClickMessage + CSyncObjTree::kProfileTree, OnProfileTreeDblClk)
END_MESSAGE_MAP()

CSyncDlg::CSyncDlg(AcGePoint2dArray& contour, CProfInfo& info, CPlanModel& profileModel,
                   CPlanModel& planModel, bool* toProfile, bool* toProject, CWnd* parent)
    : CAcUiDialog(IDD_SYNC, parent),
      m_info(info),
      m_profileModel(profileModel),
      m_planModel(planModel),
      m_contour(contour),
      m_toProfile(toProfile),
      m_toProject(toProject),
      m_modelGrid(std::make_unique<CMFCPropertyGridCtrl>()),
      m_profileGrid(std::make_unique<CMFCPropertyGridCtrl>()) {}

CSyncDlg::~CSyncDlg() = default;

void CSyncDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    // Only the buttons are bound to the dialog template. The trees and grids are created at their
    // placeholders in OnInitDialog.
    DDX_Control(exchange, IDC_SYNC_OBJECT_TO_PROFILE, m_objectToProfile);
    DDX_Control(exchange, IDC_SYNC_OBJECT_TO_PROJECT, m_objectToProject);
    DDX_Control(exchange, IDC_SYNC_ALL_TO_PROFILE, m_allToProfile);
    DDX_Control(exchange, IDC_SYNC_ALL_TO_PROJECT, m_allToProject);
    DDX_Control(exchange, IDC_SYNC_VIEW_DRAWING, m_viewDrawing);
    DDX_Control(exchange, IDC_SYNC_VIEW_CONTOUR, m_viewContour);
}

BOOL CSyncDlg::OnInitDialog() {
    SetDialogName(L"WL_SyncDlg");
    CAcUiDialog::OnInitDialog();
    CreateTree(m_modelTree, IDC_SYNC_MODEL_TREE);
    CreateTree(m_profileTree, IDC_SYNC_PROFILE_TREE);
    CreateGrid(*m_profileGrid, IDC_SYNC_PROFILE_GRID_PLACE, IDC_SYNC_PROFILE_GRID);
    CreateGrid(*m_modelGrid, IDC_SYNC_MODEL_GRID_PLACE, IDC_SYNC_MODEL_GRID);
    FillModelTree();
    FillProfileTree();
    m_viewDrawing.AutoLoad();
    m_viewContour.AutoLoad();
    return TRUE;
}

// The base handler is not called: there is nothing left to collect, as the copy buttons have
// already changed the models.
void CSyncDlg::OnOK() { EndDialog(IDOK); }

// The tree takes the placeholder's id; the placeholder, covered by it, is hidden.
void CSyncDlg::CreateTree(CSyncObjTree& tree, UINT place) {
    CWnd* placeholder = GetDlgItem(place);
    CRect area;
    placeholder->GetWindowRect(&area);
    // The window rectangle comes in screen coordinates, while Create expects those of the parent's
    // client area.
    ScreenToClient(&area);
    tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_SHOWSELALWAYS |
                    TVS_DISABLEDRAGDROP | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS,
                area, this, place);
    tree.SetRedraw(TRUE);
    placeholder->ShowWindow(SW_HIDE);
}

// Unlike a tree, a grid gets an id of its own, and its placeholder is not hidden.
void CSyncDlg::CreateGrid(CMFCPropertyGridCtrl& grid, UINT place, UINT id) {
    CRect area;
    GetDlgItem(place)->GetWindowRect(&area);
    ScreenToClient(&area);
    grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, area, this, id);
    grid.EnableHeaderCtrl(FALSE, L"Property", L"Value");
    grid.SetVSDotNetLook(TRUE);
}

void CSyncDlg::FillModelTree() {
    // The old items may point at records that a copy has just replaced, so they go before anything
    // else is done.
    m_modelTree.DeleteAllItems();
    const int image = m_modelTree.GetGroupImage(kSyncSegmentItem);
    const HTREEITEM root = m_modelTree.InsertGroupItem(kSyncRootGroup, image);
    const CTraceGraph* graph = m_planModel.GetTraceGraph();
    if (graph == nullptr) {
        AfxMessageBox(L"Отсутствует граф трасс!", MB_OK);
        return;
    }
    // The edge is bound by reference because its segment's address is stored in the item; the
    // address of a loop copy would be dead after each step.
    for (const auto& [key, edge] : graph->GetEdgeMap()) {
        const HTREEITEM item = m_modelTree.InsertGroupItem(kSyncSegmentItem, image, root);
        m_modelTree.SetItemData(item,
                                reinterpret_cast<DWORD_PTR>(RecordAddress(&edge.GetSegment())));
    }
    FillRecordGroups(m_modelTree, m_planModel);
}

void CSyncDlg::FillProfileTree() {
    m_profileTree.DeleteAllItems();
    // A model in another state leaves the tree empty, without a message.
    if (m_profileModel.GetState() != CPlanModel::kProfile) return;
    const int image = m_profileTree.GetGroupImage(kSyncSegmentItem);
    const HTREEITEM root = m_profileTree.InsertGroupItem(kSyncRootGroup, image);
    for (CHeatMainSegment& segment : m_profileModel.GetSegments()) {
        const HTREEITEM item = m_profileTree.InsertGroupItem(kSyncSegmentItem, image, root);
        m_profileTree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&segment));
    }
    FillRecordGroups(m_profileTree, m_profileModel);
}

void CSyncDlg::FillRecordGroups(CSyncObjTree& tree, CPlanModel& model) {
    for (const SyncRecordGroup& group : SyncRecordGroups()) {
        const int image = tree.GetGroupImage(group.name);
        // The group's name has to be the item's text unchanged, since ZoomToSelected finds the
        // kind again by comparing that text.
        const HTREEITEM parent = tree.InsertGroupItem(group.name, image);
        group.records(model, [&](const CString& text, void* record) {
            const HTREEITEM item = tree.InsertGroupItem(text, image, parent);
            tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record));
        });
    }
}

void CSyncDlg::OnSyncAllToProfile() {
    if (!CSynchronizer().SyncToProfile(m_contour, m_planModel, m_profileModel, m_info))
        AfxMessageBox(L"Ошибка при синхронизации с проекта в профиль!", MB_OK);
    // Filled again after a failure too: some lists may have been replaced by then, and the old
    // items would point at records that no longer exist. The flag is raised in both cases for the
    // same reason.
    FillProfileTree();
    *m_toProfile = true;
}

void CSyncDlg::OnSyncAllToProject() {
    if (!CSynchronizer().SyncToProject(m_contour, m_profileModel, m_planModel))
        AfxMessageBox(L"Ошибка при синхронизации с профиля в проект!", MB_OK);
    FillModelTree();
    *m_toProject = true;
}

void CSyncDlg::OnViewDrawing() { ShowDrawing(*this); }

void CSyncDlg::OnViewContour() {
    if (m_contour.isEmpty()) return;
    auto line = std::make_unique<AcDbPolyline>();
    // The box starts from the first point and grows with each vertex: (0, 0), (40, 0), (40, 60)
    // end as the corners (0, 0) and (40, 60).
    AcGePoint2d low = m_contour[0], high = m_contour[0];
    for (int i = 0; i < m_contour.length(); ++i) {
        const AcGePoint2d& point = m_contour[i];
        line->addVertexAt(static_cast<unsigned>(i), point, 0.0, kContourWidth, kContourWidth);
        low.set(std::min(low.x, point.x), std::min(low.y, point.y));
        high.set(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    line->setColorIndex(kContourColor, true);
    AcDbObjectId id;
    // Once added, the polyline belongs to the database, so the pointer has to let go of it. When
    // adding fails, the pointer deletes it.
    if (cmnAcadDB::addToModelSpace(line.get(), id) == Acad::eOk)
        line.release();
    else
        acutPrintf(L"\nНе удалось нанести контур!");
    // The line has to be in the drawing while LookAt shows it, so it is erased only afterwards.
    LookAt(low, high);
    AcArray<AcDbObjectId> drawn;
    drawn.append(id);
    if (!cmnAcadDB::EraseEntitys(drawn)) acutPrintf(L"\nНе удалось удалить контур!");
}

LRESULT CSyncDlg::OnModelTreeSelChanged(WPARAM, LPARAM) {
    ShowSelected(m_modelTree, *m_modelGrid, false);
    return 0;
}

LRESULT CSyncDlg::OnProfileTreeSelChanged(WPARAM, LPARAM) {
    ShowSelected(m_profileTree, *m_profileGrid, true);
    return 0;
}

LRESULT CSyncDlg::OnModelTreeDblClk(WPARAM, LPARAM) {
    ZoomToSelected(m_modelTree);
    return 0;
}

LRESULT CSyncDlg::OnProfileTreeDblClk(WPARAM, LPARAM) {
    ZoomToSelected(m_profileTree);
    return 0;
}

namespace {

// The selected record item's group and record; false for a group, the root or no data.
bool SelectedRecord(const CSyncObjTree& tree, CString& group, const void*& record) {
    const HTREEITEM item = tree.GetSelectedItem();
    if (item == nullptr) return false;
    const HTREEITEM parent = tree.GetParentItem(item);
    if (parent == nullptr) return false;
    // The record is an untyped address, and the parent's text is the only sign of its kind.
    // Callers have to choose the cast by this group.
    group = tree.GetItemText(parent);
    record = reinterpret_cast<const void*>(tree.GetItemData(item));
    return record != nullptr;
}

}  // namespace

void CSyncDlg::ShowSelected(CSyncObjTree& tree, CMFCPropertyGridCtrl& grid, bool profile) {
    CString group;
    const void* record = nullptr;
    // Without a selected record the grid keeps showing the properties it had.
    if (!SelectedRecord(tree, group, record)) return;
    if (!ShowProperties(group, record, &grid, profile))
        AfxMessageBox(L"Не удалось вывести свойства объекта!", MB_OK);
}

bool CSyncDlg::ShowProperties(const CString& group, const void* record, CMFCPropertyGridCtrl* grid,
                              bool profile) {
    if (record == nullptr || grid == nullptr) return false;
    grid->RemoveAll();
    grid->Invalidate(TRUE);
    const std::unique_ptr<CObjPropBinder> object = MakeGroupObject(group, record, profile);
    // A group with no object of its own leaves the grid cleared and still counts as success; only
    // a null record or grid gives false.
    if (object != nullptr) object->GetPropFiller()->FillProperties(grid);
    return true;
}

void CSyncDlg::ZoomToSelected(CSyncObjTree& tree) {
    CString group;
    const void* record = nullptr;
    if (!SelectedRecord(tree, group, record)) return;
    // Segments hang directly under the root group and have two ends, so they are handled apart
    // from the kinds in the table.
    if (group == kSyncRootGroup) {
        const auto& segment = *static_cast<const CHeatMainSegment*>(record);
        const auto& start = segment.GetStart();
        const auto& end = segment.GetEnd();
        // The ends can lie in any order, so the corners are sorted by coordinate: a segment from
        // (30, 5) to (10, 25) gives (10, 5) and (30, 25).
        LookAt(AcGePoint2d(std::min(start.x, end.x), std::min(start.y, end.y)),
               AcGePoint2d(std::max(start.x, end.x), std::max(start.y, end.y)));
        return;
    }
    for (const SyncRecordGroup& kind : SyncRecordGroups()) {
        if (group != kind.name) continue;
        const kest::geometry::CPoint2d at = kind.position(record);
        // A point has no extent of its own, so it gets a box: (100, 50) is shown within (98, 48)
        // to (102, 52).
        LookAt(AcGePoint2d(at.x - kPointMargin, at.y - kPointMargin),
               AcGePoint2d(at.x + kPointMargin, at.y + kPointMargin));
        return;
    }
}

void CSyncDlg::LookAt(const AcGePoint2d& low, const AcGePoint2d& high) {
    cmnAcadDB::zoomBestSize(
        AcDbExtents(AcGePoint3d(low.x, low.y, 0.0), AcGePoint3d(high.x, high.y, 0.0)),
        kLeastZoomSide, 1, false);
    // The display is refreshed after the zoom and before the drawing is shown, so that the new
    // view is what appears.
    acedUpdateDisplay();
    ShowDrawing(*this);
}

}  // namespace wl

// The worked example of the window layer (platform/ui/README.md): the command SEGMENT shows
// a tab dialog made from the module's resource script, with data exchange, a combo, radio
// buttons, a pick button that hides the dialog for a point, a list view and a tree, and
// prints what the user chose. The command PICTURES shows a dialog of the controls whose
// pictures show images, wrapped captions and overflowing rows.

#include <utility>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/LibraryModule.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/host/tests/example/AnswerLayouts.h"
#include "platform/host/tests/example/resource.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/controls/VSListBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DataValidation.h"
#include "platform/ui/windows/ImageList.h"

namespace {

// All commands are registered under this one group, so a single removeGroup takes them back at
// unload.
constexpr const wchar_t* kGroup = L"KEST_EXAMPLE";

// Joins the module's resources to the chain while it is loaded, so its templates are found.
const platform::LibraryModule g_module("KestExampleModule");

// The values the pages edit. The initial ones are what the dialog first shows, and pipe and
// drawing stay empty unless something is selected on the second page.
struct Segment {
    CString name = L"Участок";
    double length = 10.0;
    CString laying = L"Канальная";
    int pipeline = 0;  // 0 supply, 1 return
    int insulated = 1;
    CString start = L"не задано";
    CString pipe;
    CString drawing;
};

// Edits the caller's Segment through a reference, so that object has to outlive the page.
class MainPage : public CAcUiTabChildDialog {
public:
    explicit MainPage(Segment& segment) : m_segment(segment) {}

protected:
    // Runs in both directions: UpdateData(FALSE) fills the controls from the segment,
    // UpdateData(TRUE) reads them back. The controls are bound first, so m_laying and m_pick can
    // be used after the first exchange.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_LAYING, m_laying);
        DDX_Control(pDX, IDC_PICK_START, m_pick);
        DDX_Text(pDX, IDC_NAME, m_segment.name);
        DDX_Text(pDX, IDC_LENGTH, m_segment.length);
        // A range check has to follow the exchange of its own field, since a failure puts the
        // focus back on that control. A failure also ends the exchange: with a length of 0.05 the
        // name is already stored, while the fields below keep their former values.
        DDV_MinMaxDouble(pDX, m_segment.length, 0.1, 10000.0);
        DDX_CBString(pDX, IDC_LAYING, m_segment.laying);
        // Given the first button of the group, this stores the index of the chosen one: 0 for
        // supply, 1 for return.
        DDX_Radio(pDX, IDC_SUPPLY, m_segment.pipeline);
        DDX_Check(pDX, IDC_INSULATED, m_segment.insulated);
        DDX_Text(pDX, IDC_START, m_segment.start);
    }

    BOOL OnInitDialog() override {
        CAcUiTabChildDialog::OnInitDialog();
        CString layings;
        layings.LoadString(IDS_LAYINGS);
        int at = 0;
        // Tokenize moves the position on and sets it to -1 when no token is left, so the position
        // is tested and not the text. A string "A;B" would add A and B and stop at the third call;
        // an empty string adds nothing.
        for (CString laying = layings.Tokenize(L";", at); at >= 0;
             laying = layings.Tokenize(L";", at))
            m_laying.AddString(laying);
        // The exchange in the base OnInitDialog ran while the combo was still empty. This second
        // one can select the segment's laying among the items just added.
        UpdateData(FALSE);
        return TRUE;
    }

    // The dialog hides while the user picks the start in the drawing, then goes on.
    afx_msg void OnPickStart() {
        // Stores what the user has typed so far. The UpdateData(FALSE) at the end rewrites every
        // field, so without this step it would bring back the old values.
        UpdateData(TRUE);
        BeginEditorCommand();
        ads_point point = {0.0, 0.0, 0.0};
        if (acedGetPoint(nullptr, L"\nНачало участка: ", point) == RTNORM) {
            // Only x and y are kept, with up to six significant digits: the point 12.5, 3 becomes
            // "12.5,3".
            m_segment.start.Format(L"%g,%g", point[0], point[1]);
            CompleteEditorCommand();
        } else {
            // Each BeginEditorCommand is matched by a complete or a cancel, which brings the
            // dialog back. Without a point the segment keeps its former start.
            CancelEditorCommand();
        }
        UpdateData(FALSE);
    }
    DECLARE_MESSAGE_MAP()

private:
    Segment& m_segment;
    CComboBox m_laying;
    CAcUiPickButton m_pick;
};

// Links the button's click to OnPickStart; without the entry the method would not be called.
BEGIN_MESSAGE_MAP(MainPage, CAcUiTabChildDialog)
ON_BN_CLICKED(IDC_PICK_START, OnPickStart)
END_MESSAGE_MAP()

class PipesPage : public CAcUiTabChildDialog {
public:
    explicit PipesPage(Segment& segment) : m_segment(segment) {}

protected:
    // Only binds the controls. What is selected in them reaches the segment in OnMainDialogOK.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_PIPES, m_pipes);
        DDX_Control(pDX, IDC_DRAWINGS, m_drawings);
    }

    BOOL OnInitDialog() override {
        CAcUiTabChildDialog::OnInitDialog();
        m_pipes.InsertColumn(0, L"Труба", LVCFMT_LEFT, 120);
        // The current row count serves as the index, so each pipe is added at the end, as rows 0,
        // 1 and 2.
        for (const wchar_t* pipe : {L"Ду 100", L"Ду 150", L"Ду 200"})
            m_pipes.InsertItem(m_pipes.GetItemCount(), pipe);
        const HTREEITEM project = m_drawings.InsertItem(L"Проект");
        for (const wchar_t* drawing : {L"План", L"Профиль"})
            m_drawings.InsertItem(drawing, project);
        m_drawings.Expand(project, TVE_EXPAND);
        return TRUE;
    }

    // Called on each page when the main dialog is accepted, and reads the selections into the
    // segment. With no row selected GetNextItem gives -1 and the pipe stays empty.
    void OnMainDialogOK() override {
        if (const int row = m_pipes.GetNextItem(-1, LVNI_SELECTED); row >= 0)
            m_segment.pipe = m_pipes.GetItemText(row, 0);
        // Climbs from the selected item to the root and puts each name in front. With "План"
        // selected, drawing is first "План" and then "Проект/План"; the slash is left out while
        // the path is empty. This relies on drawing being empty at the start.
        for (HTREEITEM item = m_drawings.GetSelectedItem(); item != nullptr;
             item = m_drawings.GetParentItem(item))
            m_segment.drawing = m_drawings.GetItemText(item) +
                                (m_segment.drawing.IsEmpty() ? L"" : L"/") + m_segment.drawing;
    }

private:
    Segment& m_segment;
    CListCtrl m_pipes;
    CTreeCtrl m_drawings;
};

// Holds both pages as members, so they live as long as the tab control that shows them, and gives
// them the same segment to write to.
class SegmentDialog : public CAcUiTabMainDialog {
public:
    explicit SegmentDialog(Segment& segment)
        : CAcUiTabMainDialog(IDD_SEGMENT), m_main(segment), m_pipes(segment) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TABS, m_tabs); }

    BOOL OnInitDialog() override {
        CAcUiTabMainDialog::OnInitDialog();
        SetAcadTabPointer(&m_tabs);
        m_tabs.AddTab(0, L"Основные", IDD_SEGMENT_MAIN, &m_main);
        m_tabs.AddTab(1, L"Состав", IDD_SEGMENT_PIPES, &m_pipes);
        return TRUE;
    }

private:
    CAdUiTab m_tabs;
    MainPage m_main;
    PipesPage m_pipes;
};

// The segment is declared before the dialog, so it outlives the references the pages hold. It is
// local, so every run of the command starts from the default values.
void EditSegment() {
    Segment segment;
    SegmentDialog dialog(segment);
    if (dialog.DoModal() != IDOK) {
        acutPrintf(L"\nУчасток не изменён");
        return;
    }
    // GetString passes plain character pointers, as a variable argument list can't take the string
    // objects themselves.
    acutPrintf(L"\nУчасток \"%s\": %g м, %s, %s, изоляция %s, начало %s, труба %s, чертёж %s",
               segment.name.GetString(), segment.length, segment.laying.GetString(),
               segment.pipeline == 0 ? L"подающий" : L"обратный",
               segment.insulated != 0 ? L"есть" : L"нет", segment.start.GetString(),
               segment.pipe.GetString(), segment.drawing.GetString());
}

// A bitmap of the module's resources, owned by the caller.
HBITMAP ModuleBitmap(UINT id) {
    // Zero sizes without a default-size flag load the bitmap at its own size. LoadImageW gives a
    // general handle, so it is first cast to the object type and then to a bitmap handle.
    return static_cast<HBITMAP>(static_cast<KestGdiObject*>(
        LoadImageW(g_module.Handle(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
}

// Where the property grid goes, in dialog units: under the editable list.
constexpr RECT kGridUnits{124, 89, 293, 150};

// Several members exist only to keep pictures alive: the controls use the bitmap and image lists
// without owning them, so none of these can be a local of OnInitDialog.
class PicturesDialog : public CAcUiDialog {
public:
    PicturesDialog() : CAcUiDialog(IDD_PICTURES) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_PIC_BITMAP, m_bitmapButton);
        DDX_Control(pDX, IDC_PIC_OWNER_BITMAP, m_ownerBitmap);
        DDX_Control(pDX, IDC_PIC_PICK, m_pick);
        DDX_Control(pDX, IDC_PIC_TREE, m_tree);
        DDX_Control(pDX, IDC_PIC_PIPES, m_pipes);
    }

    BOOL OnInitDialog() override {
        CAcUiDialog::OnInitDialog();
        // Attach makes m_valve the owner of the loaded bitmap, and the button just shows it.
        m_valve.Attach(static_cast<KestGdiObject*>(ModuleBitmap(IDB_PIC_VALVE)));
        m_bitmapButton.SetBitmap(m_valve);
        m_ownerBitmap.AutoLoad();
        FillTree();
        m_pipes.SetStandardButtons();
        for (const wchar_t* pipe : {L"Ду 100", L"Ду 150"}) m_pipes.AddItem(pipe);
        // Counts from zero, so "Ду 150" is selected.
        m_pipes.SelectItem(1);
        FillGrid();
        return TRUE;
    }

private:
    void FillTree() {
        for (auto [list, id] : {std::pair{&m_icons, IDB_PIC_ICONS}, {&m_states, IDB_PIC_STATES}}) {
            // Pictures of 16 by 16 pixels with a mask, with room for three at the start.
            list->Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
            CBitmap strip;
            strip.Attach(static_cast<KestGdiObject*>(ModuleBitmap(id)));
            // The list copies the strip, so the local bitmap can go at the end of each turn.
            // Pixels in magenta become transparent.
            list->Add(&strip, RGB(255, 0, 255));
        }
        m_tree.SetImageList(&m_icons, TVSIL_NORMAL);
        m_tree.SetImageList(&m_states, TVSIL_STATE);
        // Icons: 0 a folder, 1 a drawing, 2 a pipe; marks: 1 checked, 2 an error.
        const HTREEITEM project = Insert(L"Проект", 0, 0, TVI_ROOT);
        Insert(L"План", 1, 1, project);
        Insert(L"Профиль", 1, 2, project);
        const HTREEITEM pipes = Insert(L"Трубы", 0, 0, project);
        Insert(L"Ду 150", 2, 0, pipes);
        // Expanding comes after the inserts, since an item without children has nothing to expand.
        m_tree.Expand(project, TVE_EXPAND);
        m_tree.Expand(pipes, TVE_EXPAND);
    }

    // Adds an item as the last child of parent. The mark counts from one, and 0 shows no mark.
    // INDEXTOSTATEIMAGEMASK moves it into the state-image bits, so mark 2 becomes 0x2000, and the
    // state mask limits the change to those bits.
    HTREEITEM Insert(const wchar_t* text, int image, UINT mark, HTREEITEM parent) {
        TVINSERTSTRUCT insert;
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
        // The structure's text field isn't const because it also serves for reading text back; an
        // insert only reads it.
        insert.item.pszText = const_cast<wchar_t*>(text);
        // The same picture for both states keeps the icon from changing when the item is selected.
        insert.item.iImage = insert.item.iSelectedImage = image;
        insert.item.state = INDEXTOSTATEIMAGEMASK(mark);
        insert.item.stateMask = TVIS_STATEIMAGEMASK;
        return m_tree.InsertItem(&insert);
    }

    // More rows than the grid shows: it shows a scroll bar, and its list rows a drop button.
    void FillGrid() {
        // A copy, because MapDialogRect writes the pixels over the units and the constant can't
        // change.
        RECT place = kGridUnits;
        MapDialogRect(&place);
        m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(place), this,
                      IDC_PIC_GRID);
        // A property made from a name alone is a group. The two groups with two and three rows
        // below them make seven rows in all.
        auto* pipe = new CMFCPropertyGridProperty(L"Труба");
        auto* diameter = new CMFCPropertyGridProperty(L"Диаметр", COleVariant(L"Ду 150"));
        for (const wchar_t* option : {L"Ду 100", L"Ду 150", L"Ду 200"}) diameter->AddOption(option);
        pipe->AddSubItem(diameter);
        pipe->AddSubItem(new CMFCPropertyGridProperty(L"Длина, м", COleVariant(125.5)));
        auto* soil = new CMFCPropertyGridProperty(L"Грунт");
        auto* kind = new CMFCPropertyGridProperty(L"Тип", COleVariant(L"Песок"));
        for (const wchar_t* option : {L"Песок", L"Глина"}) kind->AddOption(option);
        soil->AddSubItem(kind);
        soil->AddSubItem(new CMFCPropertyGridProperty(L"Глубина, м", COleVariant(1.2)));
        soil->AddSubItem(new CMFCPropertyGridProperty(L"Влажность, %", COleVariant(18.0)));
        // From here the grid owns the groups and their rows and deletes them.
        m_grid.AddProperty(pipe);
        m_grid.AddProperty(soil);
        m_grid.AdjustLayout();
    }

    CBitmap m_valve;
    CButton m_bitmapButton;
    CAdUiBitmapButton m_ownerBitmap;
    CAcUiPickButton m_pick;
    CTreeCtrl m_tree;
    CImageList m_icons;
    CImageList m_states;
    CVSListBox m_pipes;
    CMFCPropertyGridCtrl m_grid;
};

void ShowPictures() {
    PicturesDialog dialog;
    acutPrintf(dialog.DoModal() == IDOK ? L"\nКартинки: OK" : L"\nКартинки: отмена");
}

}  // namespace

// Exported under its plain C name so that the module's loader can find it by that name. Messages
// other than load and unload are accepted without any work.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode message, void*) {
    switch (message) {
        case AcRx::kInitAppMsg:
            acedRegCmds->addCommand(kGroup, L"SEGMENT", L"SEGMENT", ACRX_CMD_MODAL, &EditSegment);
            acedRegCmds->addCommand(kGroup, L"PICTURES", L"PICTURES", ACRX_CMD_MODAL,
                                    &ShowPictures);
            acedRegCmds->addCommand(kGroup, L"LAYOUTS", L"LAYOUTS", ACRX_CMD_MODAL,
                                    &ShowAnswerLayouts);
            break;
        case AcRx::kUnloadAppMsg:
            // The registered commands point to functions in this library, so they have to go
            // before its code is unloaded.
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}

/*
 * Shows the exchange file as a tree and a panel of conditions, and calculates by a round trip
 * through that same file. On opening, the file's system map fills the panel and its object maps
 * build the tree. OnCalculate goes the other way: the tree is gathered into maps, the panel into
 * the system map, both are saved, the runner works on the file, and the reloaded maps go back into
 * the objects already in the tree. Only OnCalculate saves the file here, so an edit without a
 * calculation stays in the tree.
 */
#include "converters/hydroui/dialog/CalcModelDlg.h"

#include "converters/hydroui/dialog/CalcConditions.h"
#include "converters/hydroui/dialog/HydroUiEntry.h"
#include "converters/hydroui/dialog/MapEntries.h"
#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/hydroui/resource.h"
#include "converters/zulu/HydroObjHolder.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/controls/RadioButtons.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/WindowStyles.h"

namespace wl::zulu {

using zuluRunner::termo::TaskConditions;

namespace {

// One range serves all four number fields, the start id included, so a start id above 10000 lies
// outside what its field is set up for.
constexpr double kNumberMin = 0.0;
constexpr double kNumberMax = 10000.0;
constexpr UINT kDropDownWidth = 180;

bool Checked(const CWnd& dialog, int id) {
    // A control that is not there counts as unchecked.
    const CWnd* button = dialog.GetDlgItem(id);
    return button != nullptr && button->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

void SetChecked(const CWnd& dialog, int id, bool checked) {
    if (CWnd* button = dialog.GetDlgItem(id))
        button->SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void FillModes(CComboBox& list, int mode) {
    for (const CString& text : HeatLossModeTexts()) list.AddString(text);
    list.SetCurSel(1);
    list.SetDroppedWidth(kDropDownWidth);
    // The mode is used as the list position, which holds while the texts are added in mode order.
    // An index past the last entry leaves a combo box with no selection, which ModeShown reads as
    // 0.
    list.SetCurSel(mode);
}

int ModeShown(const CComboBox& list) {
    const int index = list.GetCurSel();
    if (index < 0) return 0;
    CString text;
    // The mode is found again from the text, not from the position in the list.
    list.GetLBText(index, text);
    return HeatLossModeOf(text);
}

void SetUpNumber(kest::controls::CNumberEdit& edit, int precision, double value) {
    edit.SetRange(kNumberMin, kNumberMax);
    edit.SetPrecision(precision);
    edit.SetValue(value);
}

}  // namespace

// The report button runs OnOK, so the dialog ends with IDOK and the caller can tell a report
// request from a plain close. The two range entries need their ids to be numbered so that every
// kind button and every add command lies between the two ends; an id outside would get no handler.
BEGIN_MESSAGE_MAP(CCalcModelDlg, CDialog)
ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
ON_BN_CLICKED(IDC_REPORT, OnOK)
ON_CONTROL_RANGE(BN_CLICKED, IDC_KIND_DESIGN, IDC_KIND_VERIFICATION, OnKindClicked)
ON_BN_CLICKED(IDC_ADD_OBJECT, OnAddFromButton)
ON_CONTROL_RANGE(BN_CLICKED, ID_ADD_SOURCE, ID_ADD_SEGMENT, OnAddFromMenu)
ON_BN_CLICKED(IDC_EDIT, OnEdit)
ON_BN_CLICKED(IDC_DELETE, OnDelete)
ON_MESSAGE(WM_TREE_SELECTION_CHANGED, OnSelectionChanged)
ON_MESSAGE(WM_TREE_DOUBLE_CLICK, OnDoubleClick)
END_MESSAGE_MAP()

CCalcModelDlg::CCalcModelDlg(const CString& path, bool lockKind, CWnd* parent)
    : CDialog(IDD_CALC_MODEL, parent), m_path(path), m_lockKind(lockKind) {}

CCalcModelDlg::~CCalcModelDlg() = default;

// Runs first inside the base OnInitDialog, where DDX_Control ties the members to the controls, and
// again on each UpdateData. The members of the check boxes hold only what the last exchange
// copied.
void CCalcModelDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ADD_OBJECT, m_addButton);
    DDX_Control(exchange, IDC_EDIT, m_editButton);
    DDX_Control(exchange, IDC_DELETE, m_deleteButton);
    DDX_Control(exchange, IDC_REPORT, m_reportButton);
    DDX_Control(exchange, IDC_RESULTS, m_results);
    DDX_Control(exchange, IDC_NAL_TERMO_LOSS, m_nalTermoLoss);
    DDX_Control(exchange, IDC_POV_TERMO_LOSS, m_povTermoLoss);
    DDX_NumEdit(exchange, IDC_RO_OBR, m_roObr, true);
    DDX_NumEdit(exchange, IDC_RO_POD, m_roPod, true);
    DDX_NumEdit(exchange, IDC_START_ID, m_startId, true);
    DDX_NumEdit(exchange, IDC_MAX_GOT, m_maxGot, true);
    DDX_Check(exchange, IDC_NAL_USE_GVS, m_nalUseGvs);
    DDX_Check(exchange, IDC_NAL_USE_LEAKS, m_nalUseLeaks);
    DDX_Check(exchange, IDC_POV_CALC_RO, m_povCalcRo);
    DDX_Check(exchange, IDC_POV_USE_FROM_NAL, m_povUseFromNal);
    DDX_Check(exchange, IDC_POV_USE_LEAKS, m_povUseLeaks);
}

BOOL CCalcModelDlg::OnInitDialog() {
    // Has to come first: it runs the exchange that attaches the list, the buttons and the combo
    // boxes used from here on.
    CDialog::OnInitDialog();
    // The list, the tree and the menu are made before BuildTree, because the handler of a
    // selection change fills the list and sets the menu state, and BuildTree selects items as it
    // goes.
    SetUpResultsList();
    CreateTree();
    CreateAddMenu();
    SetUpImageButtons();
    std::vector<CStringRecord> objects;
    CStringRecord system;
    const zuluRunner::CHydroObjHolder file(m_path);
    const bool read = file.Load(objects, system);
    TaskConditions conditions;
    conditions.FromMap(system);
    // Shown even when the file could not be read, so that the lists and number fields are set up
    // in either case; only the tree depends on a good read.
    ShowConditions(conditions);
    if (read) BuildTree(objects);
    return TRUE;
}

void CCalcModelDlg::SetUpResultsList() {
    // Added to the styles the list already has, which a plain assignment would drop.
    m_results.SetExtendedStyle(m_results.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                               LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP);
    CRect area;
    m_results.GetClientRect(&area);
    const int width = area.Width();
    m_results.InsertColumn(0, L"Параметр", LVCFMT_LEFT, width * 2 / 3);
    // With a client width of 300 the columns get 200 and 76 pixels, which leaves 24 free at the
    // right edge.
    m_results.InsertColumn(1, L"Значения", LVCFMT_LEFT, width / 3 - 24);
    m_results.SetMinColumnWidth(20);
}

void CCalcModelDlg::CreateTree() {
    CRect place;
    if (CWnd* marker = GetDlgItem(IDC_TREE_PLACE)) {
        marker->GetWindowRect(&place);
        // A child window is placed in its parent's client coordinates, while GetWindowRect answers
        // in screen coordinates.
        ScreenToClient(&place);
        // The tree takes the place holder's id, so the place holder goes.
        marker->DestroyWindow();
    }
    // TVS_SHOWSELALWAYS keeps the selected item visible while a button has the focus, which
    // matters because a new object goes below that item.
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                      TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS,
                  place, this, IDC_TREE_PLACE);
}

void CCalcModelDlg::CreateAddMenu() {
    m_addMenu.CreatePopupMenu();
    for (const ObjectKind& kind : ObjectKinds())
        m_addMenu.AppendMenu(MF_STRING, kind.command, kind.name);
    // Comes after the items are appended, since the state is set on them by command id.
    SetMenuState(MenuState::StartUp);
    // The button is given the address of the member menu, so the menu must not be a local of this
    // method.
    m_addButton.SetDropDownMenu(&m_addMenu);
}

void CCalcModelDlg::SetUpImageButtons() {
    const struct {
        CMFCButton& button;
        const wchar_t* tooltip;
        UINT bitmap;
    } buttons[] = {
        {m_editButton, L"Редактировать", IDB_EDIT},
        {m_deleteButton, L"Удалить", IDB_DELETE},
        {m_reportButton, L"Отчет", IDB_REPORT},
    };
    for (const auto& each : buttons) {
        each.button.SetTooltip(each.tooltip);
        // The bitmaps are looked up in this library's module, not in the program that loaded it.
        each.button.SetImage(static_cast<HBITMAP>(LoadImageW(
            HydroUiModule(), MAKEINTRESOURCEW(each.bitmap), IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE)));
        // Sized after the image is set, as the content decides the size.
        each.button.SizeToContent();
    }
}

void CCalcModelDlg::ShowConditions(const TaskConditions& conditions) {
    CheckRadioButton(m_hWnd, IDC_KIND_DESIGN, IDC_KIND_VERIFICATION, KindRadio(conditions.task));
    // The controls are disabled but still filled below and still read by ReadConditions, so the
    // conditions of the other kinds are carried through a calculation instead of being lost.
    if (m_lockKind)
        for (const int id : ControlsForeignToKind(conditions.task))
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    FillModes(m_nalTermoLoss, conditions.NalTermoLoss);
    FillModes(m_povTermoLoss, conditions.PovTermoLoss);
    SetUpNumber(m_startId, 0, conditions.StartID);
    SetUpNumber(m_roObr, 3, conditions.RoObr);
    SetUpNumber(m_roPod, 3, conditions.RoPod);
    SetUpNumber(m_maxGot, 3, conditions.MaxGot);
    // Set on the buttons directly; the matching members catch up only at the next
    // UpdateData(TRUE).
    SetChecked(*this, IDC_NAL_USE_GVS, conditions.NalUseGVS);
    SetChecked(*this, IDC_NAL_USE_LEAKS, conditions.NalUseLeaks);
    SetChecked(*this, IDC_POV_CALC_RO, conditions.PovCalcRo);
    SetChecked(*this, IDC_POV_USE_FROM_NAL, conditions.PovUseFromNal);
    SetChecked(*this, IDC_POV_USE_LEAKS, conditions.PovUseLeaks);
}

// Call UpdateData(TRUE) first: the radio buttons, lists and numbers are read from the controls,
// but the five check boxes come from members that only the exchange refreshes. With no radio
// button checked, the task keeps the value a new TaskConditions has.
TaskConditions CCalcModelDlg::ReadConditions() {
    TaskConditions conditions;
    for (const int radio : {IDC_KIND_DESIGN, IDC_KIND_VERIFICATION, IDC_KIND_ADJUSTMENT})
        if (Checked(*this, radio)) {
            conditions.task = KindOfRadio(radio);
            break;
        }
    conditions.NalTermoLoss = ModeShown(m_nalTermoLoss);
    conditions.PovTermoLoss = ModeShown(m_povTermoLoss);
    conditions.StartID = static_cast<int>(m_startId.GetValue());
    conditions.RoObr = m_roObr.GetValue();
    conditions.RoPod = m_roPod.GetValue();
    conditions.MaxGot = m_maxGot.GetValue();
    conditions.NalUseGVS = m_nalUseGvs == BST_CHECKED;
    conditions.NalUseLeaks = m_nalUseLeaks == BST_CHECKED;
    conditions.PovCalcRo = m_povCalcRo == BST_CHECKED;
    conditions.PovUseFromNal = m_povUseFromNal == BST_CHECKED;
    conditions.PovUseLeaks = m_povUseLeaks == BST_CHECKED;
    return conditions;
}

void CCalcModelDlg::OnKindClicked(UINT id) {
    CheckRadioButton(m_hWnd, IDC_KIND_DESIGN, IDC_KIND_VERIFICATION, static_cast<int>(id));
}

namespace {

// An entry that is missing from a map comes back as an empty optional, which equals no number, so
// such a map never matches.
bool NamesSegment(const std::vector<CStringRecord>& maps, int startId) {
    for (const CStringRecord& map : maps)
        if (IntEntry(map, zuluRunner::CZuluObject::IDkey) == startId &&
            IntEntry(map, zuluRunner::CZuluObject::ObjTypeKey) == kSegmentType)
            return true;
    return false;
}

}  // namespace

// Each step needs the one before it, and a failure up to the reading of the runner's answer ends
// the method with the tree's results untouched. The tree and the conditions are saved before the
// run because the runner is given nothing but the path.
void CCalcModelDlg::OnCalculate() {
    if (!UpdateData(TRUE)) return;
    if (m_tree.GetCount() == 0) return;
    std::vector<CStringRecord> maps;
    if (!Gather(maps)) return;
    const TaskConditions conditions = ReadConditions();
    // The design kind needs a start id that belongs to a segment of the gathered model. If 7 is
    // the id of a node, start id 7 is refused before anything is written.
    if (conditions.task == 4 && !NamesSegment(maps, conditions.StartID)) {
        AfxMessageBox(
            L"Задано несуществующее в модели ID элемента подсети или он не является "
            L"участком!");
        return;
    }
    CStringRecord task;
    conditions.ToMap(task);
    const zuluRunner::CHydroObjHolder file(m_path);
    CStringRecord system;
    // The system map is formed with a failure text and -1 before the runner has even started;
    // after the run the error entry is read from the file again.
    file.FormSysMap(system, task,
                    L"Фатальная ошибка! Запуск расчета ZuluNetTools завершился ошибкой.", -1);
    if (!file.Save(maps, system)) {
        AfxMessageBox(L"Не удалось сохранить модель расчета!");
        return;
    }
    CString error;
    if (!RunZuluRunnerTask(m_path, error)) {
        AfxMessageBox(error);
        return;
    }
    std::vector<CStringRecord> loaded;
    CStringRecord loadedSystem;
    if (!file.Load(loaded, loadedSystem)) {
        AfxMessageBox(L"Не удалось считать модель расчета!");
        return;
    }
    // Success means that the error entry is missing or empty.
    const auto reported = loadedSystem.find(CString(zuluRunner::CHydroObjHolder::errorKey.c_str()));
    if (reported != loadedSystem.end() && !reported->second.IsEmpty()) {
        AfxMessageBox(reported->second);
        // Without an id, or with a negative one, only the message is shown and no item is marked.
        const int id = IntEntry(loadedSystem, zuluRunner::CZuluObject::IDkey).value_or(-1);
        if (id >= 0) MarkError(id);
        return;
    }
    if (!Apply(loaded))
        AfxMessageBox(L"Ошибка записи результатов расчета в \"Модель элементов сети\"!");
    const HTREEITEM selected = m_tree.GetSelectedItem();
    // The selection has not moved, so the list is refilled here with the new results of the
    // selected object.
    if (zuluRunner::CZuluObject* object = m_tree.ObjectOf(selected)) {
        CStringRecord results;
        if (object->GetResults(results)) FillResults(results);
        AfxMessageBox(L"Расчет выполнен успешно!");
    }
}

}  // namespace wl::zulu

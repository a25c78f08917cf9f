/*
 * Manages the list of collision rule sets: it shows them, adds, edits, deletes and imports them,
 * and starts the collision search on OK. The list control and the dialog share one vector of sets
 * owned by the caller, and each row carries the index of its set as item data. Changes go into the
 * vector first and the rows are then rebuilt by FillList, since the stored indexes are valid only
 * until the vector changes. The changes reach the caller's vector at once, so cancelling does not
 * undo them.
 */
#include "warmline/collisions/CollisionOptionDlg.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/controls/CommonNotifications.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/database/Layers.h"
#include "warmline/collisions/CollisionIds.h"
#include "warmline/collisions/CollisionOptionAddDlg.h"
#include "warmline/collisions/CollisionSearch.h"
#include "warmline/collisions/MinDistances.h"
#include "warmline/plan-commands/topo/TopoClassifier.h"
#include "warmline/plan-commands/topo/TopoImport.h"

namespace wl::plan {

namespace {

CString Distance(double metres) {
    return cmnCommonFuncs::double2string(metres, 2, 0.0, true, false);
}

// The digits of the name joined into one number; 0 without any.
long long JoinedDigits(const CString& name) {
    // Digits are gathered from the whole name, wherever they stand: "Набор 1-2" gives 1, then 1 *
    // 10 + 2 = 12.
    long long number = 0;
    for (int i = 0; i < name.GetLength(); ++i)
        if (std::iswdigit(name[i])) number = number * 10 + (name[i] - L'0');
    return number;
}

// The object of a handle text, with or without "0x"; null when it does not resolve.
AcDbObjectId ObjectOfHandle(CString text) {
    // The prefix is recognised in either case, and what follows it is used as the handle's text.
    if (text.Left(2).CompareNoCase(L"0x") == 0) text = text.Mid(2);
    AcDbObjectId id;
    // Text that is empty, or was nothing but the prefix, is turned away before any lookup.
    if (text.IsEmpty() || cmnAcadDB::getObjectId(AcDbHandle(text.GetString()), id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

// Joins the network, building and road classes into one classifier, so the import can look up an
// object's code in a single place.
TopoClassifier CollisionClassifier() {
    TopoClassifier classifier;
    FillNetworkCollisionClassifier(classifier);
    FillBuildingCollisionClassifier(classifier);
    FillRoadCollisionClassifier(classifier);
    return classifier;
}

}  // namespace

// Takes one more than the highest number among names containing the word, so gaps are not filled
// again: "Набор1" and "Набор7" lead to "Набор8", while "Дороги9" is ignored. Without such names
// the result is "Набор1".
CString NextRuleSetName(const std::vector<CString>& names) {
    long long next = 1;
    for (const CString& name : names)
        if (name.Find(L"Набор") >= 0) next = std::max(next, JoinedDigits(name) + 1);
    CString made;
    made.Format(L"%s%lld", L"Набор", next);
    return made;
}

BEGIN_MESSAGE_MAP(CCollisionOptionDlgList, CUtlSortListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

CCollisionOptionDlgList::CCollisionOptionDlgList(const std::vector<CollisionRuleSet>* ruleSets,
                                                 COLORREF grey)
    : m_ruleSets(ruleSets), m_grey(grey) {}

// Tells whether at least one object of the row's set has been erased from the drawing. It is asked
// while the row is painted, so the colour follows the drawing without the list being refilled.
bool CCollisionOptionDlgList::RefersToErased(int row) const {
    const std::size_t index = GetItemData(row);
    // Between a deletion from the vector and the refill, a row may still hold an index past the
    // end.
    if (index >= m_ruleSets->size()) return false;
    const AcDbObjectIdArray& objects = (*m_ruleSets)[index].objects;
    for (int i = 0; i < objects.length(); ++i)
        if (objects[i].isErased()) return true;
    return false;
}

// Windows asks in stages, and each answer decides whether the next stage is sent. The control
// first requests a notice per row, then colours the row or lets its cells be announced as well.
void CCollisionOptionDlgList::OnCustomDraw(NMHDR* notice, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(notice);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            *result = CDRF_NOTIFYITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT:
            if (RefersToErased(static_cast<int>(draw->nmcd.dwItemSpec))) {
                // The colour set at row level holds for all its cells, so the default answer is
                // enough and no notices per cell are requested.
                draw->clrText = m_grey;
                *result = CDRF_DODEFAULT;
            } else {
                *result = CDRF_NOTIFYSUBITEMDRAW;
            }
            return;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            *result = CDRF_NEWFONT;
            return;
        default:
            *result = CDRF_DODEFAULT;
    }
}

BEGIN_MESSAGE_MAP(CCollisionOptionDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_COLLISION_ADD, OnAdd)
ON_BN_CLICKED(IDC_COLLISION_EDIT, OnEdit)
ON_NOTIFY(NM_DBLCLK, IDC_COLLISION_LIST, OnListDoubleClick)
ON_BN_CLICKED(IDC_COLLISION_DELETE, OnDelete)
ON_BN_CLICKED(IDC_COLLISION_IMPORT, OnImport)
END_MESSAGE_MAP()

CCollisionOptionDlg::CCollisionOptionDlg(std::vector<CollisionRuleSet>* ruleSets,
                                         MinDistanceTable* table,
                                         std::vector<CollisionResult>* results)
    : CAcUiDialog(IDD_COLLISION_OPTIONS, nullptr),
      m_ruleSets(ruleSets),
      m_table(table),
      m_results(results),
      m_list(ruleSets, GetSysColor(COLOR_GRAYTEXT)) {}

void CCollisionOptionDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_COLLISION_LIST, m_list);
    DDX_Control(exchange, IDC_COLLISION_IMPORT, m_import);
    DDX_Control(exchange, IDC_COLLISION_ADD, m_add);
    DDX_Control(exchange, IDC_COLLISION_EDIT, m_edit);
    DDX_Control(exchange, IDC_COLLISION_DELETE, m_delete);
}

BOOL CCollisionOptionDlg::OnInitDialog() {
    SetDialogName(L"ВЛ_НАСТРОЙКИ_ГОРИЗОНТАЛЬНЫХ_КОЛЛИЗИЙ");
    CAcUiDialog::OnInitDialog();
    SetWindowText(L"Настройки горизонтальных коллизий");
    m_import.AutoLoad();
    m_add.AutoLoad();
    m_edit.AutoLoad();
    m_delete.AutoLoad();
    // The new styles are added to those the control already has, so none of them is lost.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                            LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(20);
    CRect area;
    m_list.GetWindowRect(&area);
    // The columns share this width as 1/8, three times 1/4 and 1/8, which makes the whole. With
    // 800 left they are 100, 200, 200, 200 and 100 wide.
    const int width = area.Width() - 24;
    m_list.InsertColumn(0, L"Имя набора", LVCFMT_LEFT, width / 8);
    m_list.InsertColumn(1, L"Тип объекта", LVCFMT_LEFT, width / 4);
    m_list.InsertColumn(2, L"Расстояние\n к тепловой сети в канале, м", LVCFMT_LEFT, width / 4);
    m_list.InsertColumn(3, L"Расстояние\n к бесканальной тепловой сети", LVCFMT_LEFT, width / 4);
    m_list.InsertColumn(4, L"Количество объектов", LVCFMT_LEFT, width / 8);
    FillList();
    return TRUE;
}

void CCollisionOptionDlg::OnOK() {
    // The sets are taken whether or not the model could be collected.
    SearchCollisions(*this, *m_ruleSets, *m_results);
    CAcUiDialog::OnOK();
}

// Rebuilds all rows from the vector. This also clears the selection, so a caller that wants a row
// selected has to do it afterwards.
void CCollisionOptionDlg::FillList() {
    m_list.DeleteAllItems();
    for (std::size_t i = 0; i < m_ruleSets->size(); ++i) {
        const CollisionRuleSet& set = (*m_ruleSets)[i];
        // The control returns the row where the item really went, and the other cells are written
        // to that row, not to the requested one.
        const int row = m_list.InsertItem(static_cast<int>(i), set.name.GetString());
        m_list.SetItemText(row, 1, set.objectType.GetString());
        m_list.SetItemText(row, 2, Distance(set.channelDistance).GetString());
        m_list.SetItemText(row, 3, Distance(set.channellessDistance).GetString());
        CString count;
        count.Format(L"%d", set.objects.length());
        m_list.SetItemText(row, 4, count.GetString());
        // The index ties the row to its set. Selection and painting go through it, so they do not
        // depend on the row's position.
        m_list.SetItemData(row, i);
    }
}

// A negative row is ignored. OnDelete passes -1 when no set is left.
void CCollisionOptionDlg::SelectRow(int row) {
    if (row < 0 || row > m_list.GetItemCount() || !m_list.EnsureVisible(row, FALSE)) return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Returns indexes into the vector, not row numbers, in the order of the rows. The search continues
// after the row it is given, so -1 starts it at the top.
std::vector<int> CCollisionOptionDlg::SelectedSets() const {
    std::vector<int> sets;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_list.GetNextItem(row, LVNI_SELECTED))
        sets.push_back(static_cast<int>(m_list.GetItemData(row)));
    return sets;
}

// The names a rule set must not take. The set being edited is left out so that it may keep its own
// name; -1 matches no index and leaves out nothing.
std::vector<CString> CCollisionOptionDlg::NamesBut(int skipped) const {
    std::vector<CString> names;
    for (std::size_t i = 0; i < m_ruleSets->size(); ++i)
        if (static_cast<int>(i) != skipped) names.push_back((*m_ruleSets)[i].name);
    return names;
}

void CCollisionOptionDlg::OnAdd() {
    const std::vector<CString> taken = NamesBut(-1);
    CollisionRuleSet made;
    made.name = NextRuleSetName(taken);
    // The dialog works on a local set, and the vector receives it only on OK, so cancelling leaves
    // no trace in the list. The last argument loads the limits of the type shown first.
    CCollisionOptionAddDlg rule(&made, &taken, m_table, true);
    if (rule.DoModal() == IDOK) {
        m_ruleSets->push_back(std::move(made));
        FillList();
    }
    m_list.SetFocus();
}

void CCollisionOptionDlg::OnEdit() {
    const std::vector<int> selected = SelectedSets();
    if (selected.empty()) {
        MessageBox(L"Объект для редактирования не задан!", nullptr, MB_OK);
        return;
    }
    // With several rows selected, only the topmost is edited.
    const int index = selected.front();
    const std::vector<CString> taken = NamesBut(index);
    // The dialog holds a pointer to the element inside the vector. That works because the vector
    // is not resized while the modal dialog is open.
    CCollisionOptionAddDlg rule(&(*m_ruleSets)[index], &taken, m_table, false);
    // The object buttons change the set at once, so the row shows its count either way.
    rule.DoModal();
    FillList();
    m_list.SetFocus();
}

void CCollisionOptionDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    // Works on the current selection, not on the clicked spot, so a double click with nothing
    // selected brings up the same message as the button.
    OnEdit();
    *result = 0;
}

void CCollisionOptionDlg::OnDelete() {
    // The topmost selected row is remembered before the rows are rebuilt, to choose the next
    // selection from it.
    const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (first < 0) {
        MessageBox(L"Объект для удаления не задан!", nullptr, MB_OK);
        return;
    }
    std::vector<int> doomed = SelectedSets();
    // The reversed iterators sort in descending order. Erasing from the back keeps the remaining
    // indexes valid: with 1 and 3 doomed, removing 1 first would move set 3 to position 2.
    std::sort(doomed.rbegin(), doomed.rend());
    for (const int index : doomed) m_ruleSets->erase(m_ruleSets->begin() + index);
    FillList();
    const int count = m_list.GetItemCount();
    // The row that moved up into the gap is selected, or the one above when the end was deleted.
    // Of five rows, deleting 3 and 4 leaves three, and 3 > 2 selects row 2. Deleting all gives -1,
    // which SelectRow ignores.
    SelectRow(first > count - 1 ? first - 1 : first);
    m_list.SetFocus();
}

// Groups the imported objects by type, making one new rule set for each type that has at least one
// usable object. A failed import is reported on the command line and leaves the list alone.
void CCollisionOptionDlg::OnImport() {
    TopoImportResult imported;
    if (!ImportTopoObjects(imported)) {
        acutPrintf(L"\n%s", imported.GetError().GetString());
        return;
    }
    const TopoClassifier classifier = CollisionClassifier();
    std::vector<CollisionRuleSet> made;
    // Remembers the position of a type's set, not a pointer to it, because the vector may move its
    // elements as it grows.
    std::map<CString, std::size_t> byType;
    for (const TopoObject& object : imported.GetObjects()) {
        CString type;
        // Objects whose code has no collision class are passed over, as are those below whose
        // handle finds nothing in the drawing. Neither stops the import.
        if (!FindTopoClass(classifier, object.code, type)) continue;
        const AcDbObjectId id = ObjectOfHandle(object.handle);
        if (id.isNull()) continue;
        if (const auto known = byType.find(type); known != byType.end()) {
            made[known->second].objects.append(id);
            continue;
        }
        CollisionRuleSet set;
        set.name = CString(L"ИМПОРТ_") + type;
        set.objectType = type;
        set.objects.append(id);
        // For a type missing from the table, the set keeps the limits it was created with.
        if (const auto entry = m_table->find(type); entry != m_table->end())
            GetMinDistances(entry->second, set.channelDistance, set.channellessDistance);
        // The size before the push is the index the set is about to get: 0 for the first type, 1
        // for the second. The two lines must keep this order.
        byType.emplace(type, made.size());
        made.push_back(std::move(set));
    }
    // The new sets go behind the existing ones. Grouping covers this import only, so an older set
    // of the same type is not extended.
    m_ruleSets->insert(m_ruleSets->end(), made.begin(), made.end());
    FillList();
    m_list.SetFocus();
}

}  // namespace wl::plan

#include "warmline/plan-traces/mark/MarkEditList.h"

#include <algorithm>

#include "common/text/NumberText.h"
#include "common/text/ReadReal.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "terrain/marks/GroundMark.h"
#include "warmline/plan-traces/mark/MarkEditorDlg.h"
#include "warmline/plan-traces/mark/MarkPointDlg.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Редактор отметок";
constexpr const wchar_t* kVarious = L"*Различные*";

// A level cell takes only a text that reads whole as a number, with a comma as the point.
bool IsLevelText(const CString& text) {
    if (text.SpanIncluding(L"-0123456789.,").GetLength() != text.GetLength()) return false;
    double level = 0.0;
    return cmnCommonFuncs::ReadWholeReal(cmnCommonFuncs::CorrectDataStr(text).str(), level);
}

template <class Item>
void AddOnce(std::vector<Item>& items, const Item& item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditMarkList, CUtlSortListCtrl)
ON_WM_LBUTTONDBLCLK()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_EN_KILLFOCUS(CEditMarkList::kEditItemId, OnEndEdit)
END_MESSAGE_MAP()

void CEditMarkList::CreateEditItem() {
    LOGFONTW font{};
    if (CFont* shown = GetFont(); shown != nullptr) shown->GetLogFont(&font);
    m_editFont.CreateFontIndirect(&font);
    m_editItem = std::make_shared<CUtlEditItem>();
    m_editItem->CreateIn(*this, kEditItemId, &m_editFont);
}

AcDbObjectId CEditMarkList::RowId(int row) const {
    return AcDbObjectId(reinterpret_cast<AcDbStub*>(GetItemData(row)));
}

std::vector<int> CEditMarkList::SelectedRows() const {
    std::vector<int> rows;
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CEditMarkList::Warn(const wchar_t* text) {
    MessageBox(text, kCaption, MB_OK | MB_ICONWARNING);
}

void CEditMarkList::ForgetPending() {
    m_changed.clear();
    m_deleted.clear();
    m_levelEdited.clear();
}

void CEditMarkList::EditCell() {
    const int row = GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        Warn(L"Выберите отметку для редактирования!");
        return;
    }
    CRect cell;
    GetSubItemRect(row, kLevel, LVIR_LABEL, cell);
    m_editItem->SetFont(GetFont());
    m_editRow = row;
    m_editColumn = kLevel;
    AddOnce(m_changed, RowId(row));
    m_editItem->Begin(cell, GetItemText(row, kLevel));
}

void CEditMarkList::OnEndEdit() {
    if (m_editRow < 0) return;
    const int row = std::exchange(m_editRow, -1);
    m_editItem->ShowWindow(SW_HIDE);
    CString text = m_editItem->GetItemText();
    if (!IsLevelText(text)) {
        Warn(L"Строка должна местить только числовые значения!");
        return;
    }
    text.Replace(L',', L'.');
    if (text == GetItemText(row, m_editColumn)) return;
    SetItemText(row, m_editColumn, text);
    m_levelEdited.insert(RowId(row));
}

void CEditMarkList::EditGroup() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Warn(L"Выберите отметку для редактирования!");
        return;
    }
    std::vector<CString> groups;
    std::vector<CString> levels;
    for (const int row : rows) {
        groups.push_back(GetItemText(row, kGroup));
        levels.push_back(GetItemText(row, kLevel));
    }
    std::sort(groups.begin(), groups.end());
    std::sort(levels.begin(), levels.end());
    const bool different = levels.front() != levels.back();
    dtm::CGroundMark record;
    record.SetSurface(groups.front() == groups.back() ? groups.front() : CString(kVarious));
    record.SetMark(different ? 0.0 : cmnCommonFuncs::string2double(levels.front()));
    CMarkPointDlg dialog(record, this);
    dialog.SetMultiple(true);
    dialog.SetDifferent(different);
    if (ShowPlanDialog(dialog) != IDOK || record.GetSurface() == kVarious) return;
    for (const int row : rows) {
        SetItemText(row, kGroup, record.GetSurface());
        AddOnce(m_changed, RowId(row));
    }
}

void CEditMarkList::DeleteSelected() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        Warn(L"Выберите отметку для удаления!");
        return;
    }
    for (const int row : rows) AddOnce(m_deleted, RowId(row));
    if (m_editor != nullptr) m_editor->FillList(m_deleted);
    const int count = GetItemCount();
    if (count > 0) {
        const int next = std::min(rows.back() + 1 - static_cast<int>(rows.size()), count - 1);
        SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EnsureVisible(next, FALSE);
    }
    SetFocus();
}

// The list takes the focus first, so that an edit in place ends before the view moves.
void CEditMarkList::OnVScroll(UINT, UINT, CWnd*) {
    SetFocus();
    Default();
}

void CEditMarkList::OnHScroll(UINT, UINT, CWnd*) {
    SetFocus();
    Default();
}

BOOL CEditMarkList::OnMouseWheel(UINT, short, CPoint) {
    SetFocus();
    return static_cast<BOOL>(Default());
}

BOOL CEditMarkList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (code == HDN_ITEMCLICKW || code == HDN_ITEMCLICKA) SetFocus();
    return CUtlSortListCtrl::OnNotify(wParam, lParam, result);
}

void CEditMarkList::OnLButtonDblClk(UINT, CPoint point) {
    Default();
    if (m_editor != nullptr) m_editor->ShowInDrawing(HitTest(point));
}

void CEditMarkList::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_DELETE)
        DeleteSelected();
    else if (key == VK_F2 && GetSelectedCount() < 2)
        EditCell();
    else if (key == VK_F2)
        EditGroup();
    CUtlSortListCtrl::OnKeyDown(key, repeat, flags);
}

}  // namespace wl::plan

#include "platform/ui/controls/VSListBox.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ui/controls/VSListBoxImages.h"
#include "platform/ui/controls/VSListBoxParts.h"

namespace {

// The buttons sit at the right of the caption row, each a square of the row's height.
constexpr int kButtonRow = CVSListBoxBase::kButtonRowHeight;
constexpr UINT kListId = 1;
constexpr UINT kEditorId = 1;

struct StandardButton {
    UINT flag;
    UINT id;
    const wchar_t* text;
};

constexpr std::array<StandardButton, 4> kStandardButtons{{
    {AFX_VSLISTBOX_BTN_NEW, AFX_VSLISTBOX_BTN_NEW_ID, L"New"},
    {AFX_VSLISTBOX_BTN_DELETE, AFX_VSLISTBOX_BTN_DELETE_ID, L"Delete"},
    {AFX_VSLISTBOX_BTN_UP, AFX_VSLISTBOX_BTN_UP_ID, L"Move Up"},
    {AFX_VSLISTBOX_BTN_DOWN, AFX_VSLISTBOX_BTN_DOWN_ID, L"Move Down"},
}};

}  // namespace

IMPLEMENT_DYNAMIC(CVSListBoxBase, CStatic)
IMPLEMENT_DYNAMIC(CVSListBox, CVSListBoxBase)

BEGIN_MESSAGE_MAP(CVSListBoxBase, CStatic)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CVSListBoxBase::CVSListBoxBase() = default;
CVSListBoxBase::~CVSListBoxBase() = default;

BOOL CVSListBoxBase::SetStandardButtons(UINT buttons) {
    if (m_hWnd == nullptr) return FALSE;
    for (auto& button : m_buttons) button->DestroyWindow();
    m_buttons.clear();
    m_images.clear();
    for (const StandardButton& each : kStandardButtons) {
        if ((buttons & each.flag) == 0) continue;
        // A toolbar button: its image shows, its text names it for tooltips and answers.
        auto button = std::make_unique<CButton>();
        if (!button->Create(each.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP | BS_FLAT,
                            CRect(), this, each.id))
            return FALSE;
        auto image = std::make_unique<CBitmap>();
        image->Attach(static_cast<KestGdiObject*>(platform::ui::NewListButtonImage(each.flag)));
        button->SetBitmap(*image);
        m_buttons.push_back(std::move(button));
        m_images.push_back(std::move(image));
    }
    Layout();
    return TRUE;
}

UINT CVSListBoxBase::GetButtonID(int button) const {
    return button >= 0 && button < GetButtonCount()
               ? static_cast<UINT>(m_buttons[static_cast<std::size_t>(button)]->GetDlgCtrlID())
               : 0;
}

void CVSListBoxBase::EnableBrowseButton(BOOL enable) { m_browse = enable; }

void CVSListBoxBase::CreateNewItem() {
    const int index = AddItem(L"");
    if (index < 0) return;
    SelectItem(index);
    m_bNewItem = TRUE;
    EditItem(index);
}

BOOL CVSListBoxBase::OnBeforeRemoveItem(int) { return TRUE; }
void CVSListBoxBase::OnAfterAddItem(int) {}
void CVSListBoxBase::OnAfterRenameItem(int) {}
void CVSListBoxBase::OnAfterMoveItemUp(int) {}
void CVSListBoxBase::OnAfterMoveItemDown(int) {}
void CVSListBoxBase::OnSelectionChanged() {}
void CVSListBoxBase::OnBrowse() {}

void CVSListBoxBase::OnClickButton(int button) {
    const int selected = GetSelItem();
    switch (GetButtonID(button)) {
        case AFX_VSLISTBOX_BTN_NEW_ID:
            CreateNewItem();
            return;
        case AFX_VSLISTBOX_BTN_DELETE_ID:
            if (selected >= 0 && OnBeforeRemoveItem(selected)) RemoveItem(selected);
            return;
        case AFX_VSLISTBOX_BTN_UP_ID:
            MoveSelected(-1);
            return;
        case AFX_VSLISTBOX_BTN_DOWN_ID:
            MoveSelected(1);
            return;
        default:
            return;
    }
}

bool CVSListBoxBase::PressButton(UINT id) {
    for (int button = 0; button < GetButtonCount(); ++button) {
        if (GetButtonID(button) != id) continue;
        OnClickButton(button);
        return true;
    }
    return false;
}

BOOL CVSListBoxBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && PressButton(LOWORD(wParam))) return TRUE;
    return CStatic::OnCommand(wParam, lParam);
}

void CVSListBoxBase::MoveSelected(int step) {
    const int from = GetSelItem();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= GetCount()) return;
    const CString text = GetItemText(from);
    const DWORD_PTR data = GetItemData(from);
    SetItemText(from, GetItemText(to));
    SetItemData(from, GetItemData(to));
    SetItemText(to, text);
    SetItemData(to, data);
    SelectItem(to);
    if (step < 0)
        OnAfterMoveItemUp(to);
    else
        OnAfterMoveItemDown(to);
}

void CVSListBoxBase::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    Init();
}

int CVSListBoxBase::OnCreate(LPCREATESTRUCT create) {
    const int result = CStatic::OnCreate(create);
    if (result != -1) Init();
    return result;
}

void CVSListBoxBase::OnSize(UINT, int, int) {
    Default();
    Layout();
}

void CVSListBoxBase::Init() {}

void CVSListBoxBase::Layout() {
    CRect client;
    GetClientRect(&client);
    int left = client.right - GetButtonCount() * kButtonRow;
    for (auto& button : m_buttons) {
        button->MoveWindow(left, 0, kButtonRow, kButtonRow);
        left += kButtonRow;
    }
}

CRect CVSListBoxBase::ListArea() const {
    CRect client;
    GetClientRect(&client);
    client.top = std::min<LONG>(client.bottom, kButtonRow);
    return client;
}

CVSListBox::CVSListBox() = default;

CVSListBox::~CVSListBox() = default;

void CVSListBox::Init() {
    if (m_list != nullptr && m_list->m_hWnd != nullptr) return;
    m_list = std::make_unique<platform::ui::VSListBoxList>(*this);
    if (!m_list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT |
                            LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
                        ListArea(), this, kListId)) {
        m_list.reset();
        return;
    }
    m_list->InsertColumn(0, L"", LVCFMT_LEFT, ListArea().Width());
    m_pWndList = m_list.get();
    Layout();
}

void CVSListBox::Layout() {
    CVSListBoxBase::Layout();
    if (m_pWndList == nullptr) return;
    const CRect area = ListArea();
    m_pWndList->MoveWindow(&area);
    m_pWndList->SetColumnWidth(0, area.Width());
}

HWND CVSListBox::GetListHwnd() const {
    return m_pWndList != nullptr ? m_pWndList->m_hWnd : nullptr;
}

int CVSListBox::AddItem(const CString& text, DWORD_PTR data, int index) {
    if (m_pWndList == nullptr) return -1;
    LVITEMW item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = index < 0 || index > GetCount() ? GetCount() : index;
    item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
    item.lParam = static_cast<LPARAM>(data);
    return m_pWndList->InsertItem(&item);
}

BOOL CVSListBox::RemoveItem(int index) {
    if (index < 0 || index >= GetCount()) return FALSE;
    if (m_edited == index) EndEditItem(false);
    if (index >= GetCount()) return TRUE;
    const bool selected = GetSelItem() == index;
    {
        const bool before = std::exchange(m_ownChange, true);
        m_pWndList->DeleteItem(index);
        m_ownChange = before;
    }
    if (!selected) return TRUE;
    // The selection passes to the entry that takes the removed one's place.
    if (GetCount() > 0)
        SelectItem(std::min(index, GetCount() - 1));
    else
        OnSelectionChanged();
    return TRUE;
}

BOOL CVSListBox::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* notice = reinterpret_cast<const NMLISTVIEW*>(lParam);
    if (!m_ownChange && m_pWndList != nullptr && notice != nullptr &&
        notice->hdr.hwndFrom == m_pWndList->m_hWnd && notice->hdr.code == LVN_ITEMCHANGED &&
        (notice->uNewState & LVIS_SELECTED) != 0 && (notice->uOldState & LVIS_SELECTED) == 0 &&
        std::exchange(m_toldRow, notice->iItem) != notice->iItem)
        OnSelectionChanged();
    if (m_ownChange) m_toldRow = -1;
    return CVSListBoxBase::OnNotify(wParam, lParam, result);
}

int CVSListBox::GetCount() const { return m_pWndList != nullptr ? m_pWndList->GetItemCount() : 0; }

CString CVSListBox::GetItemText(int index) const {
    return index >= 0 && index < GetCount() ? m_pWndList->GetItemText(index, 0) : CString();
}

void CVSListBox::SetItemText(int index, const CString& text) {
    if (index >= 0 && index < GetCount()) m_pWndList->SetItemText(index, 0, text);
}

DWORD_PTR CVSListBox::GetItemData(int index) const {
    return index >= 0 && index < GetCount() ? m_pWndList->GetItemData(index) : 0;
}

void CVSListBox::SetItemData(int index, DWORD_PTR data) {
    if (index >= 0 && index < GetCount()) m_pWndList->SetItemData(index, data);
}

int CVSListBox::GetSelItem() const {
    return m_pWndList != nullptr ? m_pWndList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CVSListBox::SelectItem(int index) {
    if (index < 0 || index >= GetCount()) return FALSE;
    if (GetSelItem() == index) return TRUE;
    {
        const bool before = std::exchange(m_ownChange, true);
        m_pWndList->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        m_pWndList->SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_ownChange = before;
    }
    m_pWndList->EnsureVisible(index, FALSE);
    OnSelectionChanged();
    return TRUE;
}

BOOL CVSListBox::EditItem(int index) {
    if (index < 0 || index >= GetCount()) return FALSE;
    if (m_edited >= 0) EndEditItem(true);
    if (index >= GetCount()) return FALSE;
    if (m_editor == nullptr) {
        m_editor = std::make_unique<platform::ui::VSListBoxEditor>(*this);
        if (!m_editor->Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(), m_pWndList,
                              kEditorId)) {
            m_editor.reset();
            return FALSE;
        }
    }
    CRect label;
    m_pWndList->GetItemRect(index, &label, LVIR_LABEL);
    m_editor->MoveWindow(&label);
    m_editor->EnableBrowseButton(HasBrowseButton());
    m_editor->SetWindowText(GetItemText(index));
    m_edited = index;
    m_editor->ShowWindow(SW_SHOW);
    m_editor->SetFocus();
    m_editor->SetSel(0, -1);
    return TRUE;
}

void CVSListBox::EndEditItem(bool keep) {
    if (m_edited < 0) return;
    const int index = std::exchange(m_edited, -1);
    const bool created = std::exchange(m_bNewItem, FALSE) != FALSE;
    CString text;
    m_editor->GetWindowText(text);
    m_editor->ShowWindow(SW_HIDE);
    if (CWnd::GetFocus() == m_editor.get()) m_pWndList->SetFocus();
    if (created && (!keep || text.IsEmpty())) {
        RemoveItem(index);
        return;
    }
    if (!keep || (!created && text == GetItemText(index))) return;
    SetItemText(index, text);
    if (created)
        OnAfterAddItem(index);
    else
        OnAfterRenameItem(index);
}

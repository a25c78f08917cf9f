#include "platform/ui/controls/PropertyGrid.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <iterator>
#include <map>
#include <utility>

#include "platform/base/modules/Resources.h"

namespace {

constexpr UINT kEndEditLater = WM_USER + 0x3B1;
constexpr int kTextMargin = 3;
// Half the side of a row's expand box, less its middle pixel.
constexpr int kExpandBoxHalf = 4;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

// The framework's own prompts, for when no module of the resource chain has them.
const std::map<UINT, const wchar_t*>& frameworkStrings() {
    static const std::map<UINT, const wchar_t*> strings = {
        {61714, L"Введите целое число от %1 до %2."},
        {61715, L"Введите число от %1 до %2."},
    };
    return strings;
}

// The rows in display order; with `shownOnly`, without the sub-rows of collapsed rows.
void AppendRows(const std::vector<CMFCPropertyGridProperty*>& rows, bool shownOnly,
                std::vector<CMFCPropertyGridProperty*>& out) {
    for (CMFCPropertyGridProperty* row : rows) {
        if (shownOnly && !row->IsVisible()) continue;
        out.push_back(row);
        if (shownOnly && !row->IsExpanded()) continue;
        std::vector<CMFCPropertyGridProperty*> children;
        for (int i = 0; i < row->GetSubItemsCount(); ++i) children.push_back(row->GetSubItem(i));
        AppendRows(children, shownOnly, out);
    }
}

bool IsPlainGroup(const CMFCPropertyGridProperty* row) {
    return row->IsGroup() && !row->IsValueList();
}

bool IsPlainRow(const CMFCPropertyGridProperty* row) { return !IsPlainGroup(row); }

// Neither the row nor a row above it is hidden.
bool IsShown(const CMFCPropertyGridProperty* row) {
    for (; row != nullptr; row = row->GetParent())
        if (!row->IsVisible()) return false;
    return true;
}

// Whether `row` is `within` or one of its sub-rows at any depth.
bool IsWithin(const CMFCPropertyGridProperty* row, const CMFCPropertyGridProperty* within) {
    for (; row != nullptr; row = row->GetParent())
        if (row == within) return true;
    return false;
}

COLORREF OrSystem(COLORREF color, int systemIndex) {
    return color == static_cast<COLORREF>(-1) ? GetSysColor(systemIndex) : color;
}

}  // namespace

void AfxFormatString2(CString& out, UINT id, LPCWSTR first, LPCWSTR second) {
    const std::wstring* chained = platform::FindChainString(id);
    const auto own = frameworkStrings().find(id);
    out = chained != nullptr                ? CString(*chained)
          : own != frameworkStrings().end() ? CString(own->second)
                                            : CString();
    out.Replace(L"%1", first != nullptr ? first : L"");
    out.Replace(L"%2", second != nullptr ? second : L"");
}

CMFCVisualManager* CMFCVisualManager::GetInstance() {
    static CMFCVisualManager manager;
    return &manager;
}

void CMFCVisualManager::OnDrawCheckBox(CDC* dc, CRect rect, BOOL highlighted, int state,
                                       BOOL enabled) {
    if (dc != nullptr) dc->RecordCheckBox(rect, highlighted, state, enabled);
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& name, const COleVariant& value,
                                                   LPCWSTR description, DWORD_PTR data, LPCWSTR,
                                                   LPCWSTR, LPCWSTR)
    : m_strName(name),
      m_varValue(value),
      m_varValueOrig(value),
      m_strDescr(description),
      m_dwData(data) {
    if (value.vt == VT_BOOL) {
        // Booleans are chosen from their two texts, not typed.
        m_bAllowEdit = FALSE;
        AddOption(L"True");
        AddOption(L"False");
    }
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data,
                                                   BOOL isValueList)
    : m_strName(groupName), m_dwData(data), m_bGroup(TRUE), m_bIsValueList(isValueList) {}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() {
    OnEndEdit();
    for (CMFCPropertyGridProperty* row : m_lstSubItems) delete row;
}

void CMFCPropertyGridProperty::SetValue(const COleVariant& value) {
    m_varValue = value;
    Redraw();
}

BOOL CMFCPropertyGridProperty::AddOption(LPCWSTR option, BOOL unique) {
    const CString text(option);
    if (unique && std::find(m_lstOptions.begin(), m_lstOptions.end(), text) != m_lstOptions.end())
        return FALSE;
    m_lstOptions.push_back(text);
    return TRUE;
}

LPCWSTR CMFCPropertyGridProperty::GetOption(int index) const {
    return index >= 0 && index < GetOptionCount()
               ? m_lstOptions[static_cast<std::size_t>(index)].GetString()
               : nullptr;
}

BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* row) {
    if (row == nullptr || !m_bGroup) return FALSE;
    row->m_pParent = this;
    row->SetOwnerList(m_pWndList);
    m_lstSubItems.push_back(row);
    return TRUE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int index) const {
    return index >= 0 && index < GetSubItemsCount() ? m_lstSubItems[static_cast<std::size_t>(index)]
                                                    : nullptr;
}

BOOL CMFCPropertyGridProperty::RemoveSubItem(CMFCPropertyGridProperty*& row, BOOL destroy) {
    const auto at = std::find(m_lstSubItems.begin(), m_lstSubItems.end(), row);
    if (at == m_lstSubItems.end()) {
        for (CMFCPropertyGridProperty* child : m_lstSubItems)
            if (child->RemoveSubItem(row, destroy)) return TRUE;
        return FALSE;
    }
    if (m_pWndList != nullptr) m_pWndList->ForgetRow(row);
    m_lstSubItems.erase(at);
    row->m_pParent = nullptr;
    row->SetOwnerList(nullptr);
    if (destroy) {
        delete row;
        row = nullptr;
    }
    return TRUE;
}

void CMFCPropertyGridProperty::Show(BOOL show, BOOL adjustLayout) {
    if (m_bIsVisible == show) return;
    m_bIsVisible = show;
    if (m_pWndList == nullptr) return;
    // The selection does not stay on a row no one sees.
    if (!show) m_pWndList->ForgetRow(this);
    if (adjustLayout) m_pWndList->AdjustLayout();
}

void CMFCPropertyGridProperty::SetOwnerList(CMFCPropertyGridCtrl* grid) {
    m_pWndList = grid;
    for (CMFCPropertyGridProperty* row : m_lstSubItems) row->SetOwnerList(grid);
}

CRect CMFCPropertyGridProperty::GetValueRect() const {
    const int name = m_pWndList != nullptr ? m_pWndList->GetLeftColumnWidth() : m_Rect.Width() / 2;
    return CRect(m_Rect.left + name, m_Rect.top, m_Rect.right, m_Rect.bottom);
}

void CMFCPropertyGridProperty::Redraw() {
    if (m_pWndList != nullptr && m_pWndList->m_hWnd != nullptr) m_pWndList->InvalidateRect(&m_Rect);
}

CString CMFCPropertyGridProperty::FormatProperty() {
    CString text;
    if (m_bIsValueList) {
        const wchar_t delimiter = m_pWndList != nullptr ? m_pWndList->m_cListDelimeter : L',';
        for (std::size_t i = 0; i < m_lstSubItems.size(); ++i) {
            if (i > 0) {
                text.AppendChar(delimiter);
                text.AppendChar(L' ');
            }
            text += m_lstSubItems[i]->FormatProperty();
        }
        return text;
    }
    switch (m_varValue.vt) {
        case VT_BSTR:
            return m_varValue.bstrVal;
        case VT_I2:
            text.Format(L"%d", m_varValue.iVal);
            break;
        case VT_I4:
        case VT_INT:
            text.Format(L"%d", m_varValue.lVal);
            break;
        case VT_R4:
            text.Format(L"%f", static_cast<double>(m_varValue.fltVal));
            break;
        case VT_R8:
            text.Format(L"%f", m_varValue.dblVal);
            break;
        case VT_BOOL:
            text = GetOption(m_varValue.boolVal == VARIANT_TRUE ? 0 : 1);
            break;
        default:
            break;
    }
    return text;
}

void CMFCPropertyGridProperty::OnDrawName(CDC* dc, CRect rect) {
    rect.DeflateRect(kTextMargin, 0);
    dc->DrawText(m_strName, rect, DT_LEFT | kTextFormat);
}

void CMFCPropertyGridProperty::OnDrawExpandBox(CDC* dc, CRect rect, BOOL opened) {
    const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    const CRect box(centre.x - kExpandBoxHalf, centre.y - kExpandBoxHalf,
                    centre.x + kExpandBoxHalf + 1, centre.y + kExpandBoxHalf + 1);
    dc->FillSolidRect(box, GetSysColor(COLOR_WINDOW));
    CBrush frame;
    frame.CreateSolidBrush(GetSysColor(COLOR_3DSHADOW));
    dc->FrameRect(box, &frame);
    const COLORREF sign = GetSysColor(COLOR_WINDOWTEXT);
    dc->FillSolidRect(CRect(centre.x - 2, centre.y, centre.x + 3, centre.y + 1), sign);
    if (!opened) dc->FillSolidRect(CRect(centre.x, centre.y - 2, centre.x + 1, centre.y + 3), sign);
}

void CMFCPropertyGridProperty::OnDrawValue(CDC* dc, CRect rect) {
    CFont* previous = nullptr;
    if (IsModified() && m_pWndList != nullptr && m_pWndList->IsMarkModifiedProperties())
        previous = dc->SelectObject(m_pWndList->GetBoldFont());
    const CString text = FormatProperty();
    rect.DeflateRect(kTextMargin, 0);
    dc->DrawText(text, rect, DT_LEFT | kTextFormat);
    m_bValueIsTruncated = dc->GetTextExtent(text).cx > rect.Width();
    if (previous != nullptr) dc->SelectObject(previous);
}

void CMFCPropertyGridProperty::OnDrawButton(CDC* dc, CRect rect) {
    dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    if (m_lstOptions.empty()) return;
    // A list's drop button: a small triangle pointing down in the middle.
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    const POINT arrow[] = {{x - 4, y - 2}, {x + 4, y - 2}, {x, y + 2}};
    CBrush ink;
    ink.CreateSolidBrush(GetSysColor(COLOR_BTNTEXT));
    CBrush* before = dc->SelectObject(&ink);
    dc->Polygon(arrow, static_cast<int>(std::size(arrow)));
    dc->SelectObject(before);
}

BOOL CMFCPropertyGridProperty::TextToVar(const CString& text) {
    switch (m_varValue.vt) {
        case VT_BSTR:
            SetValue(COleVariant(text));
            return TRUE;
        case VT_I2:
            SetValue(COleVariant(static_cast<short>(std::wcstol(text, nullptr, 10))));
            return TRUE;
        case VT_I4:
        case VT_INT:
            SetValue(COleVariant(std::wcstol(text, nullptr, 10), m_varValue.vt));
            return TRUE;
        case VT_R4:
        case VT_R8:
            SetValue(COleVariant(std::wcstod(text, nullptr)));
            return TRUE;
        case VT_BOOL:
            SetValue(COleVariant(static_cast<long>(text == GetOption(0) ? 1 : 0), VT_BOOL));
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CMFCPropertyGridProperty::OnUpdateValue() {
    if (m_pWndInPlace == nullptr) return FALSE;
    CString text;
    m_pWndInPlace->GetWindowText(text);
    const COleVariant previous = m_varValue;
    if (!TextToVar(text)) return FALSE;
    if (!(m_varValue == previous) && m_pWndList != nullptr) m_pWndList->OnPropertyChanged(this);
    return TRUE;
}

CWnd* CMFCPropertyGridProperty::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) {
    auto* edit = new CEdit;
    const DWORD style = WS_VISIBLE | WS_CHILD | ES_AUTOHSCROLL | (m_bAllowEdit ? 0 : ES_READONLY);
    if (!edit->Create(style, rect, m_pWndList, AFX_PROPLIST_ID_INPLACE)) {
        delete edit;
        return nullptr;
    }
    defaultFormat = TRUE;
    return edit;
}

BOOL CMFCPropertyGridProperty::OnEdit(LPPOINT) {
    if ((m_bGroup && !m_bIsValueList) || m_pWndList == nullptr || m_bInPlaceEdit) return FALSE;
    CRect edit;
    CRect spin;
    AdjustInPlaceEditRect(edit, spin);
    BOOL defaultFormat = FALSE;
    m_pWndInPlace = CreateInPlaceEdit(edit, defaultFormat);
    if (m_pWndInPlace == nullptr) return FALSE;
    if (defaultFormat) m_pWndInPlace->SetWindowText(FormatProperty());
    m_pWndInPlace->SetFont(m_pWndList->GetGridFont());
    m_bInPlaceEdit = TRUE;
    m_pWndInPlace->SetFocus();
    return TRUE;
}

BOOL CMFCPropertyGridProperty::OnEndEdit() {
    m_bInPlaceEdit = FALSE;
    if (m_pWndInPlace != nullptr) {
        CWnd* edit = m_pWndInPlace;
        m_pWndInPlace = nullptr;
        edit->DestroyWindow();
        delete edit;
    }
    return TRUE;
}

BOOL CMFCPropertyGridProperty::OnClickValue(UINT, CPoint) {
    return m_pWndInPlace != nullptr ? TRUE : FALSE;
}

BOOL CMFCPropertyGridProperty::OnDblClk(CPoint) {
    if (m_lstOptions.empty() || m_pWndInPlace == nullptr) return FALSE;
    CString text;
    m_pWndInPlace->GetWindowText(text);
    const auto at = std::find(m_lstOptions.begin(), m_lstOptions.end(), text);
    const std::size_t next =
        at == m_lstOptions.end()
            ? 0
            : (static_cast<std::size_t>(at - m_lstOptions.begin()) + 1) % m_lstOptions.size();
    m_pWndInPlace->SetWindowText(m_lstOptions[next]);
    OnUpdateValue();
    return TRUE;
}

BOOL CMFCPropertyGridProperty::PushChar(UINT ch) {
    if (m_pWndInPlace == nullptr) return FALSE;
    m_pWndInPlace->SetWindowText(L"");
    m_pWndInPlace->SendMessage(WM_CHAR, ch);
    return TRUE;
}

void CMFCPropertyGridProperty::AdjustInPlaceEditRect(CRect& edit, CRect& spin) {
    edit = GetValueRect();
    edit.DeflateRect(1, 1);
    if (HasButton()) edit.right -= m_Rect.Height();
    spin.SetRectEmpty();
}

BOOL CMFCPropertyGridProperty::HasButton() const { return m_lstOptions.empty() ? FALSE : TRUE; }

void CMFCPropertyGridProperty::OnClickButton(CPoint) {}

void CMFCPropertyGridProperty::AdjustButtonRect() {
    m_rectButton = GetValueRect();
    m_rectButton.left = m_rectButton.right - m_Rect.Height();
}

void CMFCPropertyGridProperty::OnSetSelection(CMFCPropertyGridProperty*) {}

void CMFCPropertyGridProperty::OnKillSelection(CMFCPropertyGridProperty*) {}

BEGIN_MESSAGE_MAP(CMFCPropertyGridCtrl, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_CHAR()
ON_CONTROL(EN_KILLFOCUS, AFX_PROPLIST_ID_INPLACE, OnInPlaceKillFocus)
ON_MESSAGE(kEndEditLater, OnEndEditLater)
END_MESSAGE_MAP()

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl() = default;

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() { RemoveAll(); }

BOOL CMFCPropertyGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CWnd::Create(AfxRegisterWndClass(CS_DBLCLKS), nullptr, style, rect, parent, id))
        return FALSE;
    Init();
    return TRUE;
}

void CMFCPropertyGridCtrl::Init() { AdjustLayout(); }

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* row, BOOL, BOOL adjustLayout) {
    if (row == nullptr) return -1;
    row->SetOwnerList(this);
    m_lstProps.push_back(row);
    if (adjustLayout) AdjustLayout();
    return GetPropertyCount() - 1;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int index) const {
    return index >= 0 && index < GetPropertyCount() ? m_lstProps[static_cast<std::size_t>(index)]
                                                    : nullptr;
}

void CMFCPropertyGridCtrl::RemoveAll() {
    EndEditItem(FALSE);
    m_pSel = nullptr;
    for (CMFCPropertyGridProperty* row : m_lstProps) delete row;
    m_lstProps.clear();
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& row, BOOL, BOOL adjustLayout) {
    if (row == nullptr) return FALSE;
    const auto at = std::find(m_lstProps.begin(), m_lstProps.end(), row);
    if (at != m_lstProps.end()) {
        ForgetRow(row);
        m_lstProps.erase(at);
        delete row;
        row = nullptr;
    } else if (std::none_of(m_lstProps.begin(), m_lstProps.end(),
                            [&row](CMFCPropertyGridProperty* top) {
                                return top->RemoveSubItem(row, TRUE);
                            })) {
        return FALSE;
    }
    if (adjustLayout) AdjustLayout();
    return TRUE;
}

void CMFCPropertyGridCtrl::ForgetRow(const CMFCPropertyGridProperty* row) {
    if (m_pSel == nullptr || !IsWithin(m_pSel, row)) return;
    EndEditItem(FALSE);
    m_pSel = nullptr;
}

void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* row) const {
    if (CWnd* owner = GetOwner())
        owner->SendMessage(AFX_WM_PROPERTY_CHANGED, static_cast<WPARAM>(GetDlgCtrlID()),
                           reinterpret_cast<LPARAM>(row));
}

CFont* CMFCPropertyGridCtrl::GetGridFont() {
    CFont* font = m_hWnd != nullptr ? GetFont() : nullptr;
    return font != nullptr
               ? font
               : CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

std::vector<CMFCPropertyGridProperty*> CMFCPropertyGridCtrl::VisibleRows() const {
    std::vector<CMFCPropertyGridProperty*> rows;
    if (!m_bAlphabeticMode) {
        AppendRows(m_lstProps, true, rows);
        return rows;
    }
    // By name, without the group rows: the rows of plain groups, each once.
    std::vector<CMFCPropertyGridProperty*> all;
    AppendRows(m_lstProps, false, all);
    for (CMFCPropertyGridProperty* row : all)
        if (IsPlainRow(row) && IsShown(row) &&
            (row->GetParent() == nullptr || IsPlainGroup(row->GetParent())))
            rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return CString(a->GetName()).CompareNoCase(b->GetName()) < 0;
    });
    return rows;
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL enable, LPCWSTR left, LPCWSTR right) {
    m_bHeaderCtrl = enable;
    m_headerLeft = left;
    m_headerRight = right;
    AdjustLayout();
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL enable) {
    m_bDescriptionArea = enable;
    AdjustLayout();
}

void CMFCPropertyGridCtrl::SetDescriptionRows(int rows) {
    m_nDescrRows = std::max(0, rows);
    AdjustLayout();
}

void CMFCPropertyGridCtrl::SetAlphabeticMode(BOOL set) {
    if (m_bAlphabeticMode == set) return;
    EndEditItem(TRUE);
    m_bAlphabeticMode = set;
    AdjustLayout();
}

template <class Grid>
auto CMFCPropertyGridCtrl::CustomColorSlots(Grid& grid) {
    return std::array{&grid.m_clrBackground,
                      &grid.m_clrText,
                      &grid.m_clrGroupBackground,
                      &grid.m_clrGroupText,
                      &grid.m_clrDescriptionBackground,
                      &grid.m_clrDescriptionText,
                      &grid.m_clrLine};
}

void CMFCPropertyGridCtrl::SetCustomColors(COLORREF background, COLORREF text,
                                           COLORREF groupBackground, COLORREF groupText,
                                           COLORREF descriptionBackground, COLORREF descriptionText,
                                           COLORREF line) {
    const std::array given{background,      text, groupBackground, groupText, descriptionBackground,
                           descriptionText, line};
    const auto slots = CustomColorSlots(*this);
    for (std::size_t i = 0; i < given.size(); ++i) *slots[i] = given[i];
}

void CMFCPropertyGridCtrl::GetCustomColors(COLORREF& background, COLORREF& text,
                                           COLORREF& groupBackground, COLORREF& groupText,
                                           COLORREF& descriptionBackground,
                                           COLORREF& descriptionText, COLORREF& line) const {
    const std::array out{
        &background,      &text, &groupBackground, &groupText, &descriptionBackground,
        &descriptionText, &line};
    const auto slots = CustomColorSlots(*this);
    for (std::size_t i = 0; i < out.size(); ++i) *out[i] = *slots[i];
}

void CMFCPropertyGridCtrl::AdjustLayout() {
    if (m_fontBold.m_hObject == nullptr) {
        LOGFONTW font;
        GetGridFont()->GetLogFont(&font);
        font.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&font);
    }
    CRect client;
    if (m_hWnd != nullptr) GetClientRect(&client);
    m_nLeftColumnWidth = client.Width() / 2;
    // The description area holds the row's name and its lines of description.
    m_nDescrHeight = m_bDescriptionArea ? (1 + m_nDescrRows) * m_nRowHeight : 0;
    std::vector<CMFCPropertyGridProperty*> all;
    AppendRows(m_lstProps, false, all);
    for (CMFCPropertyGridProperty* row : all) row->m_Rect = row->m_rectButton = CRect();
    int top = m_bHeaderCtrl ? m_nRowHeight : 0;
    const int bottom = std::max(top, static_cast<int>(client.Height()) - m_nDescrHeight);
    m_nListAreaHeight = bottom - top;
    m_rectVertScroll = CRect();
    if (GetRowsHeight() > m_nListAreaHeight)
        m_rectVertScroll = CRect(std::max(0, client.Width() - GetSystemMetrics(SM_CXVSCROLL)), top,
                                 client.Width(), bottom);
    const int width = m_rectVertScroll.IsRectEmpty() ? client.Width() : m_rectVertScroll.left;
    for (CMFCPropertyGridProperty* row : VisibleRows()) {
        row->m_Rect = CRect(0, top, width, top + m_nRowHeight);
        if (row->HasButton()) row->AdjustButtonRect();
        top += m_nRowHeight;
    }
}

int CMFCPropertyGridCtrl::GetRowsHeight() const {
    return static_cast<int>(VisibleRows().size()) * m_nRowHeight;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::RowAt(CPoint point) const {
    CRect client;
    if (m_hWnd != nullptr) GetClientRect(&client);
    // The header and the description area hold no rows.
    if (m_bHeaderCtrl && point.y < m_nRowHeight) return nullptr;
    if (m_bDescriptionArea && point.y >= client.bottom - m_nDescrHeight) return nullptr;
    for (CMFCPropertyGridProperty* row : VisibleRows())
        if (row->m_Rect.PtInRect(point)) return row;
    return nullptr;
}

void CMFCPropertyGridCtrl::OnDrawList(CDC* dc) {
    CRect client;
    if (m_hWnd != nullptr) GetClientRect(&client);
    CFont* previous = dc->SelectObject(GetGridFont());
    // The window's own erasing paints the system's background.
    if (m_clrBackground != static_cast<COLORREF>(-1)) dc->FillSolidRect(client, m_clrBackground);
    const COLORREF textBefore = dc->SetTextColor(OrSystem(m_clrText, COLOR_WINDOWTEXT));
    if (m_bHeaderCtrl) OnDrawHeader(dc, client);
    for (CMFCPropertyGridProperty* row : VisibleRows()) {
        dc->SetTextColor(OrSystem(m_clrText, COLOR_WINDOWTEXT));
        OnDrawProperty(dc, row);
    }
    if (m_bDescriptionArea)
        OnDrawDescription(
            dc, CRect(client.left, client.bottom - m_nDescrHeight, client.right, client.bottom));
    dc->SetTextColor(textBefore);
    dc->SelectObject(previous);
}

void CMFCPropertyGridCtrl::SetGroupNameFullWidth(BOOL fullWidth, BOOL redraw) {
    m_bGroupNameFullWidth = fullWidth;
    if (redraw && m_hWnd != nullptr) Invalidate();
}

void CMFCPropertyGridCtrl::ExpandAll(BOOL expand) {
    std::vector<CMFCPropertyGridProperty*> all;
    AppendRows(m_lstProps, false, all);
    for (CMFCPropertyGridProperty* row : all)
        if (row->GetSubItemsCount() > 0) row->Expand(expand);
    AdjustLayout();
}

int CMFCPropertyGridCtrl::OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* row) const {
    if (row == nullptr) return 0;
    CRect name = row->m_Rect;
    name.right = name.left + m_nLeftColumnWidth;
    if (IsPlainGroup(row) && m_clrGroupBackground != static_cast<COLORREF>(-1))
        dc->FillSolidRect(row->m_Rect, m_clrGroupBackground);
    // A row with sub-items starts with its expand box; its name follows.
    CRect named = row->IsGroup() && m_bGroupNameFullWidth ? row->m_Rect : name;
    if (row->GetSubItemsCount() > 0) {
        const CRect box(named.left, named.top, named.left + m_nRowHeight, named.bottom);
        row->OnDrawExpandBox(dc, box, row->IsExpanded());
        named.left = box.right;
    }
    if (IsPlainGroup(row)) {
        const COLORREF before = dc->SetTextColor(OrSystem(m_clrGroupText, COLOR_WINDOWTEXT));
        row->OnDrawName(dc, named);
        dc->SetTextColor(before);
        DrawValueAndButton(dc, row, true);
        return 1;
    }
    row->OnDrawName(dc, named);
    DrawValueAndButton(dc, row, false);
    return 1;
}

void CMFCPropertyGridCtrl::DrawValueAndButton(CDC* dc, CMFCPropertyGridProperty* row,
                                              bool buttonOnly) {
    CRect value = row->GetValueRect();
    if (!row->HasButton()) {
        if (!buttonOnly) row->OnDrawValue(dc, value);
        return;
    }
    // The value's drawing may lay the button out anew; the button is drawn where it then is.
    value.right = row->m_rectButton.left;
    if (!buttonOnly) row->OnDrawValue(dc, value);
    row->OnDrawButton(dc, row->m_rectButton);
}

void CMFCPropertyGridCtrl::OnDrawHeader(CDC* dc, const CRect& client) const {
    const CRect left(client.left, 0, client.left + m_nLeftColumnWidth, m_nRowHeight);
    const CRect right(left.right, 0, client.right, m_nRowHeight);
    for (const auto& [rect, text] :
         {std::pair{left, m_headerLeft}, std::pair{right, m_headerRight}}) {
        dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
        CRect inner = rect;
        inner.DeflateRect(kTextMargin, 0);
        dc->DrawText(text, inner, DT_LEFT | kTextFormat);
    }
}

void CMFCPropertyGridCtrl::OnDrawDescription(CDC* dc, const CRect& area) const {
    dc->FillSolidRect(area, OrSystem(m_clrDescriptionBackground, COLOR_BTNFACE));
    if (m_pSel == nullptr) return;
    const COLORREF before = dc->SetTextColor(OrSystem(m_clrDescriptionText, COLOR_WINDOWTEXT));
    CRect name(area.left + kTextMargin, area.top, area.right - kTextMargin,
               area.top + m_nRowHeight);
    CFont* font = dc->SelectObject(const_cast<CFont*>(&m_fontBold));
    dc->DrawText(m_pSel->GetName(), name, DT_LEFT | kTextFormat);
    dc->SelectObject(font);
    CRect text(name.left, name.bottom, name.right, area.bottom);
    dc->DrawText(m_pSel->GetDescription(), text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    dc->SetTextColor(before);
}

void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* row) {
    if (row == m_pSel) return;
    EndEditItem(TRUE);
    CMFCPropertyGridProperty* old = std::exchange(m_pSel, row);
    if (old != nullptr) old->OnKillSelection(row);
    if (row != nullptr) row->OnSetSelection(old);
}

BOOL CMFCPropertyGridCtrl::EditItem(CMFCPropertyGridProperty* row, LPPOINT click) {
    if (row == nullptr) return FALSE;
    SetCurSel(row);
    if (row->IsInPlaceEditing()) return TRUE;
    return row->IsEnabled() && row->OnEdit(click);
}

BOOL CMFCPropertyGridCtrl::EndEditItem(BOOL update) {
    if (m_pSel == nullptr || !m_pSel->IsInPlaceEditing()) return TRUE;
    if (update && !m_pSel->OnUpdateValue()) return FALSE;
    m_pSel->OnEndEdit();
    return TRUE;
}

void CMFCPropertyGridCtrl::OnLButtonDown(UINT, CPoint point) {
    CMFCPropertyGridProperty* row = RowAt(point);
    // A group row may carry buttons too; they take the click whatever the row is.
    if (row != nullptr && row->IsEnabled() && row->GetButtonRect().PtInRect(point)) {
        EditItem(row, &point);
        row->OnClickButton(point);
        return;
    }
    if (row == nullptr || point.x < m_nLeftColumnWidth || (row->IsGroup() && !row->IsValueList()) ||
        !row->IsEnabled()) {
        if (row != nullptr)
            SetCurSel(row);
        else
            EndEditItem(TRUE);
        SetFocus();
        return;
    }
    EditItem(row, &point);
    row->OnClickValue(WM_LBUTTONDOWN, point);
}

void CMFCPropertyGridCtrl::OnChar(UINT ch, UINT, UINT) {
    if (m_pSel == nullptr || (m_pSel->IsGroup() && !m_pSel->IsValueList()) || !m_pSel->IsEnabled())
        return;
    if (!m_pSel->IsInPlaceEditing() && !EditItem(m_pSel)) return;
    m_pSel->PushChar(ch);
}

void CMFCPropertyGridCtrl::OnInPlaceKillFocus() {
    // The edit window is still handling its own message: end the edit after it.
    PostMessage(kEndEditLater);
}

LRESULT CMFCPropertyGridCtrl::OnEndEditLater(WPARAM, LPARAM) {
    if (m_pSel == nullptr || !m_pSel->IsInPlaceEditing()) return 0;
    CWnd* edit = m_pSel->GetInPlaceWnd();
    if (edit != nullptr && ::GetFocus() != edit->m_hWnd) EndEditItem(TRUE);
    return 0;
}

BOOL CMFCPropertyGridCtrl::PreTranslateMessage(MSG* message) {
    if (message->message != WM_KEYDOWN || m_pSel == nullptr || !m_pSel->IsInPlaceEditing())
        return FALSE;
    CWnd* edit = m_pSel->GetInPlaceWnd();
    if (edit == nullptr || message->hwnd != edit->m_hWnd) return FALSE;
    if (message->wParam != VK_RETURN && message->wParam != VK_ESCAPE) return FALSE;
    EndEditItem(message->wParam == VK_RETURN);
    SetFocus();
    return TRUE;
}

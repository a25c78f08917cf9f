#include "controls/ValueProperties.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <limits>

namespace kest::controls {

namespace {

constexpr int kMargin = 3;
constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr UINT kIntegerRangePrompt = 61714;
constexpr UINT kRealRangePrompt = 61715;

locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return classic;
}

// Draws a row's text inside the value rectangle; true when it did not fit.
bool DrawValueText(CDC* dc, CRect rect, const CString& text, UINT alignment) {
    rect.DeflateRect(kMargin, 0);
    dc->DrawText(text, rect, kTextFlags | alignment);
    return dc->GetTextExtent(text).cx > rect.Width();
}

// The in-place edit every row creates: a plain edit over the value, child of the grid.
CEdit* NewInPlaceEdit(CMFCPropertyGridCtrl* grid, CRect rect, DWORD style, int limit) {
    auto* edit = new CEdit;
    if (!edit->Create(WS_CHILD | WS_VISIBLE | style, rect, grid, AFX_PROPLIST_ID_INPLACE)) {
        delete edit;
        return nullptr;
    }
    edit->SetLimitText(static_cast<UINT>(limit));
    return edit;
}

CString ReadInPlace(CWnd* edit) {
    CString text;
    if (edit != nullptr) edit->GetWindowText(text);
    return text;
}

CString RangeDescription(const CString& description, UINT prompt, const CString& min,
                         const CString& max) {
    CString filled;
    AfxFormatString2(filled, prompt, min, max);
    return description + L". " + filled;
}

}  // namespace

// The numeric rows share their drawing: right-aligned, bold while modified.
template <class Row>
void DrawNumberRow(Row& row, CDC* dc, CRect rect) {
    if (row.IsGroup() && !row.IsValueList()) return;
    CFont* previous = nullptr;
    if (row.IsModified() && row.m_pWndList != nullptr && row.m_pWndList->IsMarkModifiedProperties())
        previous = dc->SelectObject(row.m_pWndList->GetBoldFont());
    const CString text = row.m_bVaries ? row.m_strVaries : row.FormatProperty();
    row.m_bValueIsTruncated = DrawValueText(dc, rect, text, DT_RIGHT);
    if (previous != nullptr) dc->SelectObject(previous);
}

CStringProperty::CStringProperty(const CString& name, const CString& description,
                                 const CString& value, CString* bound)
    : CVaries(nullptr),
      CMFCPropertyGridProperty(name, COleVariant(value), description),
      m_pString(bound != nullptr ? bound : &m_ownString),
      m_pBound(bound) {
    m_pProp = this;
    *m_pString = value;
}

CStringProperty::~CStringProperty() = default;

void CStringProperty::SetValue(const CString& value) {
    *m_pString = value;
    m_bVaries = false;
    Redraw();
}

void CStringProperty::AllowAutoUpdateValue(bool allow) {
    if (!allow) m_ownString = *m_pString;
    m_pString = allow && m_pBound != nullptr ? m_pBound : &m_ownString;
}

void CStringProperty::OnDrawValue(CDC* dc, CRect rect) {
    if (m_bVaries) {
        DrawValueText(dc, rect, m_strVaries, DT_LEFT);
        return;
    }
    // A bound string may have changed behind the row's back.
    m_varValue = COleVariant(*m_pString);
    CMFCPropertyGridProperty::OnDrawValue(dc, rect);
}

CWnd* CStringProperty::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) {
    m_varValue = COleVariant(*m_pString);
    // Free editing off: with options the row takes only those, without it takes nothing.
    const DWORD readOnly = !IsAllowEdit() && m_lstOptions.empty() ? ES_READONLY : 0;
    CEdit* edit = NewInPlaceEdit(m_pWndList, rect, ES_AUTOHSCROLL | readOnly, m_nLimitText);
    if (edit == nullptr) return nullptr;
    edit->SetWindowText(*m_pString);
    edit->SetSel(0, -1);
    defaultFormat = FALSE;
    return edit;
}

BOOL CStringProperty::OnUpdateValue() {
    m_bVaries = false;
    const CString text = ReadInPlace(m_pWndInPlace);
    if (!IsAllowEdit() &&
        std::find(m_lstOptions.begin(), m_lstOptions.end(), text) == m_lstOptions.end())
        return TRUE;
    if (text != *m_pString) {
        *m_pString = text;
        m_varValue = COleVariant(text);
        m_pWndList->OnPropertyChanged(this);
    }
    return TRUE;
}

CIntegerProperty::CIntegerProperty(const CString& name, const CString& description, int value,
                                   int* bound)
    : CVaries(nullptr),
      CMFCPropertyGridProperty(name, COleVariant(static_cast<long>(value), VT_I4), description),
      m_pInt(bound != nullptr ? bound : new int(value)),
      m_bBound(bound != nullptr),
      m_nMin(std::numeric_limits<int>::min()),
      m_nMax(std::numeric_limits<int>::max()) {
    m_pProp = this;
    if (m_bBound) *m_pInt = value;
}

CIntegerProperty::~CIntegerProperty() {
    if (!m_bBound) delete m_pInt;
}

void CIntegerProperty::SetValue(int value) {
    m_varValue.lVal = value;
    *m_pInt = value;
    m_bVaries = false;
    Redraw();
}

void CIntegerProperty::SetMinMax(int min, int max) {
    m_nMin = min;
    m_nMax = max;
    CString low;
    CString high;
    low.Format(L"%d", min);
    high.Format(L"%d", max);
    SetDescription(RangeDescription(GetDescription(), kIntegerRangePrompt, low, high));
}

void CIntegerProperty::OnDrawValue(CDC* dc, CRect rect) { DrawNumberRow(*this, dc, rect); }

CWnd* CIntegerProperty::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) {
    // Digits only, unless the range lets a minus sign in.
    const DWORD digits = m_nMin >= 0 ? ES_NUMBER : 0;
    const DWORD readOnly = IsAllowEdit() ? 0 : ES_READONLY;
    CEdit* edit = NewInPlaceEdit(m_pWndList, rect, digits | ES_RIGHT | readOnly, 12);
    if (edit == nullptr) return nullptr;
    CString text;
    text.Format(L"%d", m_varValue.lVal);
    edit->SetWindowText(text);
    defaultFormat = TRUE;
    return edit;
}

BOOL CIntegerProperty::OnUpdateValue() {
    const LONG previous = m_varValue.lVal;
    m_bVaries = false;
    const CString text = ReadInPlace(m_pWndInPlace);
    wchar_t* end = nullptr;
    const long read = std::wcstol(text, &end, 10);
    // A text without a leading number leaves the old value, as one out of range does.
    if (end == text.GetString() || read < m_nMin || read > m_nMax) return TRUE;
    const int value = static_cast<int>(read);
    m_varValue.lVal = value;
    if (value != previous) {
        *m_pInt = value;
        m_pWndList->OnPropertyChanged(this);
    }
    return TRUE;
}

CDoubleProperty::CDoubleProperty(const CString& name, const CString& description, double value,
                                 double* bound)
    : CVaries(nullptr),
      CMFCPropertyGridProperty(name, COleVariant(value), description),
      m_pDouble(bound != nullptr ? bound : new double(value)),
      m_bBound(bound != nullptr),
      m_dMin(std::numeric_limits<double>::lowest()),
      m_dMax(std::numeric_limits<double>::max()) {
    m_pProp = this;
    if (m_bBound) *m_pDouble = value;
}

CDoubleProperty::~CDoubleProperty() {
    if (!m_bBound) delete m_pDouble;
}

void CDoubleProperty::SetValue(double value) {
    m_varValue = COleVariant(value);
    *m_pDouble = value;
    m_bVaries = false;
    Redraw();
}

CString CDoubleProperty::PrecisionFormat() const {
    CString format;
    format.Format(L"%%.%df", m_nPrecision);
    return format;
}

void CDoubleProperty::SetRange(double min, double max) {
    m_dMin = min;
    m_dMax = max;
    CString low;
    CString high;
    low.Format(PrecisionFormat(), min);
    high.Format(PrecisionFormat(), max);
    SetDescription(RangeDescription(GetDescription(), kRealRangePrompt, low, high));
}

CString CDoubleProperty::FormatProperty() {
    CString text;
    text.Format(PrecisionFormat(), *m_pDouble);
    return text;
}

void CDoubleProperty::OnDrawValue(CDC* dc, CRect rect) { DrawNumberRow(*this, dc, rect); }

CWnd* CDoubleProperty::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) {
    const DWORD readOnly = IsAllowEdit() ? 0 : ES_READONLY;
    CEdit* edit = NewInPlaceEdit(m_pWndList, rect, ES_RIGHT | readOnly, 16);
    if (edit == nullptr) return nullptr;
    edit->SetWindowText(FormatProperty());
    defaultFormat = TRUE;
    return edit;
}

BOOL CDoubleProperty::OnUpdateValue() {
    const double previous = m_varValue.dblVal;
    m_bVaries = false;
    CString text = ReadInPlace(m_pWndInPlace);
    text.Replace(L',', L'.');
    wchar_t* end = nullptr;
    const double value = wcstod_l(text.GetString(), &end, ClassicLocale());
    // A text without a leading number leaves the old value, as one out of range does.
    if (end == text.GetString() || !(m_dMin <= value && value <= m_dMax)) return TRUE;
    m_varValue.dblVal = value;
    if (!(value == previous)) {
        *m_pDouble = value;
        m_pWndList->OnPropertyChanged(this);
    }
    return TRUE;
}

CBooleanProperty::CBooleanProperty(const CString& name, const CString& description, bool value,
                                   bool* bound)
    : CVaries(nullptr),
      CMFCPropertyGridProperty(name, COleVariant(static_cast<long>(value ? 1 : 0), VT_BOOL),
                               description),
      m_pBool(bound != nullptr ? bound : new bool(value)),
      m_bBound(bound != nullptr) {
    m_pProp = this;
    // The base keeps Boolean rows from editing; clicks must reach this one.
    AllowEdit(TRUE);
}

CBooleanProperty::~CBooleanProperty() {
    if (!m_bBound) delete m_pBool;
}

void CBooleanProperty::SetValueBool(bool value) {
    COleVariant variant = m_varValue;
    variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    SetValue(variant);
}

void CBooleanProperty::SetValue(const COleVariant& value) {
    m_bVaries = false;
    CMFCPropertyGridProperty::SetValue(value);
    *m_pBool = m_varValue.boolVal == VARIANT_TRUE;
}

void CBooleanProperty::OnDrawValue(CDC* dc, CRect rect) {
    if (m_bVaries) {
        DrawValueText(dc, rect, m_strVaries, DT_RIGHT);
        return;
    }
    m_rectCheck = rect;
    m_rectCheck.DeflateRect(1, 1);
    m_rectCheck.right = m_rectCheck.left + m_rectCheck.Height();
    OnDrawCheckBox(dc, m_rectCheck, m_varValue.boolVal == VARIANT_TRUE ? 1 : 0);
}

void CBooleanProperty::OnDrawCheckBox(CDC* dc, CRect rect, int checked) {
    const COLORREF text = dc->GetTextColor();
    CMFCVisualManager::GetInstance()->OnDrawCheckBox(dc, rect, FALSE, checked, IsEnabled());
    dc->SetTextColor(text);
}

void CBooleanProperty::OnDrawButton(CDC*, CRect) {}

BOOL CBooleanProperty::HasButton() const { return FALSE; }

void CBooleanProperty::AdjustInPlaceEditRect(CRect& edit, CRect& spin) {
    CMFCPropertyGridProperty::AdjustInPlaceEditRect(edit, spin);
    edit.right = edit.left;
}

BOOL CBooleanProperty::OnClickValue(UINT message, CPoint point) {
    if (IsAllowEdit() && IsEnabled() && m_rectCheck.PtInRect(point)) {
        COleVariant variant = m_varValue;
        variant.boolVal = variant.boolVal == VARIANT_TRUE ? VARIANT_FALSE : VARIANT_TRUE;
        SetValue(variant);
        m_pWndList->InvalidateRect(&m_rectCheck);
        m_pWndList->OnPropertyChanged(this);
    }
    return CMFCPropertyGridProperty::OnClickValue(message, point);
}

BOOL CBooleanProperty::PushChar(UINT ch) {
    if (ch == L' ') OnDblClk(CPoint(-1, -1));
    return TRUE;
}

}  // namespace kest::controls

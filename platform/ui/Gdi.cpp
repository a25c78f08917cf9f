/*
 * Stands in for the graphics interface without a display: fonts are heap objects, metrics and
 * colours are fixed tables, and a device context records what is drawn instead of painting it. A
 * font handle points to a KestFont, which carries its description and a built-in CFont wrapper, so
 * handle and object lead to each other. CDC measures text through MeasureText with the selected
 * font and appends a DrawnItem for each drawing call, which DrawnTexts later reads back.
 */
#include "platform/ui/Gdi.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <tuple>

#include "platform/db/TextMetrics.h"
#include "platform/ui/Wnd.h"

namespace {

// The layer's screen: 96 pixels per inch.
constexpr int kPixelsPerInch = 96;
// Capital height and line height of the shipped font, as fractions of its em.
constexpr double kCapHeight = 0.729;
constexpr double kLineHeight = 1.164;

// The wrapper points back at the font that contains it, which is how FromHandle can give out a
// CFont for a bare handle. The caller owns the result and ends it with DeleteObject.
KestFont* NewFont(const LOGFONTW& description) {
    auto* font = new KestFont;
    font->description = description;
    font->wrapper.m_hObject = font;
    return font;
}

LOGFONTW Described(LONG height, LONG weight, const wchar_t* face) {
    LOGFONTW font;
    font.lfHeight = height;
    font.lfWeight = weight;
    std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// Stock fonts live as long as the process and are never deleted.
KestFont* StockFont(int object) {
    // Built once, on the first call. Nothing is added later, so the addresses handed out as
    // handles stay valid.
    static std::map<int, KestFont> fonts = [] {
        std::map<int, KestFont> all;
        const std::tuple<int, LONG, LONG, const wchar_t*> stock[] = {
            {DEFAULT_GUI_FONT, -11, FW_NORMAL, L"MS Shell Dlg"},
            {ANSI_VAR_FONT, -12, FW_NORMAL, L"MS Sans Serif"},
            {SYSTEM_FONT, -16, FW_BOLD, L"System"}};
        for (const auto& [id, height, weight, face] : stock) {
            KestFont& font = all[id];
            font.description = Described(height, weight, face);
            // This mark makes DeleteObject refuse the font.
            font.stock = true;
        }
        return all;
    }();
    const auto found = fonts.find(object);
    if (found == fonts.end()) return nullptr;
    found->second.wrapper.m_hObject = &found->second;
    return &found->second;
}

struct ColourBrush {
    int index;
};

}  // namespace

HGDIOBJ GetStockObject(int object) { return StockFont(object); }

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    return font != nullptr ? NewFont(*font) : nullptr;
}

// The handle is taken to be a font's, with no check of its kind. Null and stock fonts give FALSE.
BOOL DeleteObject(HGDIOBJ object) {
    auto* font = static_cast<KestFont*>(object);
    if (font == nullptr || font->stock) return FALSE;
    // Deleting the font also destroys its wrapper; with the handle cleared, the wrapper's
    // destructor finds nothing to release.
    font->wrapper.m_hObject = nullptr;
    delete font;
    return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, void* buffer) {
    const auto* font = static_cast<const KestFont*>(object);
    if (font == nullptr) return 0;
    // A null buffer asks for the size needed; a buffer that is too small gets 0 and is left
    // untouched.
    if (buffer == nullptr) return static_cast<int>(sizeof(LOGFONTW));
    if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
    *static_cast<LOGFONTW*>(buffer) = font->description;
    return static_cast<int>(sizeof(LOGFONTW));
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return 1920;
        case SM_CYSCREEN:
            return 1080;
        case SM_CXVSCROLL:
            return 17;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXFOCUSBORDER:
        case SM_CYFOCUSBORDER:
            return 1;
        // A metric not listed gives 0, which a caller cannot tell from a real zero.
        default:
            return 0;
    }
}

COLORREF GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_HIGHLIGHT:
            return RGB(0, 120, 215);
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        default:
            return 0;
    }
}

HBRUSH GetSysColorBrush(int index) {
    static std::map<int, ColourBrush> brushes;
    // Asking again for an index returns the same brush, and map elements do not move, so earlier
    // handles stay valid as others are added. The brushes belong to this map.
    auto [at, added] = brushes.try_emplace(index, ColourBrush{index});
    return &at->second;
}

// A font's own wrapper never deletes it; every other object owns what it holds.
CGdiObject::~CGdiObject() {
    if (m_hObject != nullptr && &static_cast<KestFont*>(m_hObject)->wrapper != this)
        ::DeleteObject(m_hObject);
}

BOOL CGdiObject::DeleteObject() {
    HGDIOBJ object = m_hObject;
    // Cleared before the call, so the object ends up empty even when a stock font is refused. When
    // this is a font's own wrapper, the call destroys this object too, so no member may be touched
    // after it.
    m_hObject = nullptr;
    return ::DeleteObject(object);
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    // A second handle is refused, since overwriting the first would lose the only reference to it.
    if (m_hObject != nullptr || object == nullptr) return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) {
    // Checked before the font is made: Attach would refuse it on an object already in use, and the
    // new font would then have no owner.
    if (m_hObject != nullptr || font == nullptr) return FALSE;
    return Attach(CreateFontIndirectW(font));
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCWSTR faceName) {
    LOGFONTW font =
        Described(-static_cast<LONG>(std::lround(tenthsOfPoint * kPixelsPerInch / 720.0)),
                  FW_NORMAL, faceName != nullptr ? faceName : L"");
    return CreateFontIndirect(&font);
}

int CFont::GetLogFont(LOGFONTW* font) const {
    return GetObjectW(m_hObject, sizeof(LOGFONTW), font);
}

// The CFont returned is part of the font itself and goes away with it, so it must not be kept past
// the font's deletion.
CFont* CFont::FromHandle(HFONT font) { return font != nullptr ? &font->wrapper : nullptr; }

namespace platform::ui {

CSize MeasureText(const std::wstring& text, const LOGFONTW& font) {
    // A negative height is the em itself; a positive one is the line height and is divided back to
    // the em. For -12 the em is 12 and the line height 12 * 1.164 = 13.97, rounded to 14.
    const double em = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight / kLineHeight;
    const double width = platform::db::MeasureLine(text, em * kCapHeight).width;
    return CSize(static_cast<int>(std::lround(width)),
                 static_cast<int>(std::lround(em * kLineHeight)));
}

}  // namespace platform::ui

CDC::CDC() = default;

int CDC::GetDeviceCaps(int index) const {
    return index == LOGPIXELSX || index == LOGPIXELSY ? kPixelsPerInch : 0;
}

CFont* CDC::SelectObject(CFont* font) {
    // Only the pointer is kept, so the font must outlive its selection. The previous one is
    // returned so that a caller can put it back.
    CFont* previous = m_font;
    m_font = font;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    const COLORREF previous = m_bkColor;
    m_bkColor = color;
    return previous;
}

int CDC::SetBkMode(int mode) {
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

LOGFONTW CDC::CurrentFont() const {
    LOGFONTW font;
    // With no font selected, or one that holds no handle, the stock system font is used, so
    // measuring has a description to work with.
    if (m_font == nullptr || m_font->GetLogFont(&font) == 0)
        GetObjectW(GetStockObject(SYSTEM_FONT), sizeof font, &font);
    return font;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    const CSize extent = GetTextExtent(text);
    // Without a rectangle there is nowhere to draw, so only the height is returned and nothing is
    // recorded.
    if (rect == nullptr) return extent.cy;
    if ((format & DT_CALCRECT) != 0) {
        // A calculation resizes the rectangle from its top left corner and records nothing.
        rect->right = rect->left + extent.cx;
        rect->bottom = rect->top + extent.cy;
        return extent.cy;
    }
    platform::ui::DrawnItem item;
    item.text = text.str();
    item.rect = *rect;
    item.format = format;
    // Colour and weight are copied now, so later changes to the context do not alter what was
    // already drawn.
    item.textColor = m_textColor;
    item.fontWeight = CurrentFont().lfWeight;
    m_drawn.push_back(item);
    return extent.cy;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::FilledRect;
    // A null rectangle still records a fill, with the item's default rectangle.
    if (rect != nullptr) item.rect = *rect;
    item.fill = color;
    m_drawn.push_back(item);
}

CSize CDC::GetTextExtent(const CString& text) const {
    return platform::ui::MeasureText(text.str(), CurrentFont());
}

void CDC::RecordCheckBox(const CRect& rect, BOOL highlighted, int state, BOOL enabled) {
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::CheckBox;
    item.rect = rect;
    item.checked = state;
    item.highlighted = highlighted;
    item.enabled = enabled;
    item.textColor = m_textColor;
    m_drawn.push_back(item);
}

std::vector<std::wstring> CDC::DrawnTexts() const {
    std::vector<std::wstring> texts;
    // The texts come in drawing order; fills and check boxes are left out.
    for (const platform::ui::DrawnItem& item : m_drawn)
        if (item.kind == platform::ui::DrawnItem::Text) texts.push_back(item.text);
    return texts;
}

CClientDC::CClientDC(CWnd* window) : m_pWnd(window) {
    // A window without a font selects null here, which CurrentFont turns into the system font.
    if (window != nullptr) SelectObject(window->GetFont());
}

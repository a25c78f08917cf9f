/*
 * Stands in for GDI in memory. Fonts, bitmaps, pens and brushes are objects behind handles, and a
 * CDC mostly records each drawing call as a DrawnItem instead of inking it; pixels change only
 * through SetPixel and BitBlt on a memory context with a bitmap selected. When a window's context
 * is destroyed its list passes to the window's record, where LastPaint and DrawnOutsidePaint read
 * it. Text is measured from the font's height alone.
 */
#include "platform/ui/windows/Gdi.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/db/entities/TextMetrics.h"
#include "platform/ui/windows/DibPixels.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/WindowRecord.h"
#include "platform/ui/windows/Wnd.h"

namespace {

// The layer's screen: 96 pixels per inch.
constexpr int kPixelsPerInch = 96;
constexpr int kTaskBarHeight = 40;
// Capital height and line height of the shipped font, as fractions of its em.
constexpr double kCapHeight = 0.729;
constexpr double kLineHeight = 1.164;

// The font carries a CFont that points back at it, which is what CFont::FromHandle hands out. That
// inner wrapper does not own the font.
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
    static std::map<int, KestFont> fonts = [] {
        std::map<int, KestFont> all;
        const std::tuple<int, LONG, LONG, const wchar_t*> stock[] = {
            {DEFAULT_GUI_FONT, -11, FW_NORMAL, L"MS Shell Dlg"},
            {ANSI_VAR_FONT, -12, FW_NORMAL, L"MS Sans Serif"},
            {SYSTEM_FONT, -16, FW_BOLD, L"System"}};
        for (const auto& [id, height, weight, face] : stock) {
            KestFont& font = all[id];
            font.description = Described(height, weight, face);
            // Makes DeleteObject refuse the font, which lives inside the map and not in an
            // allocation of its own.
            font.stock = true;
        }
        return all;
    }();
    const auto found = fonts.find(object);
    if (found == fonts.end()) return nullptr;
    // Set on each lookup, so a wrapper emptied by Detach or DeleteObject is whole again the next
    // time the font is fetched.
    found->second.wrapper.m_hObject = &found->second;
    return &found->second;
}

struct ColourBrush {
    int index;
};

}  // namespace

// Passed on as the base pointer, because GetObjectW and DeleteObject cast a handle back to
// KestGdiObject. An object other than the three stock fonts gives null.
HGDIOBJ GetStockObject(int object) { return static_cast<KestGdiObject*>(StockFont(object)); }

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    return font != nullptr ? NewFont(*font) : nullptr;
}

BOOL DeleteObject(HGDIOBJ handle) {
    auto* object = static_cast<KestGdiObject*>(handle);
    if (object == nullptr || object->stock) return FALSE;
    // An object's own wrapper is emptied before the delete, so that the wrapper's destructor finds
    // no handle to follow.
    if (CGdiObject* wrapper = object->OwnWrapper()) wrapper->m_hObject = nullptr;
    delete object;
    return TRUE;
}

// The object's real type decides what is described. A null buffer asks for the size needed, and a
// buffer that is too small gets nothing, not a part. A null handle, a pen or a brush gives 0.
int GetObjectW(HGDIOBJ handle, int size, void* buffer) {
    auto* object = static_cast<KestGdiObject*>(handle);
    if (const auto* font = dynamic_cast<const KestFont*>(object)) {
        if (buffer == nullptr) return static_cast<int>(sizeof(LOGFONTW));
        if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
        *static_cast<LOGFONTW*>(buffer) = font->description;
        return static_cast<int>(sizeof(LOGFONTW));
    }
    if (auto* bitmap = dynamic_cast<KestBitmap*>(object)) {
        if (buffer == nullptr) return static_cast<int>(sizeof(BITMAP));
        if (size < static_cast<int>(sizeof(BITMAP))) return 0;
        BITMAP& description = *static_cast<BITMAP*>(buffer);
        description.bmWidth = bitmap->width;
        description.bmHeight = bitmap->height;
        // Pixels are held as 32-bit COLORREF values with the top row first. bmBits points into the
        // bitmap's own storage, so it must not be used after the bitmap is deleted.
        description.bmWidthBytes = bitmap->width * 4;
        description.bmBits = bitmap->pixels.data();
        return static_cast<int>(sizeof(BITMAP));
    }
    return 0;
}

void* LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int width, int, UINT) {
    if (type == IMAGE_ICON)
        return const_cast<KestIcon*>(platform::ui::LoadIconResource(module, name, width));
    if (type != IMAGE_BITMAP) return nullptr;
    HRSRC resource = FindResourceW(module, name, RT_BITMAP);
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    // Bitmaps come back at their stored size; the width asked for counts only for icons. ReadDib
    // refuses null bytes and a size too short for the image, and the load then gives null.
    std::optional<platform::ui::DibImage> image =
        platform::ui::ReadDib(bytes, SizeofResource(module, resource));
    if (!image) return nullptr;
    auto* bitmap = new KestBitmap;
    bitmap->width = image->width;
    bitmap->height = image->height;
    bitmap->pixels = std::move(image->pixels);
    return static_cast<KestGdiObject*>(bitmap);
}

int MulDiv(int number, int numerator, int denominator) {
    // The same -1 reports a zero denominator and a result too large for an int, so a caller can't
    // tell either from a true result of -1.
    if (denominator == 0) return -1;
    // Widened before multiplying: 100000 * 100000 would not fit an int, though the divided result
    // may.
    const long long product = static_cast<long long>(number) * numerator;
    // Rounded half away from zero, as Win32 rounds.
    const long long half = (denominator < 0 ? -denominator : denominator) / 2;
    const long long rounded =
        ((product < 0) != (denominator < 0) ? product - half : product + half) / denominator;
    if (rounded > INT_MAX || rounded < INT_MIN) return -1;
    return static_cast<int>(rounded);
}

// Fixed figures, so that layouts come out the same on any machine. An index not listed gives 0.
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
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}

// Answers two questions and fails for any other action. With a screen of 1920 by 1080 the work
// area is 1920 by 1040.
BOOL SystemParametersInfoW(UINT action, UINT, void* value, UINT) {
    if (action == SPI_GETWORKAREA) {
        if (value == nullptr) return FALSE;
        // The task bar takes the bottom of the one screen.
        *static_cast<RECT*>(value) = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN),
                                          GetSystemMetrics(SM_CYSCREEN) - kTaskBarHeight};
        return TRUE;
    }
    auto* metrics = static_cast<NONCLIENTMETRICSW*>(value);
    // The caller must set cbSize beforehand, and it must match exactly.
    if (action != SPI_GETNONCLIENTMETRICS || metrics == nullptr ||
        metrics->cbSize != sizeof(NONCLIENTMETRICSW))
        return FALSE;
    // Resetting the whole structure would lose the caller's cbSize, so it is kept and put back.
    const UINT size = metrics->cbSize;
    *metrics = NONCLIENTMETRICSW{};
    metrics->cbSize = size;
    metrics->iBorderWidth = 1;
    metrics->iScrollWidth = metrics->iScrollHeight = 17;
    metrics->iCaptionWidth = metrics->iCaptionHeight = 22;
    metrics->iSmCaptionWidth = metrics->iSmCaptionHeight = 22;
    metrics->iMenuWidth = metrics->iMenuHeight = 19;
    // A negative height is the em in pixels: -12 is 9 points at 96 pixels per inch, 9 * 96 / 72.
    metrics->lfCaptionFont = Described(-12, FW_NORMAL, L"Segoe UI");
    metrics->lfSmCaptionFont = Described(-12, FW_NORMAL, L"Segoe UI");
    metrics->lfMenuFont = Described(-12, FW_NORMAL, L"Segoe UI");
    metrics->lfStatusFont = Described(-12, FW_NORMAL, L"Segoe UI");
    metrics->lfMessageFont = Described(-12, FW_NORMAL, L"Segoe UI");
    return TRUE;
}

COLORREF GetSysColor(int index) {
    // Windows' defaults, by index from COLOR_SCROLLBAR to COLOR_MENUBAR; 25 is not used.
    static constexpr COLORREF kDefaults[] = {
        RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
        RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
        RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
        RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),
        RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
        RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),
        RGB(215, 228, 242), RGB(51, 153, 255),  RGB(240, 240, 240)};
    // The table covers indexes 0 to 30; outside it the answer is black.
    return index >= 0 && index < static_cast<int>(std::size(kDefaults)) ? kDefaults[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    static std::map<int, ColourBrush> brushes;
    // Each index gets one brush for the life of the process, and map nodes do not move, so the
    // handle stays the same as others are added. These brushes are not KestGdiObjects and must not
    // be passed to DeleteObject.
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
    // Emptied before the object is deleted: a wrapper from CFont::FromHandle lives inside its
    // font, so a write after the delete would touch freed memory.
    m_hObject = nullptr;
    return ::DeleteObject(object);
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    // Taking a second object would lose the first without deleting it, so a wrapper in use
    // refuses.
    if (m_hObject != nullptr || object == nullptr) return FALSE;
    m_hObject = object;
    return TRUE;
}

// Ends the ownership: the destructor no longer deletes the object, and the caller must.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) {
    // Checked before the font is made, since Attach would refuse it afterwards and leave the new
    // font without an owner.
    if (m_hObject != nullptr || font == nullptr) return FALSE;
    return Attach(CreateFontIndirectW(font));
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCWSTR faceName) {
    // An inch has 720 tenths of a point: 90 gives 90 * 96 / 720 = 12 pixels, and 80 gives 10.67,
    // rounded to 11. The minus sign marks it as an em height, not a line height.
    LOGFONTW font =
        Described(-static_cast<LONG>(std::lround(tenthsOfPoint * kPixelsPerInch / 720.0)),
                  FW_NORMAL, faceName != nullptr ? faceName : L"");
    return CreateFontIndirect(&font);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) {
    LOGFONTW font = Described(height, weight, faceName != nullptr ? faceName : L"");
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    return CreateFontIndirect(&font);
}

int CFont::GetLogFont(LOGFONTW* font) const {
    return GetObjectW(m_hObject, sizeof(LOGFONTW), font);
}

// Returns the wrapper inside the font, not the CFont that created it. Both hold the same handle,
// but the creator deletes the font when it goes.
CFont* CFont::FromHandle(HFONT font) { return font != nullptr ? &font->wrapper : nullptr; }

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (m_hObject != nullptr || width <= 0 || height <= 0) return FALSE;
    auto* bitmap = new KestBitmap;
    bitmap->width = width;
    bitmap->height = height;
    // A new bitmap is black. The context argument is not used, as the pixel format is the same for
    // all.
    bitmap->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    m_hObject = static_cast<KestGdiObject*>(bitmap);
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEW(id)); }

BOOL CBitmap::LoadBitmap(LPCWSTR name) {
    if (m_hObject != nullptr) return FALSE;
    // The first module in the search order that holds a readable bitmap of that name wins, so an
    // earlier module overrides a later one.
    for (HMODULE module : platform::ResourceSearchOrder()) {
        if (void* loaded = LoadImageW(module, name, IMAGE_BITMAP, 0, 0, 0)) {
            m_hObject = static_cast<HGDIOBJ>(loaded);
            return TRUE;
        }
    }
    return FALSE;
}

int CBitmap::GetBitmap(BITMAP* description) const {
    return GetObjectW(m_hObject, sizeof(BITMAP), description);
}

namespace platform::ui {

// A negative height is the em itself; a positive one is the line height and is scaled down: -12
// gives 12, and 16 gives 16 / 1.164, about 13.75.
double FontEm(LONG height) { return height < 0 ? -height : height / kLineHeight; }

// Only the height of the font counts, so face, weight and italics do not change the result.
CSize MeasureText(const std::wstring& text, const LOGFONTW& font) {
    return MeasureTextAtEm(text, FontEm(font.lfHeight));
}

CSize MeasureTextAtEm(const std::wstring& text, double em) {
    // MeasureLine is given the height of a capital, so the em is scaled first: 12 becomes 8.748.
    // The height returned is that of one line whatever the text holds, here 13.968 rounded to 14.
    const double width = platform::db::MeasureLine(text, em * kCapHeight).width;
    return CSize(static_cast<int>(std::lround(width)),
                 static_cast<int>(std::lround(em * kLineHeight)));
}

}  // namespace platform::ui

CDC::CDC() = default;

int CDC::GetDeviceCaps(int index) const {
    return index == LOGPIXELSX || index == LOGPIXELSY ? kPixelsPerInch : 0;
}

// The context keeps just the pointer, so the font must live as long as it is selected. The
// previous font is returned for the caller to put back, and may be null.
CFont* CDC::SelectObject(CFont* font) {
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
    // Without a font, or with one whose handle is gone, text is measured in the stock system font,
    // 16 pixels and bold.
    if (m_font == nullptr || m_font->GetLogFont(&font) == 0)
        GetObjectW(GetStockObject(SYSTEM_FONT), sizeof font, &font);
    return font;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    const CSize extent = GetTextExtent(text);
    if (rect == nullptr) return extent.cy;
    // Only measures: the rectangle grows from its top-left corner to fit the text, and nothing is
    // recorded.
    if ((format & DT_CALCRECT) != 0) {
        rect->right = rect->left + extent.cx;
        rect->bottom = rect->top + extent.cy;
        return extent.cy;
    }
    platform::ui::DrawnItem item;
    item.text = text.str();
    item.rect = *rect;
    item.format = format;
    item.textColor = m_textColor;
    const LOGFONTW font = CurrentFont();
    item.fontWeight = font.lfWeight;
    // With no font selected the item keeps its initial height, though its weight comes from the
    // stock system font.
    if (m_font != nullptr) item.fontHeight = font.lfHeight;
    m_drawn.push_back(item);
    return extent.cy;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::FilledRect;
    if (rect != nullptr) item.rect = *rect;
    item.fill = color;
    m_drawn.push_back(item);
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    // Decides how BitBlt treats this context: a memory context copies pixels into its bitmap, a
    // window's context records an image.
    m_memory = true;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    CBitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    return previous;
}

KestBitmap* CDC::Target() const {
    // Null for a window's context, for a memory context with no bitmap selected and for a wrapper
    // that holds none. The pixel methods and BitBlt all rely on this test.
    return m_memory && m_bitmap != nullptr ? static_cast<HBITMAP>(*m_bitmap) : nullptr;
}

COLORREF CDC::GetPixel(int x, int y) const {
    const KestBitmap* bitmap = Target();
    // CLR_INVALID stands for a point outside the bitmap or for no bitmap at all, and BitBlt relies
    // on it to skip such points.
    if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height)
        return CLR_INVALID;
    return bitmap->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap->width) +
                          static_cast<std::size_t>(x)];
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    KestBitmap* bitmap = Target();
    if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height)
        return CLR_INVALID;
    bitmap->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap->width) +
                   static_cast<std::size_t>(x)] = color;
    return color;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                 DWORD operation) {
    // The source must be a memory context with a bitmap, and plain copying is the one operation
    // taken.
    if (source == nullptr || operation != SRCCOPY || source->Target() == nullptr) return FALSE;
    if (Target() == nullptr) {
        // A window's context keeps where the bitmap went.
        if (m_memory) return FALSE;
        platform::ui::DrawnItem item;
        item.kind = platform::ui::DrawnItem::Image;
        item.rect = CRect(x, y, x + width, y + height);
        // Source points outside the bitmap are stored as CLR_INVALID, so the item still has width
        // * height pixels, row by row.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                item.pixels.push_back(source->GetPixel(sourceX + column, sourceY + row));
        m_drawn.push_back(item);
        // Texts drawn into the bitmap are not inked into its pixels: they go along, over it,
        // where the copy puts them.
        for (platform::ui::DrawnItem text : source->m_drawn) {
            // Rectangles that merely touch do not overlap: a text whose right edge is 10 is left
            // out of a copy that starts at x = 10.
            const bool inside = text.rect.left < sourceX + width && text.rect.right > sourceX &&
                                text.rect.top < sourceY + height && text.rect.bottom > sourceY;
            if (text.kind != platform::ui::DrawnItem::Text || !inside) continue;
            // The text is a copy, so the source's list keeps its own place. Copying from (20, 0)
            // to (100, 50) moves a text at x = 25 to 105.
            text.rect.OffsetRect(x - sourceX, y - sourceY);
            m_drawn.push_back(text);
        }
        return TRUE;
    }
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const COLORREF color = source->GetPixel(sourceX + column, sourceY + row);
            // Points the source does not have leave the target as it was, and SetPixel drops those
            // that fall outside the target.
            if (color != CLR_INVALID) SetPixel(x + column, y + row, color);
        }
    return TRUE;
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
    if (rect == nullptr) return FALSE;
    // A scroll arrow: its frame, pushed or not.
    if (type == DFC_SCROLL)
        return DrawEdge(rect, (state & DFCS_PUSHED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (type != DFC_BUTTON) return FALSE;
    if ((state & DFCS_BUTTONPUSH) != 0) {
        DrawEdge(rect, (state & DFCS_PUSHED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        // The frame's width stays outside what the caller draws next.
        if ((state & DFCS_ADJUSTRECT) != 0) {
            // The edge above is recorded at full size before the rectangle shrinks: 0, 0, 75, 23
            // comes back as 2, 2, 73, 21.
            rect->left += 2;
            rect->top += 2;
            rect->right -= 2;
            rect->bottom -= 2;
        }
        return TRUE;
    }
    // A button state without DFCS_BUTTONPUSH is recorded as an enabled check box, and only
    // DFCS_CHECKED is read from it.
    RecordCheckBox(*rect, FALSE, (state & DFCS_CHECKED) != 0 ? 1 : 0, TRUE);
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect) {
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::FocusRect;
    if (rect != nullptr) item.rect = *rect;
    m_drawn.push_back(item);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_hObject != nullptr || width < 0) return FALSE;
    m_style = style;
    m_color = color;
    // The handle is a bare object that marks the pen as created and gives DeleteObject something
    // to free. Style and colour stay in this CPen, so they do not travel with the handle.
    m_hObject = new KestGdiObject;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen) { return std::exchange(m_pen, pen); }

CBrush* CDC::SelectObject(CBrush* brush) { return std::exchange(m_brush, brush); }

CBrush* CDC::SelectStockObject(int object) {
    // One null brush is shared by all contexts. Another stock object gives null and leaves the
    // selected brush alone, but null also comes back when no brush was selected before.
    static CBrush nullBrush;
    nullBrush.m_null = true;
    return object == NULL_BRUSH ? SelectObject(&nullBrush) : nullptr;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_hObject != nullptr) return FALSE;
    m_color = color;
    m_hObject = new KestGdiObject;
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (points == nullptr || count < 3) return FALSE;
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::Polygon;
    // The rectangle starts at the first point and widens to take in the rest: (5, 5), (10, 0), (0,
    // 0) end as 0, 0, 10, 5. Its right and bottom are the largest coordinates themselves, not one
    // past them.
    item.rect = CRect(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        item.rect.left = std::min(item.rect.left, points[i].x);
        item.rect.top = std::min(item.rect.top, points[i].y);
        item.rect.right = std::max(item.rect.right, points[i].x);
        item.rect.bottom = std::max(item.rect.bottom, points[i].y);
    }
    // Without a brush the polygon is recorded as black.
    item.fill = m_brush != nullptr ? m_brush->Color() : 0;
    item.points.assign(points, points + count);
    m_drawn.push_back(item);
    return TRUE;
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    if (rect == nullptr) return;
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::Frame;
    item.rect = *rect;
    item.fill = brush != nullptr ? brush->Color() : 0;
    m_drawn.push_back(item);
}

int CDC::SetROP2(int mode) { return std::exchange(m_rop, mode); }

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::Rectangle;
    item.rect = CRect(left, top, right, bottom);
    // A rectangle borrows fields that mean other things in other items: format holds the pen's
    // style, textColor its colour, fill the drawing mode and checked whether the inside is left
    // empty. Whoever reads the item must look at its kind first.
    item.format = static_cast<UINT>(m_pen != nullptr ? m_pen->Style() : PS_SOLID);
    item.textColor = m_pen != nullptr ? m_pen->Color() : 0;
    item.fill = static_cast<COLORREF>(m_rop);
    item.checked = m_brush != nullptr && m_brush->IsNull() ? 1 : 0;
    m_drawn.push_back(item);
    return TRUE;
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) {
    if (rect == nullptr) return FALSE;
    platform::ui::DrawnItem item;
    item.kind = platform::ui::DrawnItem::Edge;
    item.rect = *rect;
    // Here fill holds the edge type and format the border flags, not a colour and a text format.
    item.fill = edge;
    item.format = flags;
    m_drawn.push_back(item);
    return TRUE;
}

// The height depends on the font alone, so the letters measured do not matter.
int CDC::GetTextHeight() const { return GetTextExtent(L"Xg").cy; }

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
    for (const platform::ui::DrawnItem& item : m_drawn)
        if (item.kind == platform::ui::DrawnItem::Text) texts.push_back(item.text);
    return texts;
}

CClientDC::CClientDC(CWnd* window) : m_pWnd(window) {
    // Starts with the window's own font, so that text is measured as the window shows it; if that
    // is null, CurrentFont falls back to the system font.
    if (window != nullptr) SelectObject(window->GetFont());
}

CClientDC::~CClientDC() {
    // A painting context is left out, since ~CPaintDC stores its items as the window's paint. The
    // window may have been destroyed while the context lived, but the CWnd object itself must
    // still exist.
    if (m_painting || m_pWnd == nullptr || !IsWindow(m_pWnd->m_hWnd)) return;
    auto& drawn = m_pWnd->m_hWnd->drawnOutsidePaint;
    // Added to what earlier contexts left, so the drawing done outside painting builds up in
    // order.
    drawn.insert(drawn.end(), Drawn().begin(), Drawn().end());
}

CPaintDC::~CPaintDC() {
    // Replaces the earlier list, so the window holds its latest paint only.
    if (m_pWnd != nullptr && IsWindow(m_pWnd->m_hWnd)) m_pWnd->m_hWnd->painted = Drawn();
}

int CDC::ExcludeClipRect(LPCRECT rect) {
    // The area is only noted: the drawing methods here go on recording items that lie in it.
    if (rect != nullptr) m_excluded.emplace_back(*rect);
    return 1;
}

namespace platform::ui {

std::vector<DrawnItem> LastPaint(HWND window) {
    // A copy, so later paints do not change it; a destroyed window gives an empty list.
    return IsWindow(window) ? window->painted : std::vector<DrawnItem>();
}

std::vector<DrawnItem> DrawnOutsidePaint(HWND window) {
    return IsWindow(window) ? window->drawnOutsidePaint : std::vector<DrawnItem>();
}

}  // namespace platform::ui

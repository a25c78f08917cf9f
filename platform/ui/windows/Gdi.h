#pragma once
// GDI without a screen: fonts with their logical description, stock objects, system
// metrics and colours, and a device context that records what is drawn into it. Text
// extents come from the drawing layer's font metrics.

#include <string>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/RuntimeClass.h"
#include "platform/ui/windows/Rect.h"

using HGDIOBJ = void*;

inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_MODERN = 0x30;

struct LOGFONTW {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    WCHAR lfFaceName[LF_FACESIZE] = {};
};
using LOGFONT = LOGFONTW;

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;

struct NONCLIENTMETRICSW {
    UINT cbSize = sizeof(NONCLIENTMETRICSW);
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONTW lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONTW lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONTW lfMenuFont;
    LOGFONTW lfStatusFont;
    LOGFONTW lfMessageFont;
    int iPaddedBorderWidth = 0;
};
using NONCLIENTMETRICS = NONCLIENTMETRICSW;

inline constexpr UINT SPI_GETWORKAREA = 0x0030;
// The non-client metrics (the fonts of one fixed desktop) and the work area (a RECT: the
// screen without the task bar) are known.
BOOL SystemParametersInfoW(UINT action, UINT param, void* value, UINT winIni);
using LPLOGFONT = LOGFONTW*;

inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
// Null for objects the layer does not hold.
HGDIOBJ GetStockObject(int object);
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int size, void* buffer);
HFONT CreateFontIndirectW(const LOGFONTW* font);

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYVTHUMB = 9;
inline constexpr int SM_CXHTHUMB = 10;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;
inline constexpr int SM_CXFOCUSBORDER = 83;
inline constexpr int SM_CYFOCUSBORDER = 84;
int GetSystemMetrics(int index);
// number × numerator / denominator, rounded; -1 for a zero denominator or an overflow.
int MulDiv(int number, int numerator, int denominator);

// The system's colours by index, as Windows numbers them.
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_DESKTOP = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DHILIGHT = 20;
inline constexpr int COLOR_3DHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
inline constexpr int COLOR_HOTLIGHT = 26;
inline constexpr int COLOR_GRADIENTACTIVECAPTION = 27;
inline constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;
inline constexpr int COLOR_MENUHILIGHT = 29;
inline constexpr int COLOR_MENUBAR = 30;
// Windows' default colour of the index; black for an index Windows does not colour.
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

inline constexpr UINT DFC_BUTTON = 4;
inline constexpr UINT DFCS_BUTTONCHECK = 0x0000;
inline constexpr UINT DFCS_CHECKED = 0x0400;
inline constexpr UINT DFCS_BUTTONPUSH = 0x0010;
inline constexpr UINT DFC_SCROLL = 3;
inline constexpr UINT DFCS_SCROLLDOWN = 0x0001;
inline constexpr UINT DFCS_INACTIVE = 0x0100;
inline constexpr UINT DFCS_PUSHED = 0x0200;
inline constexpr UINT DFCS_ADJUSTRECT = 0x2000;
inline constexpr DWORD SRCCOPY = 0x00CC0020;

inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;
inline constexpr UINT DT_HIDEPREFIX = 0x00100000;

class CDC;

class CGdiObject : public CObject {
public:
    HGDIOBJ m_hObject = nullptr;
    ~CGdiObject() override;
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes over a handle; the object then deletes it.
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
};

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DOT = 2;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_XORPEN = 7;

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;
    BOOL CreatePen(int style, int width, COLORREF color);
    int Style() const { return m_style; }
    COLORREF Color() const { return m_color; }

private:
    int m_style = PS_SOLID;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    BOOL CreateSolidBrush(COLORREF color);
    COLORREF Color() const { return m_color; }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    // The null brush paints nothing.
    bool IsNull() const { return m_null; }

private:
    friend class CDC;
    bool m_null = false;
    COLORREF m_color = 0;
};

class CFont : public CGdiObject {
public:
    CFont() = default;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFontIndirect(const LOGFONTW* font);
    BOOL CreatePointFont(int tenthsOfPoint, LPCWSTR faceName);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName);
    int GetLogFont(LOGFONTW* font) const;
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    // The font's wrapper; it lives as long as the font and never deletes it.
    static CFont* FromHandle(HFONT font);
};

// What every GDI handle points to.
struct KestGdiObject {
    virtual ~KestGdiObject() = default;
    // The wrapper that lives inside the object and never deletes it, if any.
    virtual CGdiObject* OwnWrapper() { return nullptr; }
    bool stock = false;
};

struct KestFont : KestGdiObject {
    LOGFONTW description;
    CFont wrapper;
    CGdiObject* OwnWrapper() override { return &wrapper; }
};

// A bitmap of 32-bit colour pixels, rows from the top.
struct KestBitmap : KestGdiObject {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};
using HBITMAP = KestBitmap*;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

class CBitmap : public CGdiObject {
public:
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The bitmap resource of that id or name along the resource chain (LoadImageW's
    // format); FALSE when none has it or the bitmap holds one already.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCWSTR name);
    int GetBitmap(BITMAP* description) const;
    operator HBITMAP() const {
        return static_cast<HBITMAP>(static_cast<KestGdiObject*>(m_hObject));
    }
};

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT LR_DEFAULTSIZE = 0x0040;
inline constexpr UINT LR_CREATEDIBSECTION = 0x2000;
// A module's bitmaps are its binary resources of type "BITMAP": a device-independent bitmap
// (its 40-byte header, then rows from the bottom, 24 or 32 bits a pixel, each row padded to
// four bytes).
void* LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int width, int height, UINT flags);
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

namespace platform::ui {

// One thing drawn into a recording device context.
struct DrawnItem {
    // Edge: `fill` is the edge kind, `format` the sides. Image: a bitmap copied onto a window,
    // its pixels in `pixels`, rows from the top, as wide as `rect` (CLR_INVALID shows through).
    // Rectangle: an outline; `format` is the pen's style, `fill` the raster operation,
    // `textColor` the pen's colour, `checked` 1 with the null brush.
    // Polygon: filled with `fill`, its corners in `points`, its bounding box in `rect`. Frame:
    // `fill` is the frame's colour.
    enum Kind {
        Text,
        FilledRect,
        CheckBox,
        FocusRect,
        Edge,
        Image,
        Rectangle,
        Polygon,
        Frame
    } kind = Text;
    std::wstring text;
    CRect rect;
    UINT format = 0;
    COLORREF textColor = 0;
    COLORREF fill = 0;
    LONG fontWeight = 0;
    // The selected font's height as LOGFONT gives it (negative: the em); 0 with none selected,
    // when the text takes the window's font.
    LONG fontHeight = 0;
    int checked = 0;
    BOOL highlighted = FALSE;
    BOOL enabled = TRUE;
    std::vector<COLORREF> pixels;
    std::vector<POINT> points;
};

// The em in pixels of a LOGFONT height: a negative height is the em's, a positive one the
// cell's.
double FontEm(LONG height);
// Width and height in pixels of a line of text in a font.
CSize MeasureText(const std::wstring& text, const LOGFONTW& font);
// The same for a font of an em of `em` pixels.
CSize MeasureTextAtEm(const std::wstring& text, double em);

}  // namespace platform::ui

class CWnd;

class CDC : public CObject {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    int GetDeviceCaps(int index) const;
    CFont* SelectObject(CFont* font);
    CFont* GetCurrentFont() const { return m_font; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    CSize GetTextExtent(const CString& text) const;
    // A memory context compatible with another; it draws into the bitmap selected into it.
    BOOL CreateCompatibleDC(CDC* other);
    CBitmap* SelectObject(CBitmap* bitmap);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                DWORD operation);
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
    void DrawFocusRect(LPCRECT rect);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    // NULL_BRUSH only; the brush it replaces.
    CBrush* SelectStockObject(int object);
    int SetROP2(int mode);
    BOOL Rectangle(int left, int top, int right, int bottom);
    // Filled with the selected brush.
    BOOL Polygon(const POINT* points, int count);
    void FrameRect(LPCRECT rect, CBrush* brush);
    // Areas left out of what follows (kept for the record; nothing is clipped).
    int ExcludeClipRect(LPCRECT rect);
    const std::vector<CRect>& Excluded() const { return m_excluded; }
    int GetTextHeight() const;
    // What the visual manager draws for a check box.
    void RecordCheckBox(const CRect& rect, BOOL highlighted, int state, BOOL enabled);

    const std::vector<platform::ui::DrawnItem>& Drawn() const { return m_drawn; }
    // The texts drawn, in order.
    std::vector<std::wstring> DrawnTexts() const;

private:
    LOGFONTW CurrentFont() const;
    KestBitmap* Target() const;

    CFont* m_font = nullptr;
    CBitmap* m_bitmap = nullptr;
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    int m_rop = R2_COPYPEN;
    bool m_memory = false;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = 2;
    std::vector<platform::ui::DrawnItem> m_drawn;
    std::vector<CRect> m_excluded;
};

// The context a WM_PAINT handler draws with; what it drew becomes the window's last paint.
class CPaintDC;

// The device context of a window's client area.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    // What was drawn outside painting joins the window's record of such drawings.
    ~CClientDC() override;
    CWnd* m_pWnd = nullptr;

protected:
    bool m_painting = false;
};

class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* window) : CClientDC(window) { m_painting = true; }
    ~CPaintDC() override;
};

namespace platform::ui {

// What the window's last WM_PAINT drew.
std::vector<DrawnItem> LastPaint(HWND window);
// Everything drawn into the window outside WM_PAINT, in order.
std::vector<DrawnItem> DrawnOutsidePaint(HWND window);

}  // namespace platform::ui

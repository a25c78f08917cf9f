#pragma once
// Image lists: a count of images of one size. The system lists of small and large icons
// live as long as the process.

#include <string>
#include <vector>

#include "platform/base/system/Point.h"
#include "platform/base/system/RuntimeClass.h"
#include "platform/ui/windows/Gdi.h"

class CImageList;
class CWnd;

inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR8 = 0x0008;
inline constexpr UINT ILC_COLOR32 = 0x0020;

class CImageList : public CObject {
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    int GetImageCount() const;
    // Adds `count` images; the index of the first.
    int AddImages(int count);
    // Adds the bitmap cut into images of the list's width; pixels of the mask colour are
    // transparent. The index of the first, or -1.
    int Add(CBitmap* bitmap, COLORREF mask);
    // Adds the icon, scaled to the list's size as the system does; its index, or -1.
    int Add(HICON icon);
    BOOL Remove(int index);
    // A new icon of the image; the caller destroys it with DestroyIcon.
    HICON ExtractIcon(int index);
    // The list's wrapper; it never deletes the list.
    static CImageList* FromHandle(HIMAGELIST list);

    // One image follows the mouse over a window while something is dragged; the window
    // does not repaint while the image is locked on it.
    BOOL BeginDrag(int image, CPoint hotSpot);
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragMove(CPoint point);
    static BOOL DragShowNolock(BOOL show);
    static BOOL DragLeave(CWnd* lock);
    static void EndDrag();
};

struct KestImageList {
    int width = 16;
    int height = 16;
    int count = 0;
    bool system = false;
    CImageList wrapper;
    // The pixels of images added from bitmaps, in order (transparent ones are CLR_INVALID).
    std::vector<std::vector<COLORREF>> images;
    // The names of images added from named icons, by index (empty for the others).
    std::vector<std::wstring> names;
};

struct KestIcon {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    // The system's icons are named ("error"); an icon of a module's resources is not.
    std::wstring name;
};

BOOL DestroyIcon(HICON icon);

namespace platform::ui {

HIMAGELIST SystemImageList(bool small);

// The name of the named icon the image was added from; empty for any other image.
std::wstring ImageName(HIMAGELIST list, int index);

// The image being dragged, as the drag calls left it.
struct ImageDrag {
    HIMAGELIST list = nullptr;
    int image = -1;
    POINT hotSpot{0, 0};
    HWND lock = nullptr;
    // Where the image is, in the locked window's coordinates.
    POINT at{0, 0};
    bool shown = false;
};
// Null while nothing is dragged.
const ImageDrag* CurrentImageDrag();

}  // namespace platform::ui

/*
 * Recolours a bitmap by working on a copy: each pixel equal to the top-left one is repainted,
 * inside the picture as well as around it, and the copy replaces the caller's handle only once it
 * is finished. The button class loads a resource, recolours it this way and owns the result.
 */
#include "controls/ButtonBitmap.h"

#include "platform/base/modules/BinaryResources.h"

namespace kest::controls {

namespace {

// The grey of button faces.
constexpr COLORREF kButtonGrey = RGB(192, 192, 192);

}  // namespace

bool MakeBitMapTransparent(HBITMAP& bitmap, COLORREF colour) {
    if (bitmap == nullptr) return false;
    BITMAP description;
    if (GetObjectW(static_cast<KestGdiObject*>(bitmap), sizeof description, &description) == 0)
        return false;
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap original;
    original.Attach(static_cast<KestGdiObject*>(bitmap));
    source.SelectObject(&original);
    CDC target;
    target.CreateCompatibleDC(&source);
    CBitmap copy;
    bool done =
        copy.CreateCompatibleBitmap(&source, description.bmWidth, description.bmHeight) != 0;
    if (done) {
        target.SelectObject(&copy);
        target.BitBlt(0, 0, description.bmWidth, description.bmHeight, &source, 0, 0, SRCCOPY);
        // Kept in a variable because the loop repaints pixel (0, 0) first, and later pixels are
        // still compared with its old colour.
        const COLORREF key = target.GetPixel(0, 0);
        done = key != CLR_INVALID;
        for (int y = 0; done && y < description.bmHeight; ++y)
            for (int x = 0; x < description.bmWidth; ++x)
                if (target.GetPixel(x, y) == key) target.SetPixel(x, y, colour);
    }
    // The handle was only borrowed; without the detach, original would delete the caller's bitmap
    // on a failed return.
    original.Detach();
    if (!done) return false;
    DeleteObject(static_cast<KestGdiObject*>(bitmap));
    bitmap = static_cast<HBITMAP>(static_cast<KestGdiObject*>(copy.Detach()));
    return true;
}

CKestMfcBtnBmp::CKestMfcBtnBmp(HINSTANCE module, UINT resourceId) {
    void* image =
        LoadImageW(module, MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    m_hBitmap = static_cast<HBITMAP>(static_cast<KestGdiObject*>(image));
    // If the recolouring fails, the bitmap stays as loaded.
    if (m_hBitmap != nullptr) MakeBitMapTransparent(m_hBitmap, kButtonGrey);
}

CKestMfcBtnBmp::~CKestMfcBtnBmp() {
    if (m_hBitmap != nullptr) DeleteObject(static_cast<KestGdiObject*>(m_hBitmap));
}

}  // namespace kest::controls

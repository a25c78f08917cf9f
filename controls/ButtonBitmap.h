#pragma once
// Recolouring of a bitmap's background (the colour of its top-left pixel), and a bitmap
// resource for a button with a light-grey background.

#include "platform/ui/windows/Gdi.h"

namespace kest::controls {

// On success the reference holds a new bitmap and the old one is deleted; on failure it is
// left as it was.
bool MakeBitMapTransparent(HBITMAP& bitmap, COLORREF colour);

class CKestMfcBtnBmp {
public:
    CKestMfcBtnBmp(HINSTANCE module, UINT resourceId);
    ~CKestMfcBtnBmp();
    CKestMfcBtnBmp(const CKestMfcBtnBmp&) = delete;
    CKestMfcBtnBmp& operator=(const CKestMfcBtnBmp&) = delete;

    operator HBITMAP() const { return m_hBitmap; }

private:
    HBITMAP m_hBitmap = nullptr;
};

}  // namespace kest::controls

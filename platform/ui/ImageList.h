#pragma once
// Image lists: a count of images of one size. The system lists of small and large icons
// live as long as the process.

#include "platform/base/RuntimeClass.h"
#include "platform/ui/WinTypes.h"

class CImageList;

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
    // The list's wrapper; it never deletes the list.
    static CImageList* FromHandle(HIMAGELIST list);
};

struct KestImageList {
    int width = 16;
    int height = 16;
    int count = 0;
    bool system = false;
    CImageList wrapper;
};

namespace platform::ui {

HIMAGELIST SystemImageList(bool small);

}  // namespace platform::ui

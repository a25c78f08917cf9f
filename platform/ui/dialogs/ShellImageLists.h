#pragma once
// The shell's system image lists as component objects: SHGetImageList, exported by the
// system library "shell32" under its name and under ordinal 727, hands out the small or the
// large list behind IImageList; the list is the one SHGetFileInfoW's icon indexes point into.

#include "platform/com/Unknown.h"
#include "platform/ui/windows/ImageList.h"

inline constexpr int SHIL_LARGE = 0;
inline constexpr int SHIL_SMALL = 1;

// The slots the layer fills; the others of the interface are not offered.
struct IImageList : IUnknown {
    // `index` -1 appends the icon; its index comes back in `added`.
    virtual HRESULT ReplaceIcon(int index, HICON icon, int* added) = 0;
    virtual HRESULT GetImageCount(int* count) = 0;
};
KEST_INTERFACE_ID(IImageList, 0x46EB5926, 0x582E, 0x4017, 0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09,
                  0x50);
extern const IID IID_IImageList;

HRESULT SHGetImageList(int which, REFIID iid, void** object);
using SHGetImageListFunction = HRESULT (*)(int which, REFIID iid, void** object);

// The list an interface of SHGetImageList stands for.
HIMAGELIST IImageListToHIMAGELIST(IImageList* list);

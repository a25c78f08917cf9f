#pragma once
// A list view of the block definitions of a drawing file as large icons, each the block's
// stored preview with its name, from which the user picks one.

#include <map>

#include "platform/ge/Adesk.h"
#include "platform/ge/Array.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/ImageList.h"

class CBlockListCtrl : public CListCtrl {
public:
    CBlockListCtrl() = default;
    ~CBlockListCtrl() override;
    CBlockListCtrl(const CBlockListCtrl&) = delete;
    CBlockListCtrl& operator=(const CBlockListCtrl&) = delete;

    // The 32 × 32 icon list on the grey background; false when the list cannot be made.
    bool Init();
    // Lists the blocks of the drawing that have a preview, in table order. A file that
    // cannot be read leaves the list as it was.
    void FillList(const CString& path);
    // The background colour (that of the top-left pixel) becomes the mask colour.
    void PrepareBmp(CBitmap* bitmap);
    // The preview (a packed device-independent bitmap of at most 8 bits a pixel) added to
    // the icons; its index, or -1 for data too short or of another layout.
    int GetBitmap(const AcArray<Adesk::UInt8>& icon);
    // The selected block's name, owned by the control; null without a selection.
    const CString* GetSelection() const;
    // Selects and focuses the block of that name (letter case counts); false, with the
    // selection as it was, when the list lacks it: a stranger's name picks no block.
    bool SelectItem(const CString& name);

    const CImageList& Images() const { return m_images; }

private:
    std::map<int, CString> m_names;
    CImageList m_images;
};

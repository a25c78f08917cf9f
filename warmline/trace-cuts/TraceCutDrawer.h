#pragma once
// Draws a cross-section project into model space: the main table's views, the building
// devices, the nets with their masks, centre lines and pipe notes, the dimensions and the
// chain between the pipe centres, all at the project's scale through the user's coordinate
// system, then moved so that the drawing's upper-left corner lies on the base point.

#include <map>

#include "platform/ge/Array.h"
#include "platform/ge/Extents.h"
#include "warmline/trace-cuts/CutDimensions.h"
#include "warmline/trace-cuts/TraceCutProject.h"

class CDeviceConstructHolder;
class CDeviceOpt;

namespace wl {

class CTraceCutDrawer {
public:
    virtual ~CTraceCutDrawer() = default;
    // The ids of the drawn entities are appended in creation order; the extents take those
    // of the drawing in the UCS before it was moved. On failure what was drawn stays,
    // unmoved, and in the ids.
    virtual bool Draw(CTraceCutProject& project, const AcGePoint3d& base, double scale,
                      AcDbObjectIdArray& ids, AcDbExtents& extents,
                      const CDeviceOpt& deviceOptions) = 0;
};

class CTraceCutDrawer2D : public CTraceCutDrawer {
public:
    // Borrows the holder; the dimension style is copied from the file when missing.
    CTraceCutDrawer2D(const CDeviceConstructHolder& holder, const CString& styleFile);
    CTraceCutDrawer2D(const CTraceCutDrawer2D&) = delete;
    CTraceCutDrawer2D& operator=(const CTraceCutDrawer2D&) = delete;

    bool Draw(CTraceCutProject& project, const AcGePoint3d& base, double scale,
              AcDbObjectIdArray& ids, AcDbExtents& extents,
              const CDeviceOpt& deviceOptions) override;

private:
    const CDeviceConstructHolder* m_holder;
    CDimentionRotated m_line;
    CNote m_note;
    // By the element's type.
    std::map<CString, CDimention*> m_handlers;
};

}  // namespace wl

#pragma once
// Two corners of a rectangle the user drags out.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace cmnRectJig {

// Corners in the current UCS, whichever way the user dragged; false when cancelled.
bool GetRectanglePoint(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);

}  // namespace cmnRectJig

class AsdkRectangleJig {
public:
    // The corners in the current UCS as picked: none when the first is refused, the first
    // alone when the second is; the caller tells the user.
    static void doRectangle(const CString& firstPrompt, const CString& secondPrompt,
                            AcGePoint3dArray& corners);
};

#pragma once
// One resolved external reference of a drawing, as the drawing session lists them.

#include "platform/base/strings/CString.h"
#include "platform/ge/Matrix3d.h"

namespace wl {

struct XRefInfo {
    // The file the referenced drawing was read from.
    CString fileName;
    // The block transform of the first block reference that inserts it.
    AcGeMatrix3d transform;
    int insertionUnits = 0;
    int measurement = 0;
};

}  // namespace wl

#pragma once
// The loop every class's DXF reading shares: the groups of one subclass, one by one.

#include "platform/db/dxf/Filer.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace platform::db {

// Hands every group up to the next subclass marker, the extended data or the end of the
// object to `take`; the marker stays for the next subclass.
template <class Take>
Acad::ErrorStatus ReadSubclass(AcDbDxfFiler* filer, Take take) {
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        if (filer->readItem(&item) != Acad::eOk) return filer->filerStatus();
        if (item.restype == AcDb::kDxfSubclass) {
            filer->pushBackItem();
            break;
        }
        take(item);
    }
    return filer->filerStatus();
}

// An enumerated group holds one of the values from `first` to `last`; another is a read
// error, never a value of the enum.
inline bool InRange(AcDbDxfFiler* filer, const resbuf& item, int first, int last) {
    if (item.resval.rint >= first && item.resval.rint <= last) return true;
    filer->setError(Acad::eInvalidResBuf, L"group %d holds %d, which is not one of %d to %d",
                    item.restype, item.resval.rint, first, last);
    return false;
}

template <class Enum>
void TakeEnum(AcDbDxfFiler* filer, const resbuf& item, int first, int last, Enum& value) {
    if (InRange(filer, item, first, last)) value = static_cast<Enum>(item.resval.rint);
}

inline AcGePoint3d PointOf(const resbuf& item) {
    return {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}
inline AcGePoint2d Point2dOf(const resbuf& item) {
    return {item.resval.rpoint[0], item.resval.rpoint[1]};
}
inline AcGeVector3d VectorOf(const resbuf& item) {
    return {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}

}  // namespace platform::db

#pragma once
// The loop every class's DXF reading shares: the groups of one subclass, one by one.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/db/filing/EnumValues.h"
#include "platform/db/filing/Filer.h"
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

// Tells the filer of an enumerated group out of its values, named by `values`: a file reader
// notes it and reads on, other filers fail.
void ReportOutOfRange(AcDbDxfFiler* filer, const resbuf& item, const std::wstring& values);

// An enumerated group holds one of the values from `first` to `last`; another is never a
// value of the enum: the member keeps its default and the filer is told.
inline bool InRange(AcDbDxfFiler* filer, const resbuf& item, int first, int last) {
    if (item.resval.rint >= first && item.resval.rint <= last) return true;
    ReportOutOfRange(filer, item, std::to_wstring(first) + L" to " + std::to_wstring(last));
    return false;
}

// An enumerated group into its enum; a value the enum does not hold leaves `value` at its
// default and the filer is told.
template <class Enum>
void TakeEnum(AcDbDxfFiler* filer, const resbuf& item, Enum& value) {
    if (const std::optional<Enum> checked = CheckedEnum<Enum>(item.resval.rint))
        value = *checked;
    else
        ReportOutOfRange(filer, item, ValuesText(EnumValues<Enum>::values));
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

inline void TakeValue(const resbuf& item, AcGePoint2d& value) { value = Point2dOf(item); }
inline void TakeValue(const resbuf& item, bool& value) { value = item.resval.rint != 0; }
inline void TakeValue(const resbuf& item, double& value) { value = item.resval.rreal; }
inline void TakeValue(const resbuf& item, int& value) { value = item.resval.rlong; }

// Takes the group into the field that the table names for its code; false when none does.
template <class Field, std::size_t N>
bool TakeField(const resbuf& item, const std::pair<int, Field*> (&fields)[N]) {
    for (const auto& [code, field] : fields) {
        if (code == item.restype) {
            TakeValue(item, *field);
            return true;
        }
    }
    return false;
}

// The subclass of an application's class that starts with the class version (group 70):
// its marker must come next, and a version other than 1 to `current` is refused.
template <class Take>
Acad::ErrorStatus ReadVersionedSubclass(AcDbDxfFiler* filer, const ACHAR* subclass, int current,
                                        Take take) {
    if (!filer->atSubclassData(subclass)) return Acad::eBadDxfSequence;
    int version = 0;
    const Acad::ErrorStatus es = ReadSubclass(filer, [&](const resbuf& item) {
        if (item.restype == 70)
            version = item.resval.rint;
        else
            take(item);
    });
    if (es != Acad::eOk) return es;
    return version >= 1 && version <= current ? Acad::eOk : Acad::eInvalidInput;
}

}  // namespace platform::db

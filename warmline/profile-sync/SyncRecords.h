#pragma once
// What both the model copies and the plan update do with a record: meet another by name
// (exact and case-sensitive) and stand at the contour point of its profile station.

#include <algorithm>
#include <cwchar>
#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"

namespace wl::sync {

inline bool SameName(const wchar_t* first, const wchar_t* second) {
    return std::wcscmp(first != nullptr ? first : L"", second != nullptr ? second : L"") == 0;
}

template <class Record>
bool NamedIn(const wchar_t* name, const std::vector<Record>& records) {
    return std::any_of(records.begin(), records.end(),
                       [name](const Record& record) { return SameName(name, record.GetName()); });
}

// A copy of the record at the contour point of its station (d = station × 1000 / N); false
// beyond the contour's end.
template <class Record>
bool PlacedOnContour(const geometry::polyline2d& contour, int scale, const Record& record,
                     Record& placed) {
    AcGePoint2d point;
    if (scale <= 0 || !contour.GetPointAtDist(record.GetProfPos().x * 1000.0 / scale, point))
        return false;
    placed = record;
    placed.SetPos(kest::cad::ToKest(point));
    return true;
}

}  // namespace wl::sync

#pragma once
// A ground mark found along a path: the plan position with the elevation as z, the surface
// layer it came from, how it arose and where it lies along the path.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace dtm {

struct MarkPoint {
    AcGePoint3d point;
    CString surface;
    // One bit of how the mark arose; the collections name the values.
    int kind = 1;
    bool isProject = false;
    double station = 0.0;

    // Within 1e-6 in 3D on the same surface kind; surface, kind and station are not compared.
    bool operator==(const MarkPoint& other) const;
    // Existing-ground marks first, then design marks, each by station.
    bool operator<(const MarkPoint& other) const;
    bool operator>(const MarkPoint& other) const { return other < *this; }
};

}  // namespace dtm

#pragma once
// One candidate mark of a point source: the object it came from (null for a file row), the
// plan position with the mark as z, and the text shown for it in the review.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point3d.h"

namespace dtm {

struct FoundMark {
    AcDbObjectId id;
    AcGePoint3d point;
    CString text;
};

}  // namespace dtm

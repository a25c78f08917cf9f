#pragma once
// The intersections of one drawing, with the properties dialog behind their edit and the
// clearing of a place before the commands put a new one there.

#include <vector>

#include "warmline/plan-traces/intersect/PlnIntersect.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CIntersectCollection : public CPointCollection<CPlnIntersect> {
public:
    // The cache must outlive the collection.
    explicit CIntersectCollection(const IObjectCache& cache);

    // "\nНе удалось создать пересечение!" on the command line when it cannot be made.
    bool CreateIntersect(const IntersectInfo& info) { return CreatePoint(info); }

    // The properties dialog on the record, the distance editable; true on OK.
    bool EditInfo(IntersectInfo& info);
    // The double-clicked entity's edit: false when it is no intersection of this drawing,
    // true when cancelled (nothing changes), else whether the update succeeded. The angle
    // follows the trace where the graph gives a direction there.
    bool EditObject(const AcDbObjectId& id);
    // Erases every intersection standing at the point; false at the first erase that fails.
    bool EraseAtPoint(const AcGePoint2d& point);

    using CPointCollection::GetInfosOnLine;
    // Copies of the records of the intersections on the line of straight segments through
    // the vertices, the last intersection first, appended to the vector: the model builder
    // gathers a profile path's objects in it. True when the vector then holds any.
    bool GetInfosOnLine(const AcGePoint2dArray& vertices, std::vector<IntersectInfo>& infos) const;
};

}  // namespace wl::plan

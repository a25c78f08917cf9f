#pragma once
// The elevation marks of one drawing: the levels along a path that become a profile's ground
// lines, and the level at a point of a trace segment between two marks of one group.

#include <vector>

#include "platform/ge/Point2d.h"
#include "terrain/marks/MarkPoint.h"
#include "warmline/plan-traces/mark/MarkPoint.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CMarkPointCollection : public CPointCollection<CMarkPoint> {
public:
    // The cache must outlive the collection.
    explicit CMarkPointCollection(const IObjectCache& cache);

    // Erases every mark on the polyline through the points; the first failure stops it.
    bool EraseOnLine(const AcGePoint2dArray& points);
    // Appends the records of all marks, in collection order.
    void GetGroundMarks(std::vector<const dtm::CGroundMark*>& marks) const;
    // Appends the records of the marks of the type on the polyline through the points.
    bool GetGroundMarksOnLine(const AcGePoint2dArray& points,
                              std::vector<const dtm::CGroundMark*>& marks, int type) const;
    // The level at the point of the segment from start to end, between two marks of one group
    // of the type (project when `project` is set) that enclose it; false without such a pair.
    bool GetMarkAt(const AcGePoint2d& point, double& mark, const AcGePoint2d& start,
                   const AcGePoint2d& end, bool project) const;

    // The properties dialog on the record; true on OK, which has written type, level and group.
    bool EditInfo(dtm::CGroundMark& info);
    // The double-clicked entity's edit: false when it is no mark of this drawing, true when
    // cancelled (nothing changes), else whether the update succeeded. The block turns along
    // the trace where the graph gives a direction there.
    bool EditObject(const AcDbObjectId& id);

    // A new mark from the record, turned by the angle; "\nНе удалось создать отметку!" on
    // the command line when it cannot be made.
    bool CreateMark(const dtm::CGroundMark& info, double angle);
};

// One mark per collected terrain point on a trace, red where the point lies on a project
// surface, turned along the trace; points off every trace are passed over. False only without
// a drawing session or its trace graph.
bool CreateMarkPoints(const std::vector<dtm::MarkPoint>& points);

}  // namespace wl::plan

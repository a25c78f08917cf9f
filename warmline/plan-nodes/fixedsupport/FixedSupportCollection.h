#pragma once
// The fixed supports of one drawing: their numbering by marking, their creation, and the
// lookups of the numbering command and the model builder along a line and along a path.

#include <memory>
#include <vector>

#include "platform/ge/Array.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CFixedSupportCollection : public CPointCollection<CFixedSupport> {
public:
    // The cache must outlive the collection.
    explicit CFixedSupportCollection(const IObjectCache& cache);

    // The greatest number of a marking (all its digits); 0 without supports.
    int GetMaxNumber() const;
    // The prefix option followed by the greatest number plus one: gaps are not filled.
    void GetNextName(CString& name) const;
    // "\nНе удалось создать опору!" on the command line when the support cannot be made.
    bool CreateSupport(const FixedSupportInfo& info) { return CreatePoint(info); }

    bool FindOnPolyline(const geometry::polyline2d& line, std::vector<Pointer>& found) const {
        return AppendOnLine(line, found);
    }
    bool MoveOntoPolyline(const geometry::polyline2d& oldLine,
                          const geometry::polyline2d& newLine) {
        return MoveToLine(oldLine, newLine);
    }
    // The properties dialog on the record; true on OK.
    bool EditInfo(FixedSupportInfo& info);
    // The double-click edit: on OK the support turns along its trace again; false when the
    // entity is no support of the drawing.
    bool EditObject(const AcDbObjectId& id);
    bool EditSupport(const AcDbObjectId& id) { return EditObject(id); }
};

}  // namespace wl::plan

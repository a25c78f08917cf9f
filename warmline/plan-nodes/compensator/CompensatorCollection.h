#pragma once
// The compensators of one drawing: their numbering by marking, their creation and editing in
// the properties dialog of their type, and the lookups of the numbering command and the model
// builder along a line and along a path.

#include <memory>
#include <vector>

#include "warmline/plan-nodes/compensator/Compensator.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CCompensatorCollection : public CPointCollection<CCompensator> {
public:
    // The cache must outlive the collection.
    explicit CCompensatorCollection(const IObjectCache& cache);

    CString GetClassName() const override { return L"CPCompensatorCollection"; }

    // The greatest number of a marking (all its digits, whatever the prefix); 0 without
    // compensators.
    int GetMaxNumber() const;
    // The option "def-prefix" followed by the greatest number plus one: gaps are not filled.
    void GetNextName(CString& name) const;
    // "\nНе удалось создать компенсатор!" on the command line when it cannot be made.
    bool CreateCompensator(const CompensatorInfo& info) { return CreatePoint(info); }

    // The dialog of the record's type on the record; true on OK, the record then changed.
    bool ShowPropertiesDlg(CompensatorInfo& info);
    bool EditInfo(CompensatorInfo& info) { return ShowPropertiesDlg(info); }
    // False when the id is no compensator's, so that the next kind is asked; true on
    // Cancel. Confirmed, the compensator turns along its trace.
    bool EditCompensator(const AcDbObjectId& id);
    bool EditObject(const AcDbObjectId& id) { return EditCompensator(id); }

    bool GetObjectsOnLine(const geometry::polyline2d& line, std::vector<Pointer>& found) const {
        return AppendOnLine(line, found);
    }
};

}  // namespace wl::plan

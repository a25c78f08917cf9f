#pragma once
// An elevation mark of the plan: a block reference on a trace whose insertion point's Z is
// the ground level there, red for a project level and black for a natural one. The group and
// the type live in its extended data, the position, level and angle in the block reference.

#include "terrain/marks/GroundMark.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CMarkPointPropFiller;
class CMarkPointTreeItemFiller;

class CMarkPoint : public CPointObject<CMarkPoint, dtm::CGroundMark, CMarkPointPropFiller,
                                       CMarkPointTreeItemFiller> {
public:
    using CPointObject::CPointObject;

    static const PointKind& Kind();
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    // The red block for a project level, the black one otherwise.
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
    // Radians; the record has no angle of its own.
    double GetAngle() const;
    void SetAngle(double angle);

private:
    // Starts at 0; a new record leaves it as it is.
    double m_angle = 0.0;
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CMarkPoint, dtm::CGroundMark, CMarkPointPropFiller,
                                   CMarkPointTreeItemFiller>;

}  // namespace wl::plan

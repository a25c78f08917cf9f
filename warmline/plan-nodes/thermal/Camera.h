#pragma once
// A thermal unit on the plan: a chamber or a pavilion, one block reference scaled to the
// unit's real size and coloured by its state, with a multiline text of its marking above it,
// holding the unit's record of the network model. The kind texts live in its extended data,
// the position, angle and size in the block reference, the marking in the label.

#include "model/network/records/CameraInfo.h"
#include "options/records/EntOptItem.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

class CCameraPropFiller;
class CCameraTreeItemFiller;

class CCamera : public CPointObject<CCamera, CameraInfo, CCameraPropFiller, CCameraTreeItemFiller> {
public:
    using CPointObject::CPointObject;

    static const PointKind& Kind();
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    // Chosen by type and form: pavilion, rectangular chamber, round chamber.
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    // The unit's entity options with the colour of its state.
    const CEntOptItem& GetDefOptions() const override;

private:
    // The entity options as the last asked for them: the colour is the record's state's.
    mutable CEntOptItem m_options;
};

// Instantiated with the kind's fillers in its own source file.
extern template class CPointObject<CCamera, CameraInfo, CCameraPropFiller, CCameraTreeItemFiller>;

}  // namespace wl::plan

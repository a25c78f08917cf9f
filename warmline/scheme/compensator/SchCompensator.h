#pragma once
// A U-shaped compensator of the network diagram: a dynamic block on its net's axis, turned
// along the net, its loop to the left or the right and its two lengths stretched across the
// pipe lines on either side.

#include "geometry/core/Point2d.h"
#include "platform/base/strings/CString.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

struct SchCompensatorInfo {
    CString name;
    // On the axis of a net; the note's anchor.
    kest::geometry::CPoint2d pos;
    // The block's reach on the loop's side and on the other side.
    double forwardLength = 0.0;
    double backLength = 0.0;
    // Radians: the direction of the net's axis.
    double angle = 0.0;
    // 0: the loop to the left of the net's direction, else to the right.
    int side = 0;
};

class CSchCompensator;
using CSchCompensatorPropFiller = CSchPropFiller<CSchCompensator>;
using CSchCompensatorTreeItemFiller = CSchTreeFiller<CSchCompensator>;

class CSchCompensator : public CSchObject<CSchCompensator, SchCompensatorInfo> {
public:
    using CSchObject::CSchObject;

    static const SchKind& Kind() { return kSchCompensatorKind; }

    // Extended data: "side"; parameters: "ForwardLength", "BackLength"; graphics: "pos",
    // "angle"; labels: "name".
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;
};

}  // namespace wl::scheme

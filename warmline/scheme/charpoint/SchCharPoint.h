#pragma once
// A characteristic point of the network diagram: a circle about a point where nets meet,
// wide enough to hold every pipe line through it, with the point's marking in a note.

#include "geometry/core/Point2d.h"
#include "platform/base/strings/CString.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

struct SchCharPointInfo {
    // The circle's centre and the note's anchor.
    kest::geometry::CPoint2d pos;
    CString name;
    double radius = 0.0;
};

class CSchCharPoint;
using CSchCharPointPropFiller = CSchPropFiller<CSchCharPoint>;
using CSchCharPointTreeItemFiller = CSchTreeFiller<CSchCharPoint>;

class CSchCharPoint : public CSchObject<CSchCharPoint, SchCharPointInfo> {
public:
    using CSchObject::CSchObject;

    static const SchKind& Kind() { return kSchCharPointKind; }

    // Extended data: "bugFix" 1, as the core wants something in every part it writes;
    // graphics: "pos", "radius"; labels: "name".
    void Data2Map(CoreMap& map, DataType part) const override;
    // The graphics fail without "radius", the position already taken.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;
};

}  // namespace wl::scheme

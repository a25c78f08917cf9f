#pragma once
// A fixed support of the network diagram: a short line across the bundle of its net's pipe
// lines with a symbol on each line it crosses, and its marking in a note.

#include "geometry/core/Point2d.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

struct SchFixSupInfo {
    // On the axis of a net; the note's anchor.
    kest::geometry::CPoint2d pos;
    CString name;
    // Radians: the symbols' rotation, the cross line's direction from its first end.
    double angle = 0.0;
};

class CSchFixSup;
using CSchFixSupPropFiller = CSchPropFiller<CSchFixSup>;
using CSchFixSupTreeItemFiller = CSchTreeFiller<CSchFixSup>;

class CSchFixSup : public CSchObject<CSchFixSup, SchFixSupInfo> {
public:
    using CSchObject::CSchObject;
    CSchFixSup(const CSchFixSup& other) : CSchObject(other) {}
    CSchFixSup& operator=(const CSchFixSup& other) {
        CSchObject::operator=(other);
        return *this;
    }

    static const SchKind& Kind() { return kSchFixSupKind; }

    // Extended data: "bugFix" 1; graphics: "pos", "angle"; labels: "name".
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;

    // The symbols last drawn; a copy does not take them.
    AcDbObjectIdArray& SymbolIds() { return m_symbolIds; }

private:
    AcDbObjectIdArray m_symbolIds{0, 8};
};

}  // namespace wl::scheme

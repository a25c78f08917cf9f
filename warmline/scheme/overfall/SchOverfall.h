#pragma once
// A drop of the network diagram: a point on its net's axis with a drop symbol on each of the
// net's pipe lines there. It has no marking and so no note.

#include "core/drivers/KestDriver.h"
#include "warmline/scheme/SymbolPointDriver.h"
#include "warmline/scheme/pattern/SchCollection.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

struct SchOverfallInfo {
    kest::geometry::CPoint2d pos;
};

class CSchOverfall;
using CSchOverfallPropFiller = CSchPropFiller<CSchOverfall>;
using CSchOverfallTreeItemFiller = CSchTreeFiller<CSchOverfall>;

class CSchOverfall : public CSchObject<CSchOverfall, SchOverfallInfo>, public ISymbolPoint {
public:
    using CSchObject::CSchObject;
    CSchOverfall(const CSchOverfall& other) : CSchObject(other), ISymbolPoint() {}
    CSchOverfall& operator=(const CSchOverfall& other) {
        CSchObject::operator=(other);
        return *this;
    }

    static const SchKind& Kind() { return kSchOverfallKind; }

    // Extended data: "bugFix" 1; graphics: "pos".
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;

    kest::geometry::CPoint2d Position() const override { return GetInfo().pos; }
    AcDbObjectIdArray& SymbolIds() override { return m_symbolIds; }
    bool TurnsAlongNet() const override { return false; }

private:
    AcDbObjectIdArray m_symbolIds{0, 8};
};

class CSchOverfallDriver : public CSymbolPointDriver {};

class CSchOverfallCollection : public CSchCollection<CSchOverfall> {
public:
    explicit CSchOverfallCollection(const IObjectCache& cache)
        : CSchCollection(cache, new CSchOverfallDriver) {}
};

}  // namespace wl::scheme

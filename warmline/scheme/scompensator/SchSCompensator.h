#pragma once
// A bellows compensator of the network diagram: a point on its net's axis with a bellows
// symbol on each of the net's pipe lines there, turned along the net, and its marking in a
// note.

#include "core/drivers/KestDriver.h"
#include "platform/base/strings/CString.h"
#include "warmline/scheme/SymbolPointDriver.h"
#include "warmline/scheme/pattern/SchCollection.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

struct SchSCompensatorInfo {
    CString name;
    kest::geometry::CPoint2d pos;
};

class CSchSCompensator;
using CSchSCompensatorPropFiller = CSchPropFiller<CSchSCompensator>;
using CSchSCompensatorTreeItemFiller = CSchTreeFiller<CSchSCompensator>;

class CSchSCompensator : public CSchObject<CSchSCompensator, SchSCompensatorInfo>,
                         public ISymbolPoint {
public:
    using CSchObject::CSchObject;
    CSchSCompensator(const CSchSCompensator& other) : CSchObject(other), ISymbolPoint() {}
    CSchSCompensator& operator=(const CSchSCompensator& other) {
        CSchObject::operator=(other);
        return *this;
    }

    static const SchKind& Kind() { return kSchSCompensatorKind; }

    // Extended data: "bugFix" 1; graphics: "pos"; labels: "name".
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;

    kest::geometry::CPoint2d Position() const override { return GetInfo().pos; }
    AcDbObjectIdArray& SymbolIds() override { return m_symbolIds; }
    bool TurnsAlongNet() const override { return true; }

private:
    AcDbObjectIdArray m_symbolIds{0, 8};
};

class CSchSCompensatorDriver : public CSymbolPointDriver {
public:
    CSchSCompensatorDriver();
};

class CSchSCompensatorCollection : public CSchCollection<CSchSCompensator> {
public:
    explicit CSchSCompensatorCollection(const IObjectCache& cache)
        : CSchCollection(cache, new CSchSCompensatorDriver) {}
};

}  // namespace wl::scheme

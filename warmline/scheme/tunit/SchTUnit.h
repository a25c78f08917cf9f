#pragma once
// A thermal unit of the network diagram: a round or rectangular block on its net's axis,
// turned along the net and scaled to hold the whole bundle of its pipe lines, with its name
// in a note.

#include "platform/base/strings/CString.h"
#include "warmline/scheme/net/SchNetData.h"
#include "warmline/scheme/pattern/SchBlockDriver.h"
#include "warmline/scheme/pattern/SchCollection.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

struct SchTUnitInfo {
    kest::geometry::CPoint2d pos;
    CString name;
    // Radians: the direction of the net's axis.
    double angle = 0.0;
    // Half the block's extent across the net.
    double radius = 0.0;
    // The extent along the net over the extent across it.
    double sideK = 1.0;
    // 1: rectangular, else round.
    int form = 0;
};

class CSchTUnit;
using CSchTUnitPropFiller = CSchPropFiller<CSchTUnit>;
using CSchTUnitTreeItemFiller = CSchTreeFiller<CSchTUnit>;

class CSchTUnit : public CSchObject<CSchTUnit, SchTUnitInfo> {
public:
    using CSchObject::CSchObject;

    static const SchKind& Kind() { return kSchTUnitKind; }

    // Extended data: "radius", "Form", "SideK"; graphics: "pos", "angle"; labels: "name".
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;
};

class CSchTUnitDriver : public CSchBlockDriver {
public:
    CSchTUnitDriver();

protected:
    kest::geometry::CPoint2d Position() const override;
    // (2 radius sideK, 2 radius, 1), from the identity.
    void Shape(AcDbBlockReference& block) override;
};

class CSchTUnitCollection : public CSchCollection<CSchTUnit> {
public:
    explicit CSchTUnitCollection(const IObjectCache& cache)
        : CSchCollection(cache, new CSchTUnitDriver) {}

    // Turned along the net, its radius the farthest pipe line and half a spacing more.
    static void FitToNet(const SchNetData& net, SchTUnitInfo& info);

protected:
    // Without a session or off every net the unit stays as loaded.
    void Correct(CSchTUnit& unit) override;
};

}  // namespace wl::scheme

#pragma once
// The operations every heat kind shares, run over the kind's tables (`Kind::Tables()`): the
// record, the property-grid group, the Zulu object and the parameter sets.

#include "converters/zulu/ZuluObject.h"
#include "converters/zulu/termo/TermoTables.h"

namespace zuluRunner::termo {

template <class Kind>
class CTermoObject : public CZuluObject {
public:
    bool CreateObject(ZuluNetwork network) const override;
    void Data2Net(ZuluNetwork network) const override;
    void Net2Data(ZuluNetwork network) override;
    bool Data2Info(CStringRecord& record) const override;
    // False, nothing changed, for another kind's "ObjType"; false at the first key that is
    // missing or holds no number, the fields before it taken.
    bool Info2Data(const CStringRecord& record) override;
    bool Data2Grid(CMFCPropertyGridCtrl* grid, int& index) const override;
    // False, nothing changed, unless the group at `index` is this kind's with its rows.
    bool Grid2Data(CMFCPropertyGridCtrl* grid, const int& index) override;
    // Adds the results under their labels; clears nothing.
    bool GetResults(CStringRecord& results) const override;
    void ResetResults() override;

    void SetDefParams();
    void SetZeroParams();

protected:
    explicit CTermoObject(long id);

private:
    const Kind& Self() const { return static_cast<const Kind&>(*this); }
    Kind& Self() { return static_cast<Kind&>(*this); }
};

}  // namespace zuluRunner::termo

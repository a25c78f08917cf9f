#pragma once
// The common base of the water kinds: the mode every kind has, and the exchange record, grid
// group and network object made by one rule each from the kind's tables (`Kind::Tables()`).

#include "converters/zulu/ZuluObject.h"

namespace zuluRunner::hydro {

template <class Kind>
class CWaterKind : public CZuluObject {
public:
    bool CreateObject(ZuluNetwork network) const override;
    void Data2Net(ZuluNetwork network) const override;
    void Net2Data(ZuluNetwork network) override;
    bool Data2Info(CStringRecord& record) const override;
    bool Info2Data(const CStringRecord& record) override;
    bool Data2Grid(CMFCPropertyGridCtrl* grid, int& index) const override;
    bool Grid2Data(CMFCPropertyGridCtrl* grid, const int& index) override;

    LONG GetMode() const { return m_Mode; }
    // By the kind's rule; the record and the grid store the mode as they find it.
    void SetMode(const LONG& mode);

protected:
    CWaterKind();
    explicit CWaterKind(const long& id);

    LONG m_Mode = 0;

private:
    // The field of `stem`, the mode included.
    static auto FieldOf(const wchar_t* stem);
    const Kind& Self() const { return static_cast<const Kind&>(*this); }
    Kind& Self() { return static_cast<Kind&>(*this); }
};

}  // namespace zuluRunner::hydro

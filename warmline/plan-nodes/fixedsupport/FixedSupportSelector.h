#pragma once
// The catalogue pick of fixed support devices: for each network's pipe the first row of the
// laying's workbook whose diameter fits the pipe and, for the drawings whose height
// decides, whose height fits the support's.

#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

namespace wl {

class CFixedSupportSelector final : public CBaseSelector {
public:
    // Laying as the trace segment keeps it, 0 to 6; the support height in millimetres.
    CFixedSupportSelector(const SelectorPipes* pipes, int laying, double height);

    bool GetDeviceKey(const ParamMap& row, CString& key) const override;
    bool IsSuitable(const SelectorPipes::value_type& pipe, const ParamMap& row) const override;
    // The workbook option of the laying; an unknown laying takes that of laying 0.
    const CString& GetTableName() const override;

private:
    int m_laying;
    double m_height;
};

}  // namespace wl

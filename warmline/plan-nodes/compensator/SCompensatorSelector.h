#pragma once
// The catalogue pick of bellows compensators: for each network's pipe the first row of the
// bellows workbook whose nominal bore is the pipe's (within 1 mm, exclusive) and whose
// nominal pressure holds the network's design pressure.

#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

namespace wl {

class CSCompensatorSelector final : public CBaseSelector {
public:
    explicit CSCompensatorSelector(const SelectorPipes* pipes);

    bool GetDeviceKey(const ParamMap& row, CString& key) const override;
    // Without the project's base model, or a network of the pipe's name in it, none fits.
    bool IsSuitable(const SelectorPipes::value_type& pipe, const ParamMap& row) const override;
    // The option "s-comp-catalog".
    const CString& GetTableName() const override;
};

}  // namespace wl

/*
 * Supplies the object type and the tower's own texts, while the fields and the rest of the
 * behaviour come from the CReservoirKind base.
 */
#pragma once
// A water tower (object type 3): a reservoir by its fields and tables.

#include "converters/zulu/hydro/ReservoirKind.h"

namespace zuluRunner::hydro {

class CZuluWaterTower : public CReservoirKind<CZuluWaterTower> {
public:
    CZuluWaterTower() = default;
    explicit CZuluWaterTower(const long& id) : CReservoirKind(id) {}

private:
    // The labels below are private, so the base template needs this friendship to read them.
    friend class CReservoirKind<CZuluWaterTower>;
    static constexpr ReservoirLabels labels{.objType = 3,
                                            .name = L"Водонапорная башня",
                                            .caption = L"Водонапорная башня[%d]",
                                            .nameRow = L"Наименование водонапорная башня",
                                            .addressRow = L"Адрес"};
};

}  // namespace zuluRunner::hydro

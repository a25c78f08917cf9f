/*
 * Hands the reservoir base the object type and display texts that set this kind apart, and adds no
 * fields of its own.
 */
#pragma once
// A counter-reservoir (object type 2): a reservoir by its fields and tables.

#include "converters/zulu/hydro/ReservoirKind.h"

namespace zuluRunner::hydro {

class CZuluCounterRes : public CReservoirKind<CZuluCounterRes> {
public:
    CZuluCounterRes() = default;
    explicit CZuluCounterRes(const long& id) : CReservoirKind(id) {}

private:
    // The labels are private, so the base needs this friendship to read them through its template
    // argument.
    friend class CReservoirKind<CZuluCounterRes>;
    static constexpr ReservoirLabels labels{.objType = 2,
                                            .name = L"Контррезервуар",
                                            .caption = L"Контррезервуар[%d]",
                                            .nameRow = L"Наименование контррезервуара",
                                            .addressRow = L"Адресс"};
};

}  // namespace zuluRunner::hydro

#pragma once
// A check valve (object type 13): a local resistance by its fields and tables.

#include "converters/zulu/hydro/LocalResistKind.h"

namespace zuluRunner::hydro {

class CZuluCheckValve : public CLocalResistKind<CZuluCheckValve> {
public:
    CZuluCheckValve() = default;
    explicit CZuluCheckValve(const long& id) : CLocalResistKind(id) {}

private:
    friend class CLocalResistKind<CZuluCheckValve>;
    static constexpr Choice mode{L"Открыт", 1};
    static constexpr LocalLabels labels{.objType = 13,
                                        .name = L"Обратный клапан",
                                        .caption = L"Обратный клапан[%d]",
                                        .modeDescription = L"",
                                        .modeChoice = &mode};
};

}  // namespace zuluRunner::hydro

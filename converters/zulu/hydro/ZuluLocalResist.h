/*
 * Hands the local-resistance base the object type, texts and mode that distinguish this kind, and
 * adds no fields of its own.
 */
#pragma once
// A local resistance (object type 12): a local resistance by its fields and tables.

#include "converters/zulu/hydro/LocalResistKind.h"

namespace zuluRunner::hydro {

class CZuluLocalResist : public CLocalResistKind<CZuluLocalResist> {
public:
    CZuluLocalResist() = default;
    explicit CZuluLocalResist(const long& id) : CLocalResistKind(id) {}

private:
    friend class CLocalResistKind<CZuluLocalResist>;
    static constexpr Choice mode{L"Сопротивление", 1};
    // This takes the address of mode, so mode has to be declared before it and be static; it is a
    // single choice, with value 1.
    static constexpr LocalLabels labels{.objType = 12,
                                        .name = L"Локальное сопротивление",
                                        .caption = L"Локальное сопротивление[%d]",
                                        .modeDescription = L"Режим",
                                        .modeChoice = &mode};
};

}  // namespace zuluRunner::hydro

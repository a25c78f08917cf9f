#include "converters/zulu/hydro/ZuluSupportSeg.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice purposeChoices[] = {{L"Резерв", 1}, {L"Указатель узла измерения регулятора", 2}};

// A new auxiliary segment points a regulator at its measuring node.
constexpr LONG regulatorPointer = 2;

}  // namespace

CZuluSupportSeg::CZuluSupportSeg() { m_Mode = regulatorPointer; }

CZuluSupportSeg::CZuluSupportSeg(const long& id) : CWaterKind(id) { m_Mode = regulatorPointer; }

const WaterTables<CZuluSupportSeg>& CZuluSupportSeg::Tables() {
    // Created like a point object, with no field in the network.
    static const WaterTables<CZuluSupportSeg> tables{
        .objType = 15,
        .caption = L"Вспомагательный участок[%d]",
        .modeRule = oneElseTwo,
        .modeDescription = L"Режим",
        .modeChoices = purposeChoices,
        .fields = {},
        .grid = {},
        .network = {},
    };
    return tables;
}

template class CWaterKind<CZuluSupportSeg>;

}  // namespace zuluRunner::hydro

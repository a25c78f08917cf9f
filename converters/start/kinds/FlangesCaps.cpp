/*
 * Builds the key tables for flanges, ballast, caps and axial expansion glands and passes each to
 * its element's constructor. Section names start at different START versions, from 4.60 for caps
 * to 4.75 for glands, and the key names are listed to suit. Flange and ballast keep separate
 * tables although they share the accessors of CNodeLengthWeight, so their three rows must stay in
 * the same order.
 */
#include "converters/start/kinds/FlangesCaps.h"

#include "converters/start/kinds/CommonKeys.h"

namespace start {

CFlange::CFlange() : CNodeLengthWeight(Kind()) {}
CBallast::CBallast() : CNodeLengthWeight(Kind()) {}
CCap::CCap() : CKindElement(Kind()) {}
CAxialExpGlands::CAxialExpGlands() : CKindElement(Kind()) {}

const KindTable& CFlange::Kind() {
    static const KindTable kind(
        START::FLANGE, {{L"4.62", L"Flange"}},
        {
            {L"№ узла", L"Номер узла", {{L"4.65", L"Snode"}, {L"4.70", L"NodeNum"}}},
            {L"Длина", L"Длина (мм)", {{L"4.62", L"Length"}}},
            {L"Вес", L"Вес (кг)", {{L"4.62", L"Weight"}}},
        },
        NodeFirst(3));
    return kind;
}

// Spells out its node row instead of calling NodeRow(), whose names begin at 4.60, since the
// ballast section is first named at 4.66.
const KindTable& CBallast::Kind() {
    static const KindTable kind(
        START::BALLAST, {{L"4.66", L"Ballast"}},
        {
            {L"№ узла", L"Номер узла", {{L"4.66", L"Snode"}, {L"4.70", L"NodeNum"}}},
            {L"Длина", L"Длина (мм)", {{L"4.66", L"Length"}}},
            {L"Вес", L"Вес (кгс)", {{L"4.66", L"Weight"}}},
        },
        NodeFirst(3));
    return kind;
}

const KindTable& CCap::Kind() {
    static const KindTable kind(START::CAP, {{L"4.60", L"Заглушка"}, {L"4.65", L"Cap"}},
                                {
                                    NodeRow(),
                                },
                                NodeFirst(1));
    return kind;
}

// One name per key is enough, as section and keys all start at 4.75. The friction row is in
// tonne-force, matching the setter in the header.
const KindTable& CAxialExpGlands::Kind() {
    static const KindTable kind(
        START::AXIAL_EXP_GLANDS, {{L"4.75", L"AxialExpGlands"}},
        {
            {L"№ узла", L"Номер узла", {{L"4.75", L"NodeNum"}}},
            {L"Сила трения", L"Сила трения в компенсаторе, (ТС)", {{L"4.75", L"Ffric"}}},
            {L"Допустимый ход",
             L"Величина допустимого осевого хода, (мм)",
             {{L"4.75", L"LimitDispl"}}},
        },
        NodeFirst(3));
    return kind;
}

}  // namespace start

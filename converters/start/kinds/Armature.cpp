/*
 * Builds the table that ties a valve's three rows to their section and key names by START version;
 * row positions must match CArmature::Row, and NodeFirst(3) must match the row count.
 */
#include "converters/start/kinds/Armature.h"

#include "converters/start/kinds/CommonKeys.h"

namespace start {

CArmature::CArmature() : CKindElement(Kind()) {}

const KindTable& CArmature::Kind() {
    static const KindTable kind(
        START::ARMATURE, {{L"4.60", L"Арматура"}, {L"4.65", L"Armature"}, {L"4.70", L"Valve"}},
        {
            NodeRow(),
            {L"Длина", L"Длина (мм)", {{L"4.60", L"Длина"}, {L"4.65", L"Length"}}},
            {L"Вес", L"Вес (кг)", {{L"4.60", L"Вес"}, {L"4.65", L"Weight"}}},
        },
        NodeFirst(3));
    return kind;
}

}  // namespace start

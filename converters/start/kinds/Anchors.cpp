/*
 * Describes two kinds of support as tables, each built on the first call and shared from then on:
 * the section names, then a row per key with its labels and names per version. The constructors
 * only hand their table to the base.
 */
#include "converters/start/kinds/Anchors.h"

namespace start {

CFixedSupport::CFixedSupport() : TLimitedSupport(Kind()) {}
CFSupport::CFSupport() : CKindElement(Kind()) {}

const KindTable& CFixedSupport::Kind() {
    // A name serves targets up to its own version: 4.65 gives FixedSupport, while 4.66 already
    // gives Anchor. The rows spelled out here have names from 4.65 on, so target 4.60 gets the
    // section without them.
    static const KindTable kind(
        START::FIXED_SUPPORT,
        {{L"4.60", L"Мертвая_опора"}, {L"4.65", L"FixedSupport"}, {L"4.70", L"Anchor"}},
        WithForceLimits(
            {
                NodeRow(),
                {L"Проверка ограничений нагрузок на опоры", L"", {{L"4.65", L"LimitsFlag"}}},
                {L"Глобальные оси трубопровода",
                 L"Локальные оси примыкающей трубы",
                 {{L"4.65", L"Axes"}}},
            },
            {{L"Ограничение на момент вокруг оси X",
              L"Ограничение на момент вокруг оси X (кгс*м)",
              {{L"4.65", L"MLx"}}},
             {L"Ограничение на момент вокруг оси Y",
              L"Ограничение на момент вокруг оси Y (кгс*м)",
              {{L"4.65", L"MLy"}}},
             {L"Ограничение на момент вокруг оси Z",
              L"Ограничение на момент вокруг оси Z (кгс*м)",
              {{L"4.65", L"MLz"}}}}),
        NodeFirst(9));
    return kind;
}

const KindTable& CFSupport::Kind() {
    // X, Y and Z have a single name, from 4.60, which later targets get as well because it is the
    // last one registered.
    static const KindTable kind(
        START::F_SUPPORT, {{L"4.60", L"Опора_постоянного_усилия"}, {L"4.65", L"CFSupport"}},
        {
            NodeRow(),
            {L"Проекция усилия на Х", L"Проекция усилия на Х (кгс)", {{L"4.60", L"X"}}},
            {L"Проекция усилия на Y", L"Проекция усилия на Y (кгс)", {{L"4.60", L"Y"}}},
            {L"Проекция усилия на Z", L"Проекция усилия на Z (кгс)", {{L"4.60", L"Z"}}},
        },
        NodeFirst(4));
    return kind;
}

}  // namespace start

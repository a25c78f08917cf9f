/*
 * Builds the key tables of the supports, markers and miter joints. The four limited kinds pass
 * their own rows through Rows, which adds the rows they share; markers and miter joints hold a
 * node row alone. The header reads keys by row number, so the order of the rows here is what ties
 * an accessor to its key.
 */
#include "converters/start/kinds/Supports.h"

namespace start {

namespace {

// The node row for kinds whose own names begin at 4.65: the second guide support, the marker and
// the miter joint. The other kinds here take NodeRow.
KeyRow NewNodeRow() {
    return {L"№ узла", L"Номер узла", {{L"4.65", L"Snode"}, {L"4.70", L"NodeNum"}}};
}

KeyRow FrictionRow() { return {L"Коэффициент трения", L"", {{L"4.65", L"KFric"}}}; }

KeyRow SidewaysGapRow() {
    return {L"Боковой зазор",
            L"Расстояние между поверхностью трубы и боковой поверхностью опоры (м)",
            {{L"4.65", L"Gap_horz"}}};
}

// The kind's own rows, then the two flags and the force limits.
std::vector<KeyRow> Rows(std::vector<KeyRow> own) {
    // The two flags come straight after the own rows, so their place is the number of own rows,
    // the same number the header gives TLimitedSupport: 3 for CGuideSupport, 4 for CGuideSupport2.
    // An own row added without raising that number would leave the two out of step.
    own.push_back({L"Проверка ограничений нагрузок", L"", {{L"4.65", L"LimitsFlag"}}});
    own.push_back({L"В каких осях заданны ограничения", L"", {{L"4.65", L"Axis"}}});
    return WithForceLimits(std::move(own));
}

}  // namespace

CGuideSupport::CGuideSupport() : TLimitedSupport(Kind()) {}
CGuideSupport2::CGuideSupport2() : TLimitedSupport(Kind()) {}
CHanger::CHanger() : TLimitedSupport(Kind()) {}
CJointSupport::CJointSupport() : TLimitedSupport(Kind()) {}
CMarker::CMarker() : CNodeOnly(Kind()) {}
CMiterJoint::CMiterJoint() : CNodeOnly(Kind()) {}

const KindTable& CGuideSupport::Kind() {
    // Three own rows, two flags and three force limits make 8. The other limited kinds count
    // alike: 4 + 2 + 3 = 9 and 2 + 2 + 3 = 7.
    static const KindTable kind(START::GUIDE_SUPPORT,
                                {{L"4.60", L"Направляющая_опора"},
                                 {L"4.65", L"GuideSupport"},
                                 {L"4.70", L"GuidingSupport"}},
                                Rows({NodeRow(), FrictionRow(), SidewaysGapRow()}), NodeFirst(8));
    return kind;
}

const KindTable& CGuideSupport2::Kind() {
    static const KindTable kind(
        START::GUIDE_SUPPORT2, {{L"4.65", L"GuideSupport2"}},
        Rows({NewNodeRow(),
              FrictionRow(),
              SidewaysGapRow(),
              {L"Вертикальный зазор",
               L"Расстояние между поверхностью трубы и верхней (нижней) поверхностью опоры (м)",
               {{L"4.65", L"Gap_vert"}}}}),
        NodeFirst(9));
    return kind;
}

const KindTable& CHanger::Kind() {
    static const KindTable kind(
        START::HANGER,
        {{L"4.60", L"Жесткая_подвеска"}, {L"4.65", L"Hanger"}, {L"4.70", L"RigidHanger"}},
        Rows({NodeRow(), {L"Длина тяги", L"Длина тяги (м)", {{L"4.65", L"RodLength"}}}}),
        NodeFirst(7));
    return kind;
}

const KindTable& CJointSupport::Kind() {
    // The equipment keeps its one old name in every version.
    static const KindTable kind(
        START::JOINT_SUPPORT,
        {{L"4.60", L"Неподвижная_опора"}, {L"4.65", L"JointSupport"}, {L"4.70", L"Hinged_anchor"}},
        Rows({NodeRow(), {L"Оборудование", L"устаревший параметр", {{L"4.60", L"Оборудование"}}}}),
        NodeFirst(7));
    return kind;
}

const KindTable& CMarker::Kind() {
    // Bypasses Rows, since a marker has no limits: one row, so the count is 1.
    static const KindTable kind(START::MARKER, {{L"4.65", L"Marker"}}, {NewNodeRow()},
                                NodeFirst(1));
    return kind;
}

const KindTable& CMiterJoint::Kind() {
    static const KindTable kind(START::MITER_JOINT,
                                {{L"4.65", L"JointElem"}, {L"4.70", L"MiterJoint"}}, {NewNodeRow()},
                                NodeFirst(1));
    return kind;
}

}  // namespace start

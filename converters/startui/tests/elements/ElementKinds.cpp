#include "converters/startui/tests/elements/ElementKinds.h"

#include "converters/start/ObjectType.h"
#include "converters/start/tests/fillers/KindFillers.h"

namespace startuitest {

namespace {

template <class Element>
std::function<std::unique_ptr<start::CBaseData>()> Full(Element (*full)(starttest::Values&)) {
    return [full] {
        starttest::Values values;
        return std::make_unique<Element>(full(values));
    };
}

std::string Repeat(char kind, int count) {
    return std::string(static_cast<std::size_t>(count), kind);
}

}  // namespace

const std::vector<ElementKind>& ElementKinds() {
    using namespace starttest;
    using S = start::START;
    static const std::vector<ElementKind> kinds = {
        {S::PIPE_LOT, "pipe section", Full(&FullPipeLot),
         "TTrrrrti" + Repeat('r', 14) + "ei" + Repeat('r', 10) + "iirrrttrriri"},
        {S::BEND, "bend", Full(&FullBend), "Tirrctcrrrrcrrrriii"},
        {S::CURVE_PIPE, "curved pipe", Full(&FullCurvedRun<start::CCurvePipe>), "titirrrrr"},
        {S::CURVE_PIPE2, "second curved pipe", Full(&FullCurvedRun<start::CCurvePipe2>),
         "titirrrrr"},
        {S::ST_BRANCH, "forged tee", Full(&FullStBranch), "Trtrrrrrrrrrc"},
        {S::WELD_BRANCH, "welded tee", Full(&FullWeldBranch), "trtirrrrrrrrriri"},
        {S::STUBIN, "stub-in", Full(&FullStubin), "trri"},
        {S::NS_BRANCH, "non-standard tee", Full(&FullNSBranch), "t"},
        {S::ARMATURE, "valve", Full(&FullArmature), "tii"},
        {S::FLANGE, "flange", Full(&FullFlange), "trr"},
        {S::GIMBAL, "angular compensator", Full(&FullGimbal), "trr"},
        {S::SH_COMPENSATOR, "lateral compensator", Full(&FullSHCompensator), "trr"},
        {S::EXPANTION_JOINT, "expansion joint", Full(&FullExpantionJoint), "tirrri"},
        {S::NS_COMPENSATOR, "non-standard compensator", Full(&FullNSCompensator), "tirrrr"},
        {S::CAP, "cap", Full(&FullCap), "T"},
        {S::REDUCER, "concentric reducer", Full(&FullReducer), "Ttirrrrrrr"},
        {S::REDUCER_EXC, "eccentric reducer", Full(&FullReducerExc), "ttirrrrrrrr"},
        {S::FIXED_SUPPORT, "anchor", Full(&FullFixedSupport), "Tccrrrrrr"},
        {S::SL_SUPPORT, "sliding support", Full(&FullSLSupport), "Trccrrr"},
        {S::E_SUPPORT, "spring support", Full(&FullESupport), "tiirrrrriii"},
        {S::E_HANGER, "spring hanger", Full(&FullEHanger), "tiirrrriii"},
        {S::GUIDE_SUPPORT, "guide support", Full(&FullGuideSupport), "triirrr"},
        {S::GUIDE_SUPPORT2, "second guide support", Full(&FullGuideSupport2), "triirrr"},
        {S::JOINT_SUPPORT, "hinged anchor", Full(&FullJointSupport), "tiiirrr"},
        {S::F_SUPPORT, "constant-force support", Full(&FullFSupport), "trrr"},
        {S::HANGER, "rigid hanger", Full(&FullHanger), "triirrr"},
        {S::NS_SUPPORT, "non-standard restraint", Full(&FullNSSupport), "tIrrriiiirrrrrrr"},
        {S::MARKER, "marker", Full(&FullMarker), "t"},
        {S::DEFORMATION, "deformation", Full(&FullDeformation), "trrt" + Repeat('r', 18)},
        {S::NODE, "node", Full(&FullNode), "TTtt" + Repeat('r', 9)},
        {S::MATERIAL, "material", Full(&FullMaterial), "ttt" + Repeat('r', 18)},
        {S::GROUND, "soil", Full(&FullGround), "ict" + Repeat('r', 9)},
    };
    return kinds;
}

std::vector<std::wstring> KeySnapshot(const start::CBaseData& element) {
    std::vector<const start::CStartTag*> keys;
    element.GetItems(keys);
    std::vector<std::wstring> snapshot;
    for (const start::CStartTag* key : keys)
        snapshot.push_back(key->GetPropName() + L"=" +
                           (key->IsDefined() ? key->GetPropValue() : L"<undefined>"));
    return snapshot;
}

}  // namespace startuitest

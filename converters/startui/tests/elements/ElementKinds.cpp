/*
 * Builds the table of element kinds that the grid tests loop over, and the text snapshots they use
 * to see which keys changed. Kind wraps the typed filler and the typed section writer of one
 * element class in functions that work on the common base, so one loop can handle every class in
 * the table. The row strings are the expected grid layout, where position in the string equals the
 * index of the row in its group.
 */
#include "converters/startui/tests/elements/ElementKinds.h"

#include "converters/start/ElementSection.h"
#include "converters/start/IniFile.h"
#include "converters/start/ObjectType.h"
#include "converters/start/StartVersion.h"
#include "converters/start/tests/fillers/KindFillers.h"

namespace startuitest {

namespace {

// Element is deduced from the return type of the filler, so the class made and the class saved
// cannot drift apart within one entry.
template <class Element>
ElementKind Kind(int kind, const char* name, Element (*full)(starttest::Values&),
                 std::string rows) {
    return {kind, name,
            [full] {
                // A new Values for each call makes every element start from the same state, so two
                // calls give elements that can be compared.
                starttest::Values values;
                return std::make_unique<Element>(full(values));
            },
            std::move(rows),
            [](const start::CBaseData& element, const std::wstring& target) {
                // The cast below is unchecked: the element passed in must be of the class this
                // entry was built for. The section then holds that one element, and the version
                // decides how it is written.
                start::TElementSect<Element> section;
                section.Init();
                section.Append(static_cast<const Element&>(element));
                CIniFile file;
                section.Save(start::CStartVersion(target), file);
                return file.GetBytes();
            }};
}

// Repeat('r', 3) gives "rrr". The count must not be negative, since the cast would turn it into a
// huge size.
std::string Repeat(char kind, int count) {
    return std::string(static_cast<std::size_t>(count), kind);
}

}  // namespace

const std::vector<ElementKind>& ElementKinds() {
    using namespace starttest;
    using S = start::START;
    // Built once on the first call and shared by reference afterwards. When a grid row is added,
    // removed or moved, the string here must follow, as must tests that address rows by number. In
    // the pipe section, 8 letters, 14 reals and "ei" put the next real at index 24.
    static const std::vector<ElementKind> kinds = {
        Kind(S::PIPE_LOT, "pipe section", &FullPipeLot,
             "TTrrrrti" + Repeat('r', 14) + "ei" + Repeat('r', 10) + "iirrrttrriri"),
        Kind(S::BEND, "bend", &FullBend, "Tirrctcrrrrcrrrriii"),
        Kind(S::CURVE_PIPE, "curved pipe", &FullCurvedRun<start::CCurvePipe>, "titirrrrr"),
        Kind(S::CURVE_PIPE2, "second curved pipe", &FullCurvedRun<start::CCurvePipe2>, "titirrrrr"),
        Kind(S::ST_BRANCH, "forged tee", &FullStBranch, "Trtrrrrrrrrrc"),
        Kind(S::WELD_BRANCH, "welded tee", &FullWeldBranch, "trtirrrrrrrrriri"),
        Kind(S::STUBIN, "stub-in", &FullStubin, "trri"),
        Kind(S::NS_BRANCH, "non-standard tee", &FullNSBranch, "t"),
        Kind(S::ARMATURE, "valve", &FullArmature, "tii"),
        Kind(S::FLANGE, "flange", &FullFlange, "trr"),
        Kind(S::GIMBAL, "angular compensator", &FullGimbal, "trr"),
        Kind(S::SH_COMPENSATOR, "lateral compensator", &FullSHCompensator, "trr"),
        Kind(S::EXPANTION_JOINT, "expansion joint", &FullExpantionJoint, "tirrri"),
        Kind(S::NS_COMPENSATOR, "non-standard compensator", &FullNSCompensator, "tirrrr"),
        Kind(S::CAP, "cap", &FullCap, "T"),
        Kind(S::REDUCER, "concentric reducer", &FullReducer, "Ttirrrrrrr"),
        Kind(S::REDUCER_EXC, "eccentric reducer", &FullReducerExc, "ttirrrrrrrr"),
        Kind(S::FIXED_SUPPORT, "anchor", &FullFixedSupport, "Tccrrrrrr"),
        Kind(S::SL_SUPPORT, "sliding support", &FullSLSupport, "Trccrrr"),
        Kind(S::E_SUPPORT, "spring support", &FullESupport, "tiirrrrriii"),
        Kind(S::E_HANGER, "spring hanger", &FullEHanger, "tiirrrriii"),
        Kind(S::GUIDE_SUPPORT, "guide support", &FullGuideSupport, "triirrr"),
        Kind(S::GUIDE_SUPPORT2, "second guide support", &FullGuideSupport2, "triirrr"),
        Kind(S::JOINT_SUPPORT, "hinged anchor", &FullJointSupport, "tiiirrr"),
        Kind(S::F_SUPPORT, "constant-force support", &FullFSupport, "trrr"),
        Kind(S::HANGER, "rigid hanger", &FullHanger, "triirrr"),
        Kind(S::NS_SUPPORT, "non-standard restraint", &FullNSSupport, "tIrrriiiirrrrrrr"),
        Kind(S::MARKER, "marker", &FullMarker, "t"),
        Kind(S::DEFORMATION, "deformation", &FullDeformation, "trrt" + Repeat('r', 18)),
        Kind(S::NODE, "node", &FullNode, "TTtt" + Repeat('r', 9)),
        Kind(S::MATERIAL, "material", &FullMaterial, "ttt" + Repeat('r', 18)),
        Kind(S::GROUND, "soil", &FullGround, "ict" + Repeat('r', 9)),
    };
    return kinds;
}

std::vector<std::wstring> KeySnapshot(const start::CBaseData& element) {
    // The pointers refer to keys of the element, while the snapshot copies their text and so keeps
    // the old values after a later edit.
    std::vector<const start::CStartTag*> keys;
    element.GetItems(keys);
    std::vector<std::wstring> snapshot;
    // Keys keep the order GetItems gives, so two snapshots can be compared by index. The marker
    // keeps an undefined key apart from a defined one with empty text, which ends right after the
    // equals sign.
    for (const start::CStartTag* key : keys)
        snapshot.push_back(key->GetPropName() + L"=" +
                           (key->IsDefined() ? key->GetPropValue() : L"<undefined>"));
    return snapshot;
}

}  // namespace startuitest

/*
 * Supplies the number source and the small templates from which the fillers build their elements.
 * A caller creates one Values object and passes it by reference; the numbers stay distinct across
 * several elements only while that same object is used. The Full functions return a new element,
 * whereas the Fill functions write into an object the caller already has and do not call Init on
 * it.
 */
#pragma once
// Elements of every kind with every key set, each key to a value of its own.

#include <string>

#include "converters/start/DescrData.h"
#include "converters/start/TemperatureHistory.h"
#include "converters/start/Title.h"
#include "converters/start/kinds/Anchors.h"
#include "converters/start/kinds/Armature.h"
#include "converters/start/kinds/Bends.h"
#include "converters/start/kinds/Compensators.h"
#include "converters/start/kinds/FlangesCaps.h"
#include "converters/start/kinds/NonStandard.h"
#include "converters/start/kinds/PipeSections.h"
#include "converters/start/kinds/Reducers.h"
#include "converters/start/kinds/SoilsMaterials.h"
#include "converters/start/kinds/Springs.h"
#include "converters/start/kinds/Supports.h"
#include "converters/start/kinds/Tees.h"

namespace starttest {

// Distinct values: texts with a Cyrillic letter, whole numbers, reals with decimals.
class Values {
public:
    // All three kinds of draw advance the same counter, so a text, a whole number and a real never
    // share a number: successive calls might give "т1", 2 and 3.25.
    std::wstring Text() { return L"т" + std::to_wstring(++m_next); }
    int Int() { return ++m_next; }
    // A quarter is exact in binary floating point, so the value itself carries no rounding error
    // at these small sizes.
    double Real() { return ++m_next + 0.25; }

private:
    // Incremented before use, so the first draw is 1 and zero is not handed out.
    int m_next = 0;
};

// A quantity of `value` in `Unit`.
template <class Unit>
Unit In(double value) {
    // Unit appears only in the return type, so callers must name it, as in In<kest::CMetr>(4.25).
    Unit unit;
    unit.Set(value);
    return unit;
}

// Initialised, both base keys set.
template <class Element>
Element Named(Values& values) {
    Element element;
    // Init comes before the setters so that nothing it writes can replace the drawn values.
    element.Init();
    element.SetShortName(values.Text());
    element.SetShortNameUse(values.Int());
    return element;
}

start::CArmature FullArmature(Values& v);
start::CFlange FullFlange(Values& v);
start::CCap FullCap(Values& v);
start::CBallast FullBallast(Values& v);
start::CAxialExpGlands FullAxialExpGlands(Values& v);
start::CBend FullBend(Values& v);
// Only declared here; the definition and its explicit instantiations are in a source file, so
// using it with another type compiles but fails to link.
template <class CurvedRun>
CurvedRun FullCurvedRun(Values& v);
start::CFixedSupport FullFixedSupport(Values& v);
start::CFSupport FullFSupport(Values& v);
start::CESupport FullESupport(Values& v);
start::CEHanger FullEHanger(Values& v);
start::CTCycle FullCycle(Values& v);
void FillTitle(start::CTitle& title, Values& v);
void FillDescrData(start::CDescrData& data, Values& v);
start::CPipeLot FullPipeLot(Values& v);
start::CNode FullNode(Values& v);
start::CRigidElement FullRigidElement(Values& v);
start::CNSSupport FullNSSupport(Values& v);
start::CNSCompensator FullNSCompensator(Values& v);
start::CNSBranch FullNSBranch(Values& v);
start::CReducer FullReducer(Values& v);
start::CReducerExc FullReducerExc(Values& v);
start::CSHCompensator FullSHCompensator(Values& v);
start::CSLSupport FullSLSupport(Values& v);
start::CStBranch FullStBranch(Values& v);
start::CWeldBranch FullWeldBranch(Values& v);
start::CStubin FullStubin(Values& v);
start::CDeformation FullDeformation(Values& v);
start::CExpantionJoint FullExpantionJoint(Values& v);
start::CGimbal FullGimbal(Values& v);
start::CGuideSupport FullGuideSupport(Values& v);
start::CGuideSupport2 FullGuideSupport2(Values& v);
start::CHanger FullHanger(Values& v);
start::CJointSupport FullJointSupport(Values& v);
start::CMarker FullMarker(Values& v);
start::CMiterJoint FullMiterJoint(Values& v);
start::CGround FullGround(Values& v);
start::CMaterial FullMaterial(Values& v);

}  // namespace starttest

/*
 * Fills deformations, joints, guides, hangers, markers, soils and materials from the caller's
 * running counter. Named takes the first two numbers, and the remaining setters consume one each
 * except where a literal is used. Soil and material elements have no node key, so their own data
 * begins right after the base keys. Reordering setters changes the values in this element and, if
 * a draw is added or dropped, in those filled after it.
 */
#include "KindFillers.h"

namespace starttest {

start::CDeformation FullDeformation(Values& v) {
    auto e = Named<start::CDeformation>(v);
    e.SetSNode(v.Text());
    e.SetPress(v.Real());
    e.SetStrain(v.Real());
    // The second node name falls between the reals, so a fresh counter gives "т6" here and 7.25
    // for the first linear shift.
    e.SetNNode2(v.Text());
    e.SetLinX(v.Real());
    e.SetLinY(v.Real());
    e.SetLinZ(v.Real());
    // The shifts come in three sets of three, plain, cold and test, and the angles repeat that
    // pattern. From a fresh counter the cold shifts are 10.25 to 12.25 and the cold angles 19.25
    // to 21.25.
    e.SetLinXcold(v.Real());
    e.SetLinYcold(v.Real());
    e.SetLinZcold(v.Real());
    e.SetLinXtest(v.Real());
    e.SetLinYtest(v.Real());
    e.SetLinZtest(v.Real());
    e.SetAngleX(v.Real());
    e.SetAngleY(v.Real());
    e.SetAngleZ(v.Real());
    e.SetAngleXcold(v.Real());
    e.SetAngleYcold(v.Real());
    e.SetAngleZcold(v.Real());
    e.SetAngleXtest(v.Real());
    e.SetAngleYtest(v.Real());
    e.SetAngleZtest(v.Real());
    return e;
}

start::CExpantionJoint FullExpantionJoint(Values& v) {
    auto e = Named<start::CExpantionJoint>(v);
    e.SetSNode(v.Text());
    e.SetType(v.Int());
    e.SetSquare(v.Real());
    e.SetFlexibility(v.Real());
    e.SetLimitDispl(v.Real());
    // Drawn as a running whole number, 8 from a fresh counter, so it is non-zero but not limited
    // to 1.
    e.SetAngleVerify(v.Int());
    return e;
}

start::CGimbal FullGimbal(Values& v) {
    auto e = Named<start::CGimbal>(v);
    e.SetSnode(v.Text());
    e.SetFlexibility(v.Real());
    e.SetLimitDispl(v.Real());
    return e;
}

start::CGuideSupport FullGuideSupport(Values& v) {
    auto e = Named<start::CGuideSupport>(v);
    e.SetSnode(v.Text());
    e.SetKfric(v.Real());
    e.SetGapHorz(v.Real());
    e.SetUseLimits(v.Int());
    e.SetLocal(v.Int());
    e.SetFLx(v.Real());
    e.SetFLy(v.Real());
    e.SetFLz(v.Real());
    return e;
}

start::CGuideSupport2 FullGuideSupport2(Values& v) {
    auto e = Named<start::CGuideSupport2>(v);
    e.SetSnode(v.Text());
    e.SetKfric(v.Real());
    e.SetGapHorz(v.Real());
    // This extra gap is the one difference from the filler above. It pushes the later keys up by
    // one: the limits start at 9.25 instead of 8.25 from a fresh counter.
    e.SetGapVert(v.Real());
    e.SetUseLimits(v.Int());
    e.SetLocal(v.Int());
    e.SetFLx(v.Real());
    e.SetFLy(v.Real());
    e.SetFLz(v.Real());
    return e;
}

start::CHanger FullHanger(Values& v) {
    auto e = Named<start::CHanger>(v);
    e.SetSnode(v.Text());
    // The rod length is a plain real here, whereas the non-standard support wraps its rod lengths
    // in metres.
    e.SetLrod(v.Real());
    e.SetUseLimits(v.Int());
    e.SetLocal(v.Int());
    e.SetFLx(v.Real());
    e.SetFLy(v.Real());
    e.SetFLz(v.Real());
    return e;
}

start::CJointSupport FullJointSupport(Values& v) {
    auto e = Named<start::CJointSupport>(v);
    e.SetSnode(v.Text());
    // A whole number comes first here instead of a real, so the limits flag gets 5 and the first
    // limit 7.25 from a fresh counter.
    e.SetEquipment(v.Int());
    e.SetUseLimits(v.Int());
    e.SetLocal(v.Int());
    e.SetFLx(v.Real());
    e.SetFLy(v.Real());
    e.SetFLz(v.Real());
    return e;
}

start::CMarker FullMarker(Values& v) {
    auto e = Named<start::CMarker>(v);
    e.SetSnode(v.Text());
    return e;
}

start::CMiterJoint FullMiterJoint(Values& v) {
    auto e = Named<start::CMiterJoint>(v);
    e.SetSnode(v.Text());
    return e;
}

start::CGround FullGround(Values& v) {
    auto e = Named<start::CGround>(v);
    e.SetCode(v.Int());
    // The name is set from a number, kept within 0 to 4 by the remainder. The counter is not
    // reduced: from a fresh one this draw is 4 and the description is "т5", while one step later
    // the name would be 5 % 5 = 0.
    e.SetName(v.Int() % 5);
    e.SetDescr(v.Text());
    e.SetDeformationModule(v.Real());
    e.SetPuassonFactor(v.Real());
    e.SetPorosityFactor(v.Real());
    e.SetAngleOfInternalFactor(v.Real());
    e.SetVolumeWeight(v.Real());
    e.SetCohesion(v.Real());
    e.SetCarryAbility(v.Real());
    e.SetResistLongDisplFactor(v.Real());
    e.SetVolumeWeightSkeleton(v.Real());
    return e;
}

start::CMaterial FullMaterial(Values& v) {
    auto e = Named<start::CMaterial>(v);
    // The version is a literal and draws nothing, so the name still gets "т3" from a fresh
    // counter.
    e.SetVersion(L"9");
    e.SetName(v.Text());
    e.SetClass(v.Text());
    e.SetCode_norm(v.Text());
    e.SetDensity(In<kest::CTonnsPerMetrCubic>(v.Real()));
    e.SetThinkness1(v.Real());
    e.SetThinkness2(v.Real());
    e.SetLimitOfYield1(v.Real());
    e.SetLimitOfYield2(v.Real());
    e.SetTemperature(v.Real());
    e.SetStress_01(v.Real());
    e.SetStress_10(v.Real());
    e.SetStress_20(v.Real());
    e.SetStress_30(v.Real());
    e.SetLimitOfYield(v.Real());
    e.SetStress(v.Real());
    e.SetR1(v.Real());
    e.SetR2(v.Real());
    e.SetNom_stress1(v.Real());
    e.SetNom_stress2(v.Real());
    e.SetUng(v.Real());
    e.SetKLEXP(v.Real());
    e.SetPuasson(v.Real());
    e.SetTemperatureGRP(v.Real());
    // The twelve group values take consecutive numbers, 26.25 to 37.25 from a fresh counter, so
    // two swapped columns cannot hold the same value.
    e.SetDataGRP1(v.Real());
    e.SetDataGRP2(v.Real());
    e.SetDataGRP3(v.Real());
    e.SetDataGRP4(v.Real());
    e.SetDataGRP5(v.Real());
    e.SetDataGRP6(v.Real());
    e.SetDataGRP7(v.Real());
    e.SetDataGRP8(v.Real());
    e.SetDataGRP9(v.Real());
    e.SetDataGRP10(v.Real());
    e.SetDataGRP11(v.Real());
    e.SetDataGRP12(v.Real());
    return e;
}

}  // namespace starttest

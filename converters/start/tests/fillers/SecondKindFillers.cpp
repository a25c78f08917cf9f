/*
 * Fills pipe sections, nodes, rigid elements, non-standard restraints, reducers and branches with
 * successive numbers from the caller's counter. The public fillers start with Named and then set
 * the element's own keys, wrapping a number with In where the setter is given a typed quantity.
 * The bond angles and compliances of two element types go through one local helper, which draws
 * from the same counter in the middle of their sequence. Moving that call would renumber the keys
 * around it.
 */
#include "KindFillers.h"

namespace starttest {

namespace {

// The angles and compliances restraints and compensators share.
void FillBonds(start::CBondedElement& e, Values& v) {
    e.SetAngle_1_X(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_1_Y(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_1_Z(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_2_X(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_2_Y(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_2_Z(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_3_X(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_3_Y(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_3_Z(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_4_X(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_4_Y(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_4_Z(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_5_X(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_5_Y(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_5_Z(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_6_X(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_6_Y(In<kest::CAngleDegree>(v.Real()));
    e.SetAngle_6_Z(In<kest::CAngleDegree>(v.Real()));
    // The unit changes here from degrees to millimetres per kilogram-force, but the numbering runs
    // on: if the first angle got 22.25, this key gets 40.25.
    e.SetFlexibility_1(In<kest::CMiliMetrPerKilogramForce>(v.Real()));
    e.SetFlexibility_2(In<kest::CMiliMetrPerKilogramForce>(v.Real()));
    e.SetFlexibility_3(In<kest::CMiliMetrPerKilogramForce>(v.Real()));
    e.SetFlexibility_4(In<kest::CMiliMetrPerKilogramForce>(v.Real()));
    e.SetFlexibility_5(In<kest::CMiliMetrPerKilogramForce>(v.Real()));
    e.SetFlexibility_6(In<kest::CMiliMetrPerKilogramForce>(v.Real()));
}

}  // namespace

// Uses 50 numbers in all, two of them in Named. Another element filled from the same counter
// afterwards therefore starts at 51 when this one started at 1.
start::CPipeLot FullPipeLot(Values& v) {
    auto e = Named<start::CPipeLot>(v);
    e.SetSnode(v.Text());
    e.SetEnode(v.Text());
    e.SetX(v.Real());
    e.SetY(v.Real());
    e.SetZ(v.Real());
    e.SetDiam(v.Real());
    e.SetMaterial(v.Text());
    e.SetMethod(v.Int());
    e.SetThickness_Nom(v.Real());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_cor(v.Real());
    e.SetPress(v.Real());
    e.SetTemp(v.Real());
    e.SetWeight_p(v.Real());
    e.SetWeight_i(v.Real());
    e.SetWeight_pr(v.Real());
    // Density is passed as a typed quantity, while the neighbouring weights and pressures are
    // plain reals. From a fresh counter it holds 19.25 tonnes per cubic metre.
    e.SetDensity(In<kest::CTonnsPerMetrCubic>(v.Real()));
    e.SetPress_t(v.Real());
    e.SetKweldt(v.Real());
    e.SetKweldp(v.Real());
    e.SetKaver(v.Real());
    e.SetKrelax(v.Real());
    e.SetKcycl(v.Real());
    e.SetCategory(v.Int());
    e.SetProduct(v.Int());
    e.SetK1(v.Real());
    e.SetK2(v.Real());
    e.SetSafetyKpress(v.Real());
    e.SetKover(v.Real());
    e.SetForceWeight(v.Real());
    e.SetForceX(v.Real());
    e.SetForceY(v.Real());
    e.SetForceZ(v.Real());
    e.SetDcoat(v.Real());
    e.SetZstart(v.Real());
    e.SetZend(v.Real());
    e.SetWateruse(v.Int());
    e.SetSubsidenceuse(v.Int());
    e.SetHwaterstart(v.Real());
    e.SetHwaterend(v.Real());
    e.SetThicknesscoat(v.Real());
    // The two soil codes are texts here, "т44" and "т45" from a fresh counter. They are drawn like
    // any other text and need not match a filled soil element.
    e.SetGbottom(v.Text());
    e.SetGup(v.Text());
    e.SetHsubsidencestart(v.Real());
    e.SetHsubsidencestart2(v.Real());
    e.SetTypeinsul(v.Int());
    e.SetNm(v.Real());
    e.SetTypepad(v.Int());
    return e;
}

// From a fresh counter the node name is "т3" and the description "т4"; the forces and moments that
// follow take 5.25 to 13.25 without a gap.
start::CNode FullNode(Values& v) {
    auto e = Named<start::CNode>(v);
    e.SetSnode(v.Text());
    e.SetDescription(v.Text());
    e.SetForceX(v.Real());
    e.SetForceY(v.Real());
    e.SetForceZ(v.Real());
    e.SetMomentX(v.Real());
    e.SetMomentY(v.Real());
    e.SetMomentZ(v.Real());
    e.SetForceWX(v.Real());
    e.SetMomentWX(v.Real());
    e.SetMomentWY(v.Real());
    return e;
}

start::CRigidElement FullRigidElement(Values& v) {
    auto e = Named<start::CRigidElement>(v);
    e.SetSnode(v.Text());
    e.SetEnode(v.Text());
    // The flag is a running number, 5 from a fresh counter, not a 0 or 1. The coordinates after it
    // start at 6.25.
    e.SetFlagMaterial(v.Int());
    e.SetX(v.Real());
    e.SetY(v.Real());
    e.SetZ(v.Real());
    e.SetMaterial(v.Text());
    e.SetMethod(v.Int());
    e.SetTemp(v.Real());
    e.SetWeight(v.Real());
    return e;
}

start::CNSSupport FullNSSupport(Values& v) {
    auto e = Named<start::CNSSupport>(v);
    e.SetSnode(v.Text());
    e.SetGapsFlag(v.Int());
    e.SetDragX(In<kest::CKilogramForce>(v.Real()));
    e.SetDragY(In<kest::CKilogramForce>(v.Real()));
    e.SetDragZ(In<kest::CKilogramForce>(v.Real()));
    e.SetJam(v.Int());
    e.SetUseLimits(v.Int());
    // The bond types take consecutive numbers with no range applied: 10 to 15 for this group and
    // 16 to 21 for the next, from a fresh counter.
    e.SetTypeBond_1(v.Int());
    e.SetTypeBond_2(v.Int());
    e.SetTypeBond_3(v.Int());
    e.SetTypeBond_4(v.Int());
    e.SetTypeBond_5(v.Int());
    e.SetTypeBond_6(v.Int());
    e.SetTypeALBond_1(v.Int());
    e.SetTypeALBond_2(v.Int());
    e.SetTypeALBond_3(v.Int());
    e.SetTypeALBond_4(v.Int());
    e.SetTypeALBond_5(v.Int());
    e.SetTypeALBond_6(v.Int());
    // The helper takes 22 to 45 here on a fresh counter, so the limits that follow start at 46.25
    // and the last rod length is 57.25.
    FillBonds(e, v);
    e.SetFML_1(In<kest::CKilogramForce>(v.Real()));
    e.SetFML_2(In<kest::CKilogramForce>(v.Real()));
    e.SetFML_3(In<kest::CKilogramForce>(v.Real()));
    e.SetFML_4(In<kest::CKilogramForce>(v.Real()));
    e.SetFML_5(In<kest::CKilogramForce>(v.Real()));
    e.SetFML_6(In<kest::CKilogramForce>(v.Real()));
    e.SetKfric_1(v.Real());
    e.SetKfric_2(v.Real());
    e.SetKfric_3(v.Real());
    e.SetLrod_1(In<kest::CMetr>(v.Real()));
    e.SetLrod_2(In<kest::CMetr>(v.Real()));
    e.SetLrod_3(In<kest::CMetr>(v.Real()));
    return e;
}

start::CNSCompensator FullNSCompensator(Values& v) {
    auto e = Named<start::CNSCompensator>(v);
    e.SetSnode(v.Text());
    e.SetTypeALBond_1(v.Int());
    e.SetTypeALBond_2(v.Int());
    e.SetTypeALBond_3(v.Int());
    e.SetTypeALBond_4(v.Int());
    e.SetTypeALBond_5(v.Int());
    e.SetTypeALBond_6(v.Int());
    e.SetLocal_1(v.Int());
    e.SetLocal_2(v.Int());
    e.SetLocal_3(v.Int());
    e.SetLocal_4(v.Int());
    e.SetLocal_5(v.Int());
    e.SetLocal_6(v.Int());
    e.SetLocalAxis_1(v.Int());
    e.SetLocalAxis_2(v.Int());
    e.SetLocalAxis_3(v.Int());
    e.SetLocalAxis_4(v.Int());
    e.SetLocalAxis_5(v.Int());
    e.SetLocalAxis_6(v.Int());
    // The three groups of six above end at 21 on a fresh counter, so the shared angles start at
    // 22.25, the same value as in the support filler. A key added to only one of the two would end
    // that match.
    FillBonds(e, v);
    return e;
}

start::CNSBranch FullNSBranch(Values& v) {
    auto e = Named<start::CNSBranch>(v);
    e.SetSnode(v.Text());
    // The node is the only key of its own, so this filler uses three numbers in all.
    return e;
}

start::CReducer FullReducer(Values& v) {
    auto e = Named<start::CReducer>(v);
    e.SetSnode(v.Text());
    e.SetMaterial(v.Text());
    e.SetMethod(v.Int());
    e.SetThickness_Nom(v.Real());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_cor(v.Real());
    e.SetLength(v.Real());
    e.SetThickness_Nom2(v.Real());
    e.SetWeight(v.Real());
    e.SetKweldp(v.Real());
    return e;
}

// Follows the plain reducer's order key for key and adds the angle last. From equal counters the
// shared keys get equal values, and only the angle, 13.25 from a fresh counter, is extra.
start::CReducerExc FullReducerExc(Values& v) {
    auto e = Named<start::CReducerExc>(v);
    e.SetSnode(v.Text());
    e.SetMaterial(v.Text());
    e.SetMethod(v.Int());
    e.SetThickness_Nom(v.Real());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_cor(v.Real());
    e.SetLength(v.Real());
    e.SetThickness_Nom2(v.Real());
    e.SetWeight(v.Real());
    e.SetKweldp(v.Real());
    e.SetAngle(v.Real());
    return e;
}

// From a fresh counter the compliance is 4.25 and the displacement limit 5.25, both passed as
// plain reals without a unit type.
start::CSHCompensator FullSHCompensator(Values& v) {
    auto e = Named<start::CSHCompensator>(v);
    e.SetSnode(v.Text());
    e.SetFlexibility(v.Real());
    e.SetLimitDispl(v.Real());
    return e;
}

start::CSLSupport FullSLSupport(Values& v) {
    auto e = Named<start::CSLSupport>(v);
    e.SetSnode(v.Text());
    e.SetKfric(v.Real());
    // Two whole numbers sit between the friction factor and the limits: from a fresh counter the
    // keys get 4.25, 5, 6 and then 7.25 to 9.25.
    e.SetUseLimits(v.Int());
    e.SetLocal(v.Int());
    e.SetFLx(v.Real());
    e.SetFLy(v.Real());
    e.SetFLz(v.Real());
    return e;
}

start::CStBranch FullStBranch(Values& v) {
    auto e = Named<start::CStBranch>(v);
    e.SetSnode(v.Text());
    e.SetWeight(v.Real());
    e.SetMaterial(v.Text());
    // No method is drawn before the thickness, unlike in the welded branch. From equal counters
    // the thickness is thus 6.25 here and 7.25 there.
    e.SetThickness_Nom(v.Real());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_cor(v.Real());
    e.SetHeight_mound(v.Real());
    e.SetThickness_mound(v.Real());
    e.SetAllowThickness_mound(v.Real());
    e.SetRadius(v.Real());
    e.SetKweldp(v.Real());
    e.SetWidth(v.Real());
    e.SetAutoCalcWeight(v.Int());
    return e;
}

start::CWeldBranch FullWeldBranch(Values& v) {
    auto e = Named<start::CWeldBranch>(v);
    e.SetSnode(v.Text());
    e.SetWeight(v.Real());
    e.SetMaterial(v.Text());
    e.SetMethod(v.Int());
    e.SetThickness_Nom(v.Real());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_cor(v.Real());
    e.SetThickness_sht(v.Real());
    e.SetAllowThickness_sht(v.Real());
    e.SetHeight_sht(v.Real());
    e.SetThickness_pad(v.Real());
    e.SetWidth_pad(v.Real());
    e.SetKweldp(v.Real());
    // The angle is a whole number for this branch and for the stub-in below, while the eccentric
    // reducer takes a real. From a fresh counter it is 16.
    e.SetAngle(v.Int());
    e.SetWidth(v.Real());
    e.SetAutoCalcWeight(v.Int());
    return e;
}

start::CStubin FullStubin(Values& v) {
    auto e = Named<start::CStubin>(v);
    e.SetSnode(v.Text());
    e.SetThickness_pad(v.Real());
    e.SetWidth_pad(v.Real());
    e.SetAngle(v.Int());
    return e;
}

}  // namespace starttest

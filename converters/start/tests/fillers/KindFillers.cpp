/*
 * Fills test elements by drawing one number per varying key from a counter that the caller passes
 * in by reference. Most fillers begin with Named, which takes the first two numbers for the base
 * keys, and their own setters go on from there. The order of the draws therefore fixes the values:
 * adding, removing or moving one renumbers the draws after it, including those of later fillers
 * that share the counter. Keys set to constants draw nothing.
 */
#include "KindFillers.h"

namespace starttest {

start::CArmature FullArmature(Values& v) {
    // With a fresh counter Named uses 1 and 2, so the node becomes "т3", the length 4 and the
    // weight 5.
    auto e = Named<start::CArmature>(v);
    e.SetNodeNum(v.Text());
    e.SetLength(v.Int());
    e.SetWeight(v.Int());
    return e;
}

start::CFlange FullFlange(Values& v) {
    auto e = Named<start::CFlange>(v);
    e.SetSnode(v.Text());
    e.SetLength(v.Real());
    e.SetWeight(v.Real());
    return e;
}

start::CCap FullCap(Values& v) {
    auto e = Named<start::CCap>(v);
    e.SetSnode(v.Text());
    return e;
}

start::CBallast FullBallast(Values& v) {
    auto e = Named<start::CBallast>(v);
    e.SetSnode(v.Text());
    e.SetLength(v.Real());
    e.SetWeight(v.Real());
    return e;
}

start::CAxialExpGlands FullAxialExpGlands(Values& v) {
    auto e = Named<start::CAxialExpGlands>(v);
    e.SetSnode(v.Text());
    e.SetFfric(v.Real());
    e.SetLimitDispl(v.Real());
    return e;
}

start::CBend FullBend(Values& v) {
    auto e = Named<start::CBend>(v);
    e.SetSNode(v.Text());
    e.SetTypeBend(v.Int());
    e.SetRadius(v.Real());
    e.SetWeight(v.Real());
    e.SetAutoWeight(v.Int());
    e.SetMaterial(v.Text());
    e.SetMethod(v.Int());
    e.SetThickness_nom(v.Real());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_up(v.Real());
    e.SetAllowThickness_down(v.Real());
    // Drawn as a whole number between reals: from a fresh counter the neighbours get 13.25 and
    // 15.25, and this key gets 14.
    e.SetAllowThickness_down_use(v.Int());
    e.SetAllowThickness_cor(v.Real());
    e.SetKoval(v.Real());
    e.SetKweldp(v.Real());
    e.SetK1(v.Real());
    e.SetNumFlange(v.Int());
    e.SetNumChamfer(v.Int());
    e.SetPlacement(v.Int());
    return e;
}

// The body lives in this source file, so other sources can link only against the instantiations
// listed below it. A further curved type needs its own line there.
template <class CurvedRun>
CurvedRun FullCurvedRun(Values& v) {
    auto e = Named<CurvedRun>(v);
    e.SetSnode(v.Text());
    kest::CMilliMetr radius;
    radius.Set(v.Real());
    e.SetRadius(radius);
    e.SetMaterial(v.Text());
    e.SetThickness_nom(v.Int());
    e.SetAllowThickness(v.Real());
    e.SetAllowThickness_cor(v.Real());
    e.SetWeight_p(v.Real());
    e.SetWeight_i(v.Real());
    e.SetWeight_pr(v.Real());
    kest::CTonnsPerMetrCubic density;
    density.Set(v.Real());
    e.SetDensity(density);
    return e;
}
template start::CCurvePipe FullCurvedRun<start::CCurvePipe>(Values&);
template start::CCurvePipe2 FullCurvedRun<start::CCurvePipe2>(Values&);

start::CFixedSupport FullFixedSupport(Values& v) {
    auto e = Named<start::CFixedSupport>(v);
    e.SetSnode(v.Text());
    e.SetUseLimits(v.Int());
    e.SetLocal(v.Int());
    e.SetFLx(v.Real());
    e.SetFLy(v.Real());
    e.SetFLz(v.Real());
    e.SetMLx(v.Real());
    e.SetMLy(v.Real());
    e.SetMLz(v.Real());
    return e;
}

start::CFSupport FullFSupport(Values& v) {
    auto e = Named<start::CFSupport>(v);
    e.SetSnode(v.Text());
    e.SetX(v.Real());
    e.SetY(v.Real());
    e.SetZ(v.Real());
    return e;
}

// Draws six numbers that continue the caller's sequence. After Named on a fresh counter they run
// from "т3" to 8.25, so the caller's next real is 9.25. It must stay above the two spring fillers,
// which are not templates and need it declared first.
template <class Spring>
void FillSpringSet(Spring& e, Values& v) {
    e.SetSNode(v.Text());
    e.SetNRod(v.Int());
    e.SetModLoad(v.Int());
    e.SetKreserv(v.Real());
    e.SetSupportLoad(v.Real());
    e.SetFlexibility(v.Real());
}

start::CESupport FullESupport(Values& v) {
    auto e = Named<start::CESupport>(v);
    FillSpringSet(e, v);
    e.SetStiffness(v.Real());
    e.SetKfric(v.Real());
    e.SetTypeLisega(v.Int());
    e.SetTypeRange(v.Int());
    e.SetJam(v.Int());
    return e;
}

start::CEHanger FullEHanger(Values& v) {
    auto e = Named<start::CEHanger>(v);
    FillSpringSet(e, v);
    e.SetLRod(v.Real());
    e.SetTypeLisega(v.Int());
    e.SetTypeRange(v.Int());
    e.SetJam(v.Int());
    return e;
}

start::CTCycle FullCycle(Values& v) {
    start::CTCycle cycle;
    // Init is called directly because Named would also set the two base keys, which are not filled
    // for a cycle.
    cycle.Init();
    cycle.SetTemp(v.Real());
    cycle.SetFrequency(v.Int());
    // The remainder keeps the period within 0 to 3, while the counter still moves on by one. From
    // a fresh counter the third draw gives 3 % 4 = 3; one step later it would give 0.
    cycle.SetPeriod(v.Int() % 4);
    return cycle;
}

void FillTitle(start::CTitle& title, Values& v) {
    title.SetId(v.Text());
    title.SetMode(1);
}

void FillDescrData(start::CDescrData& d, Values& v) {
    // The date, like the other literals below, consumes no number: the description takes "т1" from
    // a fresh counter and the next real is 2.25.
    d.SetDateAsStr(L"05.03.2024");
    d.SetDescription(v.Text());
    d.SetTSet(v.Real());
    d.SetTCold(v.Real());
    d.SetCalcStartComp(v.Int());
    d.SetTz(v.Real());
    d.SetNormaDoc(19);
    d.SetTimeWork(v.Real());
    d.SetEnvir(1);
    d.SetTTest(v.Real());
    d.SetNormaSpring(v.Int());
    d.SetCondSelSpring(v.Int());
    d.SetFlagNorma(4);
    d.SetKover(v.Real());
    d.SetPlacementSoilSup(v.Int());
    d.SetCapInAloneNode(v.Int());
    d.SetNonUseMinThick(v.Int());
    d.SetModeConstantSel(v.Int());
    d.SetIterationMode(v.Int());
}

}  // namespace starttest

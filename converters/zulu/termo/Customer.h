/*
 * Holds the state of one heat consumer behind plain getters and setters, with no range check in
 * any of the inline ones. Values with a setter can be filled in by calling code, while most of the
 * flows, heads and temperatures near the end have a getter alone. Modes are stored as numbers and
 * become enums in their getters. Tables describes the kind to the CTermoObject base, which
 * receives this class as its template argument.
 */
#pragma once
// The heat consumer of a heat-network calculation, object type 3: one building inlet with
// its loads, design temperatures and heads, the devices at the inlet and what the
// calculation returns.

#include <utility>

#include "converters/zulu/termo/TermoObject.h"

namespace zuluRunner::termo {

// The base is instantiated while CCustomer is still incomplete, so it can use Tables and the
// members inside its function bodies but not in its own class-level declarations.
class CCustomer : public CTermoObject<CCustomer> {
public:
    // Zero matches neither value, yet it is what the initialiser of m_Regime gives, so a switch on
    // the regime needs a branch for other numbers.
    enum Regime : LONG { SwitchedOn = 1, SwitchedOff = 2 };
    // These enums are unscoped, so their enumerators share the class scope and need distinct
    // names: NoHeatingRegulator here and NoTemperatureRegulator below are both 0.
    enum HeatingReg : LONG {
        NoHeatingRegulator = 0,
        FlowRegulator = 1,
        HeatingRegulator = 2,
        ReturnPressureRegulator = 3
    };
    enum KlapanOnSV : LONG { NoControlValve = 0, ControlValve = 1 };
    // The numbers overlap with HeatingReg: DrawFromSupply and HeatingRegulator are both 2, so a
    // stored number has a meaning only together with its field.
    enum TempReg : LONG {
        NoTemperatureRegulator = 0,
        TemperatureRegulator = 1,
        DrawFromSupply = 2,
        DrawFromReturn = 3
    };

    CCustomer();
    explicit CCustomer(const long& id);

    // The cast checks nothing: a stored 7 comes back as a Regime that equals no enumerator. That
    // is well defined, because the enum has a fixed underlying type.
    Regime GetRegime() { return static_cast<Regime>(m_Regime); }
    // The enum converts to int by itself, so SwitchedOff is stored as 2. A bare 2 as the argument
    // does not compile and needs a cast.
    void SetRegime(Regime value) { m_Regime = value; }
    double GetH_geo() { return m_H_geo; }
    void SetH_geo(double value) { m_H_geo = value; }
    double GetHzdan() { return m_Hzdan; }
    void SetHzdan(double value) { m_Hzdan = value; }
    int GetN_schem() { return m_N_schem; }
    void SetN_schem(int value) { m_N_schem = value; }
    double GetT1_r() { return m_T1_r; }
    void SetT1_r(double value) { m_T1_r = value; }
    CString GetName() { return m_Name; }
    // Taken by value and moved on, so a temporary passed by the caller need not have its text
    // copied again.
    void SetName(CString value) { m_Name = std::move(value); }
    double GetQo_r() { return m_Qo_r; }
    void SetQo_r(double value) { m_Qo_r = value; }
    double GetT2_r() { return m_T2_r; }
    void SetT2_r(double value) { m_T2_r = value; }
    double GetT3_r() { return m_T3_r; }
    void SetT3_r(double value) { m_T3_r = value; }
    double GetTvso_r() { return m_Tvso_r; }
    void SetTvso_r(double value) { m_Tvso_r = value; }
    HeatingReg GetRegul_G() { return static_cast<HeatingReg>(m_Regul_G); }
    void SetRegul_G(HeatingReg value) { m_Regul_G = value; }
    double GetHso_r() { return m_Hso_r; }
    void SetHso_r(double value) { m_Hso_r = value; }
    int GetNsec_so() { return m_Nsec_so; }
    // The counts are int, so a fractional argument is cut towards zero: 2.7 would be stored as 2.
    void SetNsec_so(int value) { m_Nsec_so = value; }
    double GetHsec_so() { return m_Hsec_so; }
    void SetHsec_so(double value) { m_Hsec_so = value; }
    int GetNgr_so() { return m_Ngr_so; }
    void SetNgr_so(int value) { m_Ngr_so = value; }
    double GetT1to_so() { return m_T1to_so; }
    void SetT1to_so(double value) { m_T1to_so = value; }
    double GetT2r_obr() { return m_T2r_obr; }
    void SetT2r_obr(double value) { m_T2r_obr = value; }
    double GetQsv_r() { return m_Qsv_r; }
    void SetQsv_r(double value) { m_Qsv_r = value; }
    double GetTvsv_r() { return m_Tvsv_r; }
    void SetTvsv_r(double value) { m_Tvsv_r = value; }
    double GetTnsv_r() { return m_Tnsv_r; }
    void SetTnsv_r(double value) { m_Tnsv_r = value; }
    double GetHsv_r() { return m_Hsv_r; }
    void SetHsv_r(double value) { m_Hsv_r = value; }
    KlapanOnSV GetKlapan_sv() { return static_cast<KlapanOnSV>(m_Klapan_sv); }
    void SetKlapan_sv(KlapanOnSV value) { m_Klapan_sv = value; }
    double GetQgv_sred() { return m_Qgv_sred; }
    void SetQgv_sred(double value) { m_Qgv_sred = value; }
    int GetNjil() { return m_Njil; }
    void SetNjil(int value) { m_Njil = value; }
    double GetThv() { return m_Thv; }
    void SetThv(double value) { m_Thv = value; }
    double GetTgv() { return m_Tgv; }
    void SetTgv(double value) { m_Tgv = value; }
    TempReg GetRegul_T() { return static_cast<TempReg>(m_Regul_T); }
    void SetRegul_T(TempReg value) { m_Regul_T = value; }
    double GetHcirc() { return m_Hcirc; }
    void SetHcirc(double value) { m_Hcirc = value; }
    int GetNsec_niz() { return m_Nsec_niz; }
    void SetNsec_niz(int value) { m_Nsec_niz = value; }
    int GetNgr_niz() { return m_Ngr_niz; }
    void SetNgr_niz(int value) { m_Ngr_niz = value; }
    double GetHsec_niz() { return m_Hsec_niz; }
    void SetHsec_niz(double value) { m_Hsec_niz = value; }
    int GetNsec_verh() { return m_Nsec_verh; }
    void SetNsec_verh(int value) { m_Nsec_verh = value; }
    int GetNgr_verh() { return m_Ngr_verh; }
    void SetNgr_verh(int value) { m_Ngr_verh = value; }
    double GetHsec_verh() { return m_Hsec_verh; }
    void SetHsec_verh(double value) { m_Hsec_verh = value; }
    int GetNel_u() { return m_Nel_u; }
    void SetNel_u(int value) { m_Nel_u = value; }
    double GetDsop_u() { return m_Dsop_u; }
    void SetDsop_u(double value) { m_Dsop_u = value; }
    int GetNshb_sv_u() { return m_Nshb_sv_u; }
    void SetNshb_sv_u(int value) { m_Nshb_sv_u = value; }
    int GetNshb_circ_u() { return m_Nshb_circ_u; }
    void SetNshb_circ_u(int value) { m_Nshb_circ_u = value; }
    int GetNshb_gvs_u() { return m_Nshb_gvs_u; }
    void SetNshb_gvs_u(int value) { m_Nshb_gvs_u = value; }
    int GetNshb_so_pod_u() { return m_Nshb_so_pod_u; }
    void SetNshb_so_pod_u(int value) { m_Nshb_so_pod_u = value; }
    int GetNshb_so_obr_u() { return m_Nshb_so_obr_u; }
    void SetNshb_so_obr_u(int value) { m_Nshb_so_obr_u = value; }
    double GetDshb_pod() { return m_Dshb_pod; }
    void SetDshb_pod(double value) { m_Dshb_pod = value; }
    int GetNshb_pod() { return m_Nshb_pod; }
    void SetNshb_pod(int value) { m_Nshb_pod = value; }
    double GetDshb_obr() { return m_Dshb_obr; }
    void SetDshb_obr(double value) { m_Dshb_obr = value; }
    int GetNshb_obr() { return m_Nshb_obr; }
    void SetNshb_obr(int value) { m_Nshb_obr = value; }
    double GetGcon_so() { return m_Gcon_so; }
    void SetGcon_so(double value) { m_Gcon_so = value; }
    double GetGcon_sv() { return m_Gcon_sv; }
    void SetGcon_sv(double value) { m_Gcon_sv = value; }
    double GetGcon_gv() { return m_Gcon_gv; }
    void SetGcon_gv(double value) { m_Gcon_gv = value; }
    double GetHcon_ras() { return m_Hcon_ras; }
    void SetHcon_ras(double value) { m_Hcon_ras = value; }
    // This value and the other getters below without a setter are read-only for calling code,
    // unlike the inputs above.
    double GetGso() { return m_Gso; }
    double GetGsv() { return m_Gsv; }
    double GetGgv() { return m_Ggv; }
    double GetGset_nal() { return m_Gset_nal; }
    // Gset_nal stands among the read-only values but has a setter, so a caller can overwrite it.
    void SetGset_nal(double value) { m_Gset_nal = value; }
    double GetH_ras() { return m_H_ras; }
    double GetT1_t() { return m_T1_t; }
    double GetT2_t() { return m_T2_t; }
    double GetH_pod() { return m_H_pod; }
    double GetH_obr() { return m_H_obr; }
    double GetPpod() { return m_Ppod; }
    double GetPobr() { return m_Pobr; }
    double GetHstat() { return m_Hstat; }

    // Static, because the tables describe the kind and not one consumer: they can be read without
    // an object.
    static const KindTables<CCustomer>& Tables();

private:
    // Enum-valued fields are kept as int, like the counts. LONG and int are both 32 bits wide on
    // Windows, so the casts in the getters lose nothing.
    int m_Regime = 0;
    double m_H_geo = 0.0;
    double m_Hzdan = 0.0;
    int m_N_schem = 0;
    double m_T1_r = 0.0;
    CString m_Name;
    double m_Qo_r = 0.0;
    double m_T2_r = 0.0;
    double m_T3_r = 0.0;
    double m_Tvso_r = 0.0;
    int m_Regul_G = 0;
    double m_Hso_r = 0.0;
    int m_Nsec_so = 0;
    double m_Hsec_so = 0.0;
    int m_Ngr_so = 0;
    double m_T1to_so = 0.0;
    double m_T2r_obr = 0.0;
    double m_Qsv_r = 0.0;
    double m_Tvsv_r = 0.0;
    double m_Tnsv_r = 0.0;
    double m_Hsv_r = 0.0;
    int m_Klapan_sv = 0;
    double m_Qgv_sred = 0.0;
    int m_Njil = 0;
    double m_Thv = 0.0;
    double m_Tgv = 0.0;
    int m_Regul_T = 0;
    double m_Hcirc = 0.0;
    int m_Nsec_niz = 0;
    int m_Ngr_niz = 0;
    double m_Hsec_niz = 0.0;
    int m_Nsec_verh = 0;
    int m_Ngr_verh = 0;
    double m_Hsec_verh = 0.0;
    int m_Nel_u = 0;
    double m_Dsop_u = 0.0;
    int m_Nshb_sv_u = 0;
    int m_Nshb_circ_u = 0;
    int m_Nshb_gvs_u = 0;
    int m_Nshb_so_pod_u = 0;
    int m_Nshb_so_obr_u = 0;
    double m_Dshb_pod = 0.0;
    int m_Nshb_pod = 0;
    double m_Dshb_obr = 0.0;
    int m_Nshb_obr = 0;
    double m_Gcon_so = 0.0;
    double m_Gcon_sv = 0.0;
    double m_Gcon_gv = 0.0;
    double m_Hcon_ras = 0.0;
    // The initialiser gives 0.0, which looks the same as a calculated zero, so the getter cannot
    // tell whether a calculation has run.
    double m_Gso = 0.0;
    double m_Gsv = 0.0;
    double m_Ggv = 0.0;
    double m_Gset_nal = 0.0;
    double m_H_ras = 0.0;
    double m_T1_t = 0.0;
    double m_T2_t = 0.0;
    double m_H_pod = 0.0;
    double m_H_obr = 0.0;
    double m_Ppod = 0.0;
    double m_Pobr = 0.0;
    double m_Hstat = 0.0;
};

}  // namespace zuluRunner::termo

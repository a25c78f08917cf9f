/*
 * Holds the inputs and results of one segment as plain int, double and CString members, with typed
 * getters and setters over them. Reading and writing the network, the records and the property
 * grid is left to the CTermoObject base, which reaches the private members through the pointers to
 * members that Tables() hands out. A new field therefore needs a member here and an entry in the
 * tables before the base will carry it anywhere. Setters store what they are given without a range
 * check.
 */
#pragma once
// The route segment of a heat-network calculation, object type 6: the supply and the return
// pipe between the two objects whose ids it holds, with what the hydraulic and thermal
// calculation needs of them and gives back.

#include <utility>

#include "converters/zulu/termo/TermoObject.h"

namespace zuluRunner::termo {

// Passing itself as the template argument lets the base call CTrassSegment::Tables() and cast
// itself to this type without virtual calls. The base definitions are instantiated in the kind's
// own source, so including this header does not pull them in.
class CTrassSegment : public CTermoObject<CTrassSegment> {
public:
    // The numbers are the stored codes, written out as integers by the base, so renumbering an
    // enumerator changes the meaning of data already saved. A fresh segment holds 0, which names
    // none of these four.
    enum Regime : LONG { SwitchedOn = 1, SwitchedOff = 2, SupplyOff = 3, ReturnOff = 4 };
    // Unlike the other enumerations here, this one names 0, so a newly made segment already reads
    // as NoZones.
    enum StatZone : LONG { NoZones = 0, NewZoneFromStart = 1 };
    enum ProkladType : LONG {
        Overground = 1,
        UndergroundInDuct = 2,
        UndergroundDuctless = 3,
        InBasement = 4
    };
    enum NormDocType : LONG {
        Norms1959 = 1,
        Norms1988 = 2,
        Norms1997 = 3,
        Norms2003 = 4,
        NormsKTM204 = 5
    };
    enum GroundType : LONG { Sand = 1, Clay = 2, Gravel = 3 };

    // Every number starts at 0 and the text empty through the member initializers below; the
    // presets in the tables are applied only when SetDefParams or SetZeroParams is called.
    CTrassSegment();
    explicit CTrassSegment(const long& id);

    // The cast does not check the code: a stored 0 or 9 comes back as a Regime equal to no
    // enumerator. That is still a valid value, because the enum has a fixed underlying type, but a
    // switch over the result needs a default branch.
    Regime GetRegime() { return static_cast<Regime>(m_Regime); }
    void SetRegime(Regime value) { m_Regime = value; }
    LONG GetBegin_uch() { return m_Begin_uch; }
    void SetBegin_uch(LONG value) { m_Begin_uch = value; }
    LONG GetEnd_uch() { return m_End_uch; }
    void SetEnd_uch(LONG value) { m_End_uch = value; }
    double GetL() { return m_L; }
    void SetL(double value) { m_L = value; }
    double GetDpod() { return m_Dpod; }
    void SetDpod(double value) { m_Dpod = value; }
    double GetDobr() { return m_Dobr; }
    void SetDobr(double value) { m_Dobr = value; }
    StatZone GetStatZone() { return static_cast<StatZone>(m_StatZone); }
    void SetStatZone(StatZone value) { m_StatZone = value; }
    double GetZarost_pod() { return m_Zarost_pod; }
    void SetZarost_pod(double value) { m_Zarost_pod = value; }
    double GetZarost_obr() { return m_Zarost_obr; }
    void SetZarost_obr(double value) { m_Zarost_obr = value; }
    double GetKe_pod() { return m_Ke_pod; }
    void SetKe_pod(double value) { m_Ke_pod = value; }
    double GetKe_obr() { return m_Ke_obr; }
    void SetKe_obr(double value) { m_Ke_obr = value; }
    double GetKz_pod() { return m_Kz_pod; }
    void SetKz_pod(double value) { m_Kz_pod = value; }
    double GetKz_obr() { return m_Kz_obr; }
    void SetKz_obr(double value) { m_Kz_obr = value; }
    ProkladType GetProklad() { return static_cast<ProkladType>(m_Proklad); }
    void SetProklad(ProkladType value) { m_Proklad = value; }
    NormDocType GetNorma() { return static_cast<NormDocType>(m_Norma); }
    void SetNorma(NormDocType value) { m_Norma = value; }
    double GetKpoprav() { return m_Kpoprav; }
    void SetKpoprav(double value) { m_Kpoprav = value; }
    double GetKpop_obr() { return m_Kpop_obr; }
    void SetKpop_obr(double value) { m_Kpop_obr = value; }
    int GetIzol_pod() { return m_Izol_pod; }
    void SetIzol_pod(int value) { m_Izol_pod = value; }
    int GetIzol_obr() { return m_Izol_obr; }
    void SetIzol_obr(int value) { m_Izol_obr = value; }
    double GetWizol_pod() { return m_Wizol_pod; }
    void SetWizol_pod(double value) { m_Wizol_pod = value; }
    double GetWizol_obr() { return m_Wizol_obr; }
    void SetWizol_obr(double value) { m_Wizol_obr = value; }
    int GetTex_pod() { return m_Tex_pod; }
    void SetTex_pod(int value) { m_Tex_pod = value; }
    int GetTex_obr() { return m_Tex_obr; }
    void SetTex_obr(int value) { m_Tex_obr = value; }
    GroundType GetGrunt() { return static_cast<GroundType>(m_Grunt); }
    void SetGrunt(GroundType value) { m_Grunt = value; }
    double GetHzal() { return m_Hzal; }
    void SetHzal(double value) { m_Hzal = value; }
    double GetS() { return m_S; }
    void SetS(double value) { m_S = value; }
    double GetHkanal() { return m_Hkanal; }
    void SetHkanal(double value) { m_Hkanal = value; }
    double GetWkanal() { return m_Wkanal; }
    void SetWkanal(double value) { m_Wkanal = value; }
    double GetKe_con_pod() { return m_Ke_con_pod; }
    void SetKe_con_pod(double value) { m_Ke_con_pod = value; }
    double GetKe_con_obr() { return m_Ke_con_obr; }
    void SetKe_con_obr(double value) { m_Ke_con_obr = value; }
    double GetVopt_pod() { return m_Vopt_pod; }
    void SetVopt_pod(double value) { m_Vopt_pod = value; }
    double GetVopt_obr() { return m_Vopt_obr; }
    void SetVopt_obr(double value) { m_Vopt_obr = value; }
    CString GetTubes() { return m_Tubes; }
    // Taken by value and moved, so a caller passing a temporary pays for no second copy.
    void SetTubes(CString value) { m_Tubes = std::move(value); }
    // From here on the values are results and have getters only. They change through the base, by
    // way of the members listed in the tables, and not through a setter.
    double GetdH_pod() { return m_dH_pod; }
    double GetdH_obr() { return m_dH_obr; }
    double GetVpod() { return m_Vpod; }
    double GetVobr() { return m_Vobr; }
    double GetQpot_pod() { return m_Qpot_pod; }
    double GetQpot_obr() { return m_Qpot_obr; }
    double GetGpod() { return m_Gpod; }
    double GetGobr() { return m_Gobr; }
    double GetDrek_pod() { return m_Drek_pod; }
    double GetDrek_obr() { return m_Drek_obr; }
    double GetTbeg_pod() { return m_Tbeg_pod; }
    double GetTend_pod() { return m_Tend_pod; }
    double GetTbeg_obr() { return m_Tbeg_obr; }
    double GetTend_obr() { return m_Tend_obr; }

    // Static because the base constructor asks for the object type before any member of the
    // segment exists. Being a member, it may also name the private fields.
    static const KindTables<CTrassSegment>& Tables();

private:
    // Coded fields are kept as int, not as their enums: the row and network helpers are overloaded
    // for int, double and CString, and reading a row back binds an int&, which an enum member
    // could not satisfy.
    int m_Regime = 0;
    int m_Begin_uch = 0;
    int m_End_uch = 0;
    double m_L = 0.0;
    double m_Dpod = 0.0;
    double m_Dobr = 0.0;
    int m_StatZone = 0;
    double m_Zarost_pod = 0.0;
    double m_Zarost_obr = 0.0;
    double m_Ke_pod = 0.0;
    double m_Ke_obr = 0.0;
    double m_Kz_pod = 0.0;
    double m_Kz_obr = 0.0;
    int m_Proklad = 0;
    int m_Norma = 0;
    double m_Kpoprav = 0.0;
    double m_Kpop_obr = 0.0;
    int m_Izol_pod = 0;
    int m_Izol_obr = 0;
    double m_Wizol_pod = 0.0;
    double m_Wizol_obr = 0.0;
    int m_Tex_pod = 0;
    int m_Tex_obr = 0;
    int m_Grunt = 0;
    double m_Hzal = 0.0;
    double m_S = 0.0;
    double m_Hkanal = 0.0;
    double m_Wkanal = 0.0;
    double m_Ke_con_pod = 0.0;
    double m_Ke_con_obr = 0.0;
    double m_Vopt_pod = 0.0;
    double m_Vopt_obr = 0.0;
    CString m_Tubes;
    double m_dH_pod = 0.0;
    double m_dH_obr = 0.0;
    double m_Vpod = 0.0;
    double m_Vobr = 0.0;
    double m_Qpot_pod = 0.0;
    double m_Qpot_obr = 0.0;
    double m_Gpod = 0.0;
    double m_Gobr = 0.0;
    double m_Drek_pod = 0.0;
    double m_Drek_obr = 0.0;
    double m_Tbeg_pod = 0.0;
    double m_Tend_pod = 0.0;
    double m_Tbeg_obr = 0.0;
    double m_Tend_obr = 0.0;
};

}  // namespace zuluRunner::termo

#pragma once
// The heat source of a heat-network calculation, object type 1: the plant that feeds the
// network, with its design and current temperatures, its heads and its make-up mode.

#include <utility>

#include "converters/zulu/termo/TermoObject.h"

namespace zuluRunner::termo {

class CTermoSource : public CTermoObject<CTermoSource> {
public:
    enum Regime : LONG { SwitchedOn = 1, SwitchedOff = 2 };
    enum Mode : LONG {
        DedicatedSource = 0,
        NoMakeUpFixedHead = 1,
        NoMakeUpFixedReturnPressure = 2,
        UnlimitedMakeUp = 3,
        LimitedMakeUp = 4
    };
    enum WorkPeriod : LONG { Below5000Hours = 1, Above5000Hours = 2 };

    CTermoSource();
    explicit CTermoSource(const long& id);

    Regime GetRegime() { return static_cast<Regime>(m_Regime); }
    void SetRegime(Regime value) { m_Regime = value; }
    int GetNist() { return m_Nist; }
    void SetNist(int value) { m_Nist = value; }
    double GetH_geo() { return m_H_geo; }
    void SetH_geo(double value) { m_H_geo = value; }
    double GetT1_r() { return m_T1_r; }
    void SetT1_r(double value) { m_T1_r = value; }
    double GetThz_r() { return m_Thz_r; }
    void SetThz_r(double value) { m_Thz_r = value; }
    double GetTnv_r() { return m_Tnv_r; }
    void SetTnv_r(double value) { m_Tnv_r = value; }
    double GetH_ras() { return m_H_ras; }
    void SetH_ras(double value) { m_H_ras = value; }
    double GetH_obr() { return m_H_obr; }
    void SetH_obr(double value) { m_H_obr = value; }
    Mode GetMode() { return static_cast<Mode>(m_Mode); }
    void SetMode(Mode value) { m_Mode = value; }
    double GetGlimit() { return m_Glimit; }
    void SetGlimit(double value) { m_Glimit = value; }
    double GetT1_t() { return m_T1_t; }
    void SetT1_t(double value) { m_T1_t = value; }
    double GetQmax() { return m_Qmax; }
    void SetQmax(double value) { m_Qmax = value; }
    double GetTnv_t() { return m_Tnv_t; }
    void SetTnv_t(double value) { m_Tnv_t = value; }
    WorkPeriod GetWPeriod() { return static_cast<WorkPeriod>(m_WPeriod); }
    void SetWPeriod(WorkPeriod value) { m_WPeriod = value; }
    double GetTsg_pod() { return m_Tsg_pod; }
    void SetTsg_pod(double value) { m_Tsg_pod = value; }
    double GetTsg_obr() { return m_Tsg_obr; }
    void SetTsg_obr(double value) { m_Tsg_obr = value; }
    double GetTsg_grunt() { return m_Tsg_grunt; }
    void SetTsg_grunt(double value) { m_Tsg_grunt = value; }
    double GetTsg_nv() { return m_Tsg_nv; }
    void SetTsg_nv(double value) { m_Tsg_nv = value; }
    double GetTsg_podval() { return m_Tsg_podval; }
    void SetTsg_podval(double value) { m_Tsg_podval = value; }
    double GetTgrunt() { return m_Tgrunt; }
    void SetTgrunt(double value) { m_Tgrunt = value; }
    double GetTpodval() { return m_Tpodval; }
    void SetTpodval(double value) { m_Tpodval = value; }
    CString GetName() { return m_Name; }
    void SetName(CString value) { m_Name = std::move(value); }
    double GetHt_ras() { return m_Ht_ras; }
    double GetHt_pod() { return m_Ht_pod; }
    double GetPt_pod() { return m_Pt_pod; }
    double GetHt_obr() { return m_Ht_obr; }
    double GetPt_obr() { return m_Pt_obr; }
    double GetTpod() { return m_Tpod; }
    double GetGsum_pod() { return m_Gsum_pod; }
    double GetHstat() { return m_Hstat; }
    double GetT2_t() { return m_T2_t; }

    static const KindTables<CTermoSource>& Tables();

private:
    int m_Regime = 0;
    int m_Nist = 0;
    double m_H_geo = 0.0;
    double m_T1_r = 0.0;
    double m_Thz_r = 0.0;
    double m_Tnv_r = 0.0;
    double m_H_ras = 0.0;
    double m_H_obr = 0.0;
    int m_Mode = 0;
    double m_Glimit = 0.0;
    double m_T1_t = 0.0;
    double m_Qmax = 0.0;
    double m_Tnv_t = 0.0;
    int m_WPeriod = 0;
    double m_Tsg_pod = 0.0;
    double m_Tsg_obr = 0.0;
    double m_Tsg_grunt = 0.0;
    double m_Tsg_nv = 0.0;
    double m_Tsg_podval = 0.0;
    double m_Tgrunt = 0.0;
    double m_Tpodval = 0.0;
    CString m_Name;
    double m_Ht_ras = 0.0;
    double m_Ht_pod = 0.0;
    double m_Pt_pod = 0.0;
    double m_Ht_obr = 0.0;
    double m_Pt_obr = 0.0;
    double m_Tpod = 0.0;
    double m_Gsum_pod = 0.0;
    double m_Hstat = 0.0;
    double m_T2_t = 0.0;
};

}  // namespace zuluRunner::termo

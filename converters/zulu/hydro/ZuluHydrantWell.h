#pragma once
// A water well with a fire hydrant or a standpipe (object type 7), each off or on.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluHydrantWell : public CWaterKind<CZuluHydrantWell> {
public:
    CZuluHydrantWell();
    explicit CZuluHydrantWell(const long& id);

    void SetDefaultParametrs();

    CString GetName() const { return m_Name; }
    void SetName(const CString& value) { m_Name = value; }
    double GetHgeo() const { return m_Hgeo; }
    void SetHgeo(const double& value) { m_Hgeo = value; }
    double GetGr() const { return m_Gr; }
    void SetGr(const double& value) { m_Gr = value; }
    double GetG() const { return m_G; }
    void SetG(const double& value) { m_G = value; }
    double GetHmin() const { return m_Hmin; }
    void SetHmin(const double& value) { m_Hmin = value; }
    double GetH() const { return m_H; }
    void SetH(const double& value) { m_H = value; }
    double GetP() const { return m_P; }
    void SetP(const double& value) { m_P = value; }
    double GetTime() const { return m_Time; }
    void SetTime(const double& value) { m_Time = value; }
    double GetDist() const { return m_Dist; }
    void SetDist(const double& value) { m_Dist = value; }
    CString GetSist() const { return m_Sist; }
    void SetSist(const CString& value) { m_Sist = value; }

private:
    friend class CWaterKind<CZuluHydrantWell>;
    static const WaterTables<CZuluHydrantWell>& Tables();

    CString m_Name;
    double m_Hgeo = 0.0;
    double m_Gr = 0.0;
    double m_G = 0.0;
    double m_Hmin = 0.0;
    double m_H = 0.0;
    double m_P = 0.0;
    double m_Time = 0.0;
    double m_Dist = 0.0;
    CString m_Sist;
};

}  // namespace zuluRunner::hydro

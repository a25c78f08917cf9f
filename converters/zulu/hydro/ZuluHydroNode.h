#pragma once
// A node of the water network (object type 6): a water well or a plain branching point.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluHydroNode : public CWaterKind<CZuluHydroNode> {
public:
    CZuluHydroNode();
    explicit CZuluHydroNode(const long& id);

    void SetDefaultParametrs();

    CString GetName() const { return m_Name; }
    void SetName(const CString& value) { m_Name = value; }
    double GetHgeo() const { return m_Hgeo; }
    void SetHgeo(const double& value) { m_Hgeo = value; }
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
    friend class CWaterKind<CZuluHydroNode>;
    static const WaterTables<CZuluHydroNode>& Tables();

    CString m_Name;
    // Reached only through the grid, the network and the record.
    CString m_Adres;
    double m_Hgeo = 0.0;
    double m_H = 0.0;
    double m_P = 0.0;
    double m_Time = 0.0;
    double m_Dist = 0.0;
    CString m_Sist;
};

}  // namespace zuluRunner::hydro

#pragma once
// A water source (object type 1): the water it holds, its outlet, and the pumps that feed the
// network from it.

#include "converters/zulu/hydro/WaterHeadFields.h"
#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluWaterSource : public CWaterKind<CZuluWaterSource>, public CWaterHeadFields {
public:
    CZuluWaterSource();
    explicit CZuluWaterSource(const long& id);

    void SetDefaultParametrs();

    CString GetName() const { return m_Name; }
    void SetName(const CString& value) { m_Name = value; }
    CString GetAdres() const { return m_Adres; }
    void SetAdres(const CString& value) { m_Adres = value; }
    int GetNist() const { return m_Nist; }
    void SetNist(const int& value) { m_Nist = value; }
    double GetHgeo() const { return m_Hgeo; }
    void SetHgeo(const double& value) { m_Hgeo = value; }
    double GetH() const { return m_H; }
    void SetH(const double& value) { m_H = value; }
    double GetD() const { return m_D; }
    void SetD(const double& value) { m_D = value; }
    double GetHw() const { return m_Hw; }
    void SetHw(const double& value) { m_Hw = value; }
    CString GetMark() const { return m_Mark; }
    void SetMark(const CString& value) { m_Mark = value; }
    int GetNpump() const { return m_Npump; }
    void SetNpump(const int& value) { m_Npump = value; }
    double GetGm3() const { return m_Gm3; }
    void SetGm3(const double& value) { m_Gm3 = value; }

private:
    friend class CWaterKind<CZuluWaterSource>;
    static const WaterTables<CZuluWaterSource>& Tables();

    CString m_Name;
    CString m_Adres;
    int m_Nist = 0;
    double m_Hgeo = 0.0;
    double m_H = 0.0;
    double m_D = 0.0;
    double m_Hw = 0.0;
    CString m_Mark;
    int m_Npump = 0;
    // The flow in cubic metres an hour, kept apart from `m_G` in litres a second.
    double m_Gm3 = 0.0;
};

}  // namespace zuluRunner::hydro

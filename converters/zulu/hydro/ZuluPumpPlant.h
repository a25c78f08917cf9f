#pragma once
// A pump plant of the water network (object type 4): its pumps, how many of them work and the
// heads they give. Every count is a real.

#include "converters/zulu/hydro/WaterHeadFields.h"
#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluPumpPlant : public CWaterKind<CZuluPumpPlant>,
                       public CWaterPointFields,
                       public CWaterHeadFields {
public:
    CZuluPumpPlant();
    explicit CZuluPumpPlant(const long& id);

    void SetDefaultParametrs();

    double GetCType() const { return m_CType; }
    void SetCType(const double& value) { m_CType = value; }
    CString GetMark() const { return m_Mark; }
    void SetMark(const CString& value) { m_Mark = value; }
    double GetHr() const { return m_Hr; }
    void SetHr(const double& value) { m_Hr = value; }
    double GetPr() const { return m_Pr; }
    void SetPr(const double& value) { m_Pr = value; }
    double GetNpump() const { return m_Npump; }
    void SetNpump(const double& value) { m_Npump = value; }
    double GetVpump() const { return m_Vpump; }
    void SetVpump(const double& value) { m_Vpump = value; }
    double GetNpump_min() const { return m_Npump_min; }
    void SetNpump_min(const double& value) { m_Npump_min = value; }
    double GetNpump_max() const { return m_Npump_max; }
    void SetNpump_max(const double& value) { m_Npump_max = value; }
    double GetII() const { return m_II; }
    void SetII(const double& value) { m_II = value; }
    double GetWmotor() const { return m_Wmotor; }
    void SetWmotor(const double& value) { m_Wmotor = value; }

private:
    friend class CWaterKind<CZuluPumpPlant>;
    static const WaterTables<CZuluPumpPlant>& Tables();

    // How the pump is given: a number the component reads, passed on unchanged.
    double m_CType = 0.0;
    CString m_Mark;
    double m_Hr = 0.0;
    double m_Pr = 0.0;
    double m_Npump = 0.0;
    double m_Vpump = 0.0;
    double m_Npump_min = 0.0;
    double m_Npump_max = 0.0;
    double m_II = 0.0;
    double m_Wmotor = 0.0;
};

}  // namespace zuluRunner::hydro

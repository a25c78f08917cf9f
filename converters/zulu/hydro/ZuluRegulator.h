#pragma once
// A regulator (object type 11) of the pressure or of the flow, by its mode.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluRegulator : public CWaterKind<CZuluRegulator>, public CWaterPointFields {
public:
    CZuluRegulator();
    explicit CZuluRegulator(const long& id);

    void SetDefaultParametrs();

    double GetHreg() const { return m_Hreg; }
    void SetHreg(const double& value) { m_Hreg = value; }
    double GetKreg() const { return m_Kreg; }
    void SetKreg(const double& value) { m_Kreg = value; }
    double GetHin() const { return m_Hin; }
    void SetHin(const double& value) { m_Hin = value; }
    double GetPin() const { return m_Pin; }
    void SetPin(const double& value) { m_Pin = value; }
    double GetG() const { return m_G; }
    void SetG(const double& value) { m_G = value; }

private:
    friend class CWaterKind<CZuluRegulator>;
    static const WaterTables<CZuluRegulator>& Tables();

    // The pressure or the flow it holds, by the mode.
    double m_Hreg = 0.0;
    // The throughput coefficient.
    double m_Kreg = 0.0;
    double m_Hin = 0.0;
    double m_Pin = 0.0;
    double m_G = 0.0;
};

}  // namespace zuluRunner::hydro

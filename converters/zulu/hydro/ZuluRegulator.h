#pragma once
// A regulator (object type 11) of the pressure or of the flow, by its mode.

#include "converters/zulu/hydro/WaterHeadFields.h"
#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluRegulator : public CWaterKind<CZuluRegulator>,
                       public CWaterPointFields,
                       public CWaterHeadFields {
public:
    CZuluRegulator();
    explicit CZuluRegulator(const long& id);

    void SetDefaultParametrs();

    double GetHreg() const { return m_Hreg; }
    void SetHreg(const double& value) { m_Hreg = value; }
    double GetKreg() const { return m_Kreg; }
    void SetKreg(const double& value) { m_Kreg = value; }

private:
    friend class CWaterKind<CZuluRegulator>;
    static const WaterTables<CZuluRegulator>& Tables();

    // The pressure or the flow it holds, by the mode.
    double m_Hreg = 0.0;
    // The throughput coefficient.
    double m_Kreg = 0.0;
};

}  // namespace zuluRunner::hydro

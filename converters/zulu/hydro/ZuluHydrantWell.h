#pragma once
// A water well with a fire hydrant or a standpipe (object type 7), each off or on.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluHydrantWell : public CWaterKind<CZuluHydrantWell>, public CWaterPointFields {
public:
    CZuluHydrantWell();
    explicit CZuluHydrantWell(const long& id);

    void SetDefaultParametrs();

    double GetGr() const { return m_Gr; }
    void SetGr(const double& value) { m_Gr = value; }
    double GetG() const { return m_G; }
    void SetG(const double& value) { m_G = value; }
    double GetHmin() const { return m_Hmin; }
    void SetHmin(const double& value) { m_Hmin = value; }

private:
    friend class CWaterKind<CZuluHydrantWell>;
    static const WaterTables<CZuluHydrantWell>& Tables();

    double m_Gr = 0.0;
    double m_G = 0.0;
    double m_Hmin = 0.0;
};

}  // namespace zuluRunner::hydro

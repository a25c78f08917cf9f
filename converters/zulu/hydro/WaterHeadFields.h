#pragma once
// The flow through a water object and the full head and head on the side the kind names (the
// outlet of a source, the inlet of a pump, a valve or a regulator), as the calculation gives
// them; every kind but the segments, nodes, wells and consumers has them.

#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CWaterHeadFields {
public:
    double GetG() const { return m_G; }
    void SetG(const double& value) { m_G = value; }
    double GetHin() const { return m_Hin; }
    void SetHin(const double& value) { m_Hin = value; }
    double GetPin() const { return m_Pin; }
    void SetPin(const double& value) { m_Pin = value; }

protected:
    void SetHeadDefaults() { m_G = m_Hin = m_Pin = 0.0; }

    // These fields by their stems, for the tables of a kind.
    template <class Kind>
    static std::vector<Field<Kind>> HeadFields() {
        using Heads = CWaterHeadFields;
        return {{L"G", static_cast<double Kind::*>(&Heads::m_G)},
                {L"Hin", static_cast<double Kind::*>(&Heads::m_Hin)},
                {L"Pin", static_cast<double Kind::*>(&Heads::m_Pin)}};
    }

    // In litres a second.
    double m_G = 0.0;
    double m_Hin = 0.0;
    double m_Pin = 0.0;
};

}  // namespace zuluRunner::hydro

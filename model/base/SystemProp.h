#pragma once
// The loads and parameters of one system of a consumer.

#include "platform/base/system/Types.h"

namespace wl::BaseModel {

struct SystemProp {
    static const int s_Version = 1;

    double m_HeatLoad = 0;      // gigacalories per hour
    double m_HotWaterLoad = 0;  // gigacalories per hour
    double m_VentLoad = 0;      // gigacalories per hour
    double m_TechLoad = 0;      // gigacalories per hour
    double m_HotWaterDischarge = 0;
    double m_HeatDischarge = 0;
    double m_VentDischarge = 0;
    double m_TechDischarge = 0;
    double m_DeltaP = 0;
    double m_Pressure = 0;
    double m_Speed = 0;
    double m_TKalorifer = 0;
    double m_TColdWater = 0;
    LONG m_Scheme = 0;  // number of a connection scheme

    double TotalLoads() const { return ((m_HotWaterLoad + m_HeatLoad) + m_TechLoad) + m_VentLoad; }
    double TotalDischarge() const {
        return ((m_HeatDischarge + m_HotWaterDischarge) + m_VentDischarge) + m_TechDischarge;
    }

    bool operator==(const SystemProp&) const = default;
};

}  // namespace wl::BaseModel

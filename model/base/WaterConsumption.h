#pragma once
// The water-use norm of one consumer kind.

#include <string>

namespace wl::BaseModel {

struct WaterConsumption {
    std::wstring m_ConsumerType;
    std::wstring m_Meter;    // what one user stands for
    double m_QTOTum = 0;     // total water per user on the mean day, litres per day
    double m_QHum = 0;       // hot water per user on the mean day, litres per day
    double m_QTOTu = 0;      // total water per user on the day of greatest use, litres per day
    double m_QHu = 0;        // hot water per user on the day of greatest use, litres per day
    double m_QTOThru = 0;    // total water per user in the hour of greatest use, litres per hour
    double m_QHhru = 0;      // hot water per user in the hour of greatest use, litres per hour
    double m_QTOTo = 0;      // total flow of one device, litres per second
    double m_QTOTohr = 0;    // total flow of one device, litres per hour
    double m_QCoHo = 0;      // cold or hot flow of one device, litres per second
    double m_QCohrHohr = 0;  // cold or hot flow of one device, litres per hour

    bool operator==(const WaterConsumption&) const = default;
};

}  // namespace wl::BaseModel

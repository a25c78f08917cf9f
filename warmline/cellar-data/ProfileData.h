#pragma once
// The cellar data of the profile itself: ground marks, turns and pickets at a station, and
// the length and base text of a range, read off the frame's geometry alone.

#include "warmline/cellar-data/ProfData.h"

namespace wl {

class CProfileData : public CBaseProfData {
public:
    bool GetRangeValue(double from, double to, double& value) override;
    bool GetPointValues(double station, std::vector<double>& values) override;
    bool GetRangeText(double from, double to, CString& text) override;
    bool GetPointTexts(double station, std::vector<CString>& texts) override;
};

}  // namespace wl

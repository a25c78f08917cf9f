#pragma once
// The cellar data of the pipe traces on a profile: marks and depths at a station, the top of
// the insulation, and per range its length, slant distance, slope, section and laying. The
// profile's traces are taken once, when the object is made, and filed by station for every
// later call.

#include "warmline/cellar-data/ProfData.h"
#include "warmline/profile-trace/TraceStations.h"

namespace wl {

class CPipeData : public CBaseProfData {
public:
    // False as well without a current session; a profile without traces is taken.
    bool Init(profile::CProfObject* profile, const CString& key) override;

    bool GetRangeValue(double from, double to, double& value) override;
    bool GetPointValues(double station, std::vector<double>& values) override;
    bool GetRangeText(double from, double to, CString& text) override;
    // The traces have no texts at a station.
    bool GetPointTexts(double, std::vector<CString>&) override { return false; }
    // A length, a slant distance (kind 3) or a slope with its unit (kind 2).
    bool GetRangeData(double from, double to, int& kind, double& value, CString& unit,
                      CString& text) override;

private:
    bool Marks(double station, std::vector<double>& values, bool withChannel) const;
    bool Depths(double station, std::vector<double>& values, bool withChannel) const;
    bool InsulationTop(double station, double& value) const;
    bool DepthOrHeight(double station, double& value) const;
    bool PipeMark(double station, bool withChannel, double& mark) const;
    bool Distance(double from, double to, double& value) const;
    bool Slope(double from, double& value) const;

    profile::CTraceStationIndex m_traces;
};

}  // namespace wl

#pragma once
// The stations of one cellar section along a profile: where the objects its position keys
// name lie, ascending and never two within 1e-6, and the ranges between neighbours. Every
// position key of the section gets the same stations.

#include "dezudi/DezudiHost.h"

namespace wl::profile {
class CProfObject;
}

namespace wl {

class CProfSource : public dezudi::IDezudiSource {
public:
    CProfSource() = default;
    CProfSource(const CProfSource&) = delete;
    CProfSource& operator=(const CProfSource&) = delete;
    virtual ~CProfSource() = default;

    // False for a null profile or when no key gives a station.
    bool Init(profile::CProfObject* profile, const DataKeyList& positionKeys);

    std::vector<double> GetPoints(const std::pair<CString, CString>&) override {
        return m_stations;
    }
    void CorrectRanges(const CDataKeys&, std::vector<std::pair<double, double>>&) override {}
    void CorrectPoints(const CDataKeys&, std::vector<double>&) override {}
    double GetLimits() override { return 0.0; }

    std::vector<double> GetStations() const { return m_stations; }
    std::vector<std::pair<double, double>> GetRanges() const { return m_ranges; }

private:
    std::vector<double> m_stations;
    std::vector<std::pair<double, double>> m_ranges;
};

}  // namespace wl

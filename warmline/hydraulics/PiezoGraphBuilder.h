#pragma once
// The piezometric graph above a profile's frame: the supply and return head lines of the
// calculated objects at their stations, with a head scale and two axes. The entities are new
// and in no database; the caller's list owns them.

#include <map>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "warmline/hydraulics/HydroModelBuilder.h"

class CProfInfo;

namespace wl {

// Station in metres along the profile → the calculated object standing there.
using CPiezoStationMap = std::map<double, HydroRecord>;

class CPiezoGraphBuilder {
public:
    CPiezoGraphBuilder(const CProfInfo* profile, const CPiezoStationMap* stations);

    bool Build(std::vector<AcDbEntity*>& entities);

    // The heads of one object in drawing order: a pump station gives its inlet, then outlet.
    static bool GetHeads(const HydroRecord& record, bool supply, std::vector<double>& heads);
    static double GetMaxHead(const CPiezoStationMap& stations);
    // The scale's top value: the greatest head rounded up to a whole step above it; 0 when
    // the step is 0.
    static double GetTopValue(double maxHead, int step);

private:
    bool DrawHeadLine(bool supply, std::vector<AcDbEntity*>& entities) const;
    bool DrawAxes(std::vector<AcDbEntity*>& entities) const;
    bool DrawTick(const AcGePoint2d& point, const CString& text,
                  std::vector<AcDbEntity*>& entities) const;

    const CProfInfo* m_profile;
    const CPiezoStationMap* m_stations;
    AcGeVector2d m_x;
    AcGeVector2d m_y;
    AcGePoint2d m_origin;
    double m_scale = 0.0;
};

}  // namespace wl

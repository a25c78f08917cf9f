#pragma once
// Places the calculated objects standing on a profile's route at their profile stations and
// draws the piezometric graph over them.

#include <vector>

#include "platform/db/entities/Entity.h"
#include "warmline/hydraulics/PiezoGraphBuilder.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl {

namespace profile {
class CProfObject;
}

class CPiezoStationCollector {
public:
    CPiezoStationCollector(const profile::CProfObject* profile, const HydroRecords* objects,
                           const CPlanModel* model);

    // New entities in no database; the caller owns them, even on failure.
    bool BuildGraph(std::vector<AcDbEntity*>& entities) const;
    bool Collect(CPiezoStationMap& stations) const;

private:
    bool AddByVertex(const geometry::polyline2d& route, const HydroRecord& record,
                     CPiezoStationMap& stations) const;
    template <class Records>
    bool AddByName(const geometry::polyline2d& route, const Records& records,
                   const HydroRecord& record, CPiezoStationMap& stations) const;
    // The first record of that name on the route gives the object its station.
    template <class Records>
    void PlaceByName(const geometry::polyline2d& route, const Records& records, const CString& name,
                     const HydroRecord& record, CPiezoStationMap& stations) const;
    bool AddPumpPlant(const geometry::polyline2d& route, const HydroRecord& record,
                      CPiezoStationMap& stations) const;
    // Metres along the profile of a plan point; false when the route does not pass it.
    bool StationOf(const geometry::polyline2d& route, const AcGePoint2d& point,
                   double& station) const;

    const profile::CProfObject* m_profile;
    const HydroRecords* m_objects;
    const CPlanModel* m_model;
};

}  // namespace wl

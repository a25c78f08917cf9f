/*
 * Finds where along a profile's route the calculated objects stand and hands the resulting map to
 * the graph builder. Collect takes the route's plan points from the model and sends each record by
 * its ObjType to a lookup: by graph vertex, by name among sources or consumers, or by a pump
 * plant's name. The lookups rely on StationOf to turn a plan position into a station. An object
 * off the route is simply left out, whereas a record lacking what its lookup needs stops the
 * collection.
 */
#include "warmline/hydraulics/PiezoStationCollector.h"

#include "converters/zulu/TextNumbers.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "model/network/graph/TraceGraph.h"
#include "model/network/records/AbonentInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "plinth/module/GeConversions.h"
#include "plinth/xdata/HandleText.h"
#include "profile/view/ProfView.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl {

namespace {

// The pointer leads into the record itself, so it holds only while the record is alive and
// unchanged.
const CString* Field(const HydroRecord& record, const wchar_t* key) {
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &found->second;
}

}  // namespace

CPiezoStationCollector::CPiezoStationCollector(const profile::CProfObject* profile,
                                               const HydroRecords* objects, const CPlanModel* model)
    : m_profile(profile), m_objects(objects), m_model(model) {}

bool CPiezoStationCollector::BuildGraph(std::vector<AcDbEntity*>& entities) const {
    CPiezoStationMap stations;
    if (!Collect(stations)) return false;
    const CProfView* view = m_profile->GetProfView();
    if (view == nullptr) return false;
    // The builder keeps the addresses of the profile info and of the local map, so it is made and
    // used within this one statement.
    return CPiezoGraphBuilder(&view->GetProfInfo(), &stations).Build(entities);
}

bool CPiezoStationCollector::Collect(CPiezoStationMap& stations) const {
    AcGePoint2dArray points;
    if (!m_model->GetProfilePoints(utlXData::handleToStr(m_profile->getHandle()), points))
        return false;
    const geometry::polyline2d route(points);
    for (const HydroRecord& record : *m_objects) {
        const CString* kind = Field(record, L"ObjType");
        // A record without a type is skipped, just like one whose type has no case below, such as
        // a segment.
        if (kind == nullptr) continue;
        bool added = true;
        switch (zuluRunner::TextToInt(kind->GetString())) {
            case 1:
                added = AddByName(route, m_model->GetSources(), record, stations);
                break;
            case 2:
                added = AddByVertex(route, record, stations);
                break;
            case 3:
                added = AddByName(route, m_model->GetAbonents(), record, stations);
                break;
            case 4:
                added = AddPumpPlant(route, record, stations);
                break;
            default:
                break;
        }
        if (!added) return false;
    }
    return true;
}

bool CPiezoStationCollector::StationOf(const geometry::polyline2d& route, const AcGePoint2d& point,
                                       double& station) const {
    double along = 0.0;
    if (!route.GetDistAtPoint(point, along)) return false;
    // The distance measured on the plan is scaled to metres: 24 drawing units at scale 500 give
    // station 12.
    station = along * m_model->GetScale() / 1000.0;
    return true;
}

bool CPiezoStationCollector::AddByVertex(const geometry::polyline2d& route,
                                         const HydroRecord& record,
                                         CPiezoStationMap& stations) const {
    const CString* id = Field(record, L"ID");
    const CTraceGraph* graph = m_model->GetTraceGraph();
    if (id == nullptr || graph == nullptr) return false;
    const CVertex* vertex = graph->GetVertex(zuluRunner::TextToInt(id->GetString()));
    if (vertex == nullptr) return false;
    // The map holds one object per station, so a later record at exactly the same station replaces
    // the earlier one.
    if (double station = 0.0; StationOf(route, kest::cad::ToAcGe(vertex->GetPos()), station))
        stations.insert_or_assign(station, record);
    return true;
}

template <class Records>
bool CPiezoStationCollector::AddByName(const geometry::polyline2d& route, const Records& records,
                                       const HydroRecord& record,
                                       CPiezoStationMap& stations) const {
    // Only a missing Name fails; a name that matches nothing on the route adds no station and
    // still returns true.
    const CString* name = Field(record, L"Name");
    if (name == nullptr) return false;
    PlaceByName(route, records, *name, record, stations);
    return true;
}

template <class Records>
void CPiezoStationCollector::PlaceByName(const geometry::polyline2d& route, const Records& records,
                                         const CString& name, const HydroRecord& record,
                                         CPiezoStationMap& stations) const {
    for (const auto& info : records) {
        double station = 0.0;
        // A namesake standing off the route does not end the search, so a later entry of the same
        // name can still match.
        if (name != info.GetName() || !StationOf(route, kest::cad::ToAcGe(info.GetPos()), station))
            continue;
        stations.insert_or_assign(station, record);
        return;
    }
}

bool CPiezoStationCollector::AddPumpPlant(const geometry::polyline2d& route,
                                          const HydroRecord& record,
                                          CPiezoStationMap& stations) const {
    zuluRunner::termo::CPumpPlant plant;
    // The name comes from the plant that Info2Data fills, not from a direct read of the Name
    // field, and a record it turns down fails the collection.
    if (!plant.Info2Data(record)) return false;
    PlaceByName(route, m_model->GetPumpPlants(), plant.GetName(), record, stations);
    return true;
}

}  // namespace wl

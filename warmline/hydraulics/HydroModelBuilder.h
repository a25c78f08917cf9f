#pragma once
// The heat network of a complete plan model as the hydraulic calculation's exchange records:
// one record per graph vertex the walk from the source reaches (source, consumer, pump
// station or node) and one per trace edge, split at the pump stations inside it. Records
// carry their identifiers under "ID" and name each other by them.

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

class AbonentInfo;
class CHeatMainSegment;
class CPlanModel;
class PumpPlantInfo;

using HydroRecord = std::map<CString, CString>;
using HydroRecords = std::vector<HydroRecord>;

// The exchange file in the current project's folder; false outside a project.
bool GetHydroExchangePath(CString& path);

// The records of the last calculation, filed by type and name for the objects that take the
// values a user gave them there: a look-up for each object of a large network walked them all.
class CPreviousRecords {
public:
    explicit CPreviousRecords(HydroRecords records);

    // The first record of that type (its "ObjType" read as a number) whose "Name" is the name
    // exactly; null for none.
    const HydroRecord* Find(const CString& name, long type) const;

private:
    HydroRecords m_records;
    std::map<std::pair<long, CString>, std::size_t> m_first;
};

// The lines telling the user of each source, consumer and pump station of the model that the
// records, built from the first source, leave out: one on a network of its own, or connected
// off the trace's vertices, is not calculated, and the calculation says nothing else of it.
std::vector<CString> ObjectsLeftOut(const CPlanModel& model, const HydroRecords& records);
// The lines telling the user of each consumer the records hold more than once, in name order:
// one base-model consumer connected at several points has its load calculated at each.
std::vector<CString> ConsumersConnectedTwice(const HydroRecords& records);

class CHydroModelBuilder {
public:
    CHydroModelBuilder(std::uint64_t startVertex, const CPlanModel* model, double baseMark = 0.0)
        : m_startVertex(startVertex), m_model(model), m_baseMark(baseMark) {}

    // False, the records untouched, when any step fails.
    bool Build(HydroRecords& records);

    // Each step clears the record first; false fails the build.
    bool AddVertexObject(const CPreviousRecords& previous, std::size_t vertex, HydroRecord& record);
    bool AddSource(const CPreviousRecords& previous, const AbonentInfo& source, long id,
                   HydroRecord& record);
    bool AddConsumer(const CPreviousRecords& previous, const AbonentInfo& consumer, long id,
                     HydroRecord& record);
    bool AddPumpPlant(const CPreviousRecords& previous, const PumpPlantInfo& plant, long id,
                      HydroRecord& record);
    bool AddNode(double elevation, long id, HydroRecord& record);
    bool AddSegment(const CHeatMainSegment& segment, long begin, long end, long id,
                    HydroRecord& record);

private:
    std::uint64_t m_startVertex;
    const CPlanModel* m_model;
    double m_baseMark;
};

}  // namespace wl

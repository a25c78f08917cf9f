/*
 * Keeps a consumer's label, description, building data and per-system load records in one private
 * record behind a deep-copying pointer, so copies share no data. The accessors read and write that
 * record in place, and the references and pointers they return lead into this consumer's own
 * storage. The id lives in the base class and is copied and compared apart from the record.
 */
#include "model/base/Consumer.h"

namespace wl::BaseModel {

struct CConsumer::Data {
    std::wstring genPlanPos;
    std::wstring description;
    CConsumerInfo info;
    SystemPropMap systems;
    // Mutable because DeepPtr passes constness on, while the const GetContainingId has to refill
    // the list.
    mutable std::vector<LONG> containingIds;  // a cache, no part of the consumer's value

    // Leaves containingIds out, so having asked one of two equal consumers for its ids does not
    // make them differ.
    bool operator==(const Data& other) const {
        return genPlanPos == other.genPlanPos && description == other.description &&
               info == other.info && systems == other.systems;
    }
};

CConsumer::CConsumer(const std::wstring& genPlanPos, const std::wstring& description,
                     const CConsumerInfo& info, const SystemPropMap& systems)
    : m_Data(Data{genPlanPos, description, info, systems, {}}) {}

CConsumer::CConsumer(const std::wstring& genPlanPos, const std::wstring& description,
                     const CConsumerInfo& info, const SystemPropMap& systems, LONG id)
    : CModelId(id), m_Data(Data{genPlanPos, description, info, systems, {}}) {}

CConsumer::CConsumer(const CConsumer& other) : CModelId(other.GetId()), m_Data(other.m_Data) {
    m_Data->containingIds.clear();
}

CConsumer& CConsumer::operator=(const CConsumer& other) {
    // DeepPtr copes with self-assignment by itself; this test also keeps the id list from being
    // emptied under a caller still holding it.
    if (this == &other) return *this;
    CModelId::operator=(other);
    // Allocates a new record, so references and pointers taken from this consumer earlier are dead
    // afterwards.
    m_Data = other.m_Data;
    m_Data->containingIds.clear();
    return *this;
}

CConsumer::~CConsumer() = default;

const wchar_t* CConsumer::GetObjName() const { return s_ObjectName; }

const std::wstring& CConsumer::GetGenPlanPos() const { return m_Data->genPlanPos; }
void CConsumer::SetGenPlanPos(const std::wstring& genPlanPos) { m_Data->genPlanPos = genPlanPos; }
const std::wstring& CConsumer::GetDescription() const { return m_Data->description; }
void CConsumer::SetDescription(const std::wstring& description) {
    m_Data->description = description;
}

const CConsumerInfo& CConsumer::GetInfo() const { return m_Data->info; }
CConsumerInfo& CConsumer::GetInfo4M() { return m_Data->info; }
void CConsumer::SetInfo(const CConsumerInfo& info) { m_Data->info = info; }

const SystemPropMap& CConsumer::GetSystemsPropMap() const { return m_Data->systems; }

void CConsumer::SetSystemsPropMap(const SystemPropMap& systems) {
    if (&systems != &m_Data->systems) m_Data->systems = systems;
}

bool CConsumer::AddSystemProp(LONG systemId, const SystemProp& prop) {
    // emplace leaves an existing record untouched; to change one, go through EditSystemProp.
    return m_Data->systems.emplace(systemId, prop).second;
}

void CConsumer::DeleteSystemProp(LONG systemId) { m_Data->systems.erase(systemId); }

// Null for a system the consumer does not have. Map nodes do not move, so the pointer survives
// adding or deleting other systems, but not deleting this one or replacing the map.
SystemProp* CConsumer::EditSystemProp(LONG systemId) {
    const auto found = m_Data->systems.find(systemId);
    return found != m_Data->systems.end() ? &found->second : nullptr;
}

// With m_HeatLoad at 1 on entry and two systems of 2 and 3, it ends at 6. Pressures and speeds are
// summed in the same way, not averaged.
void CConsumer::GetTotalLoads(SystemProp& total) const {
    for (const auto& [id, prop] : m_Data->systems) {
        total.m_HeatLoad += prop.m_HeatLoad;
        total.m_HotWaterLoad += prop.m_HotWaterLoad;
        total.m_VentLoad += prop.m_VentLoad;
        total.m_TechLoad += prop.m_TechLoad;
        total.m_HotWaterDischarge += prop.m_HotWaterDischarge;
        total.m_HeatDischarge += prop.m_HeatDischarge;
        total.m_VentDischarge += prop.m_VentDischarge;
        total.m_TechDischarge += prop.m_TechDischarge;
        total.m_DeltaP += prop.m_DeltaP;
        total.m_Pressure += prop.m_Pressure;
        total.m_Speed += prop.m_Speed;
    }
}

// Each call returns the same vector, so copy it to keep it past the next call. Although const,
// this writes to the record, so simultaneous calls on one consumer need a lock.
const std::vector<LONG>& CConsumer::GetContainingId() const {
    std::vector<LONG>& ids = m_Data->containingIds;
    ids.clear();
    for (const auto& entry : m_Data->systems) ids.push_back(entry.first);
    return ids;
}

bool operator==(const CConsumer& a, const CConsumer& b) {
    return a.GetId() == b.GetId() && *a.m_Data == *b.m_Data;
}

}  // namespace wl::BaseModel

/*
 * Keeps the tables of one project as vectors of values and finds entries by a linear scan over id
 * or name. The links between tables are plain ids: sources and consumers list systems, a system
 * lists nets, a net holds its agent and an agent its property table. Building a net from a
 * template first secures the agent and property table it needs, while deletion refuses an entry
 * that something still refers to. Replacing a whole table assigns and appends first, then hands
 * the leftovers to the matching delete method. The archiver's methods bypass these checks and
 * store entries as they come.
 */
#include "model/base/BaseModel.h"

#include <algorithm>
#include <functional>

namespace wl::BaseModel {

namespace {

// The entry of the id in a table, const or not; null when there is none.
template <class Table>
auto FindById(Table& table, LONG id) {
    // The scan stops at the first match, so ids have to be unique within a table for each entry to
    // be reachable.
    const auto found =
        std::find_if(table.begin(), table.end(), [id](const auto& e) { return e.GetId() == id; });
    return found != table.end() ? &*found : nullptr;
}

// The id of the first entry whose key (the name by which it is found) is `name`.
template <class T>
LONG IdByKey(const std::vector<T>& table, const std::wstring& (T::*key)() const,
             const std::wstring& name) {
    // Names are compared exactly, case and spaces included, and the earliest entry in table order
    // wins.
    for (const T& e : table) {
        if ((e.*key)() == name) return e.GetId();
    }
    // The Add methods test for this -1 to tell a free name from a taken one, so no stored entry
    // may have -1 as its id.
    return -1;
}

bool Holds(const std::vector<LONG>& ids, LONG id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether an entry of the table refers to the id through the list it keeps.
template <class T>
bool AnyRefersTo(const std::vector<T>& table, const std::vector<LONG>& (T::*refs)() const,
                 LONG id) {
    return std::any_of(table.begin(), table.end(),
                       [&](const T& e) { return Holds((e.*refs)(), id); });
}

// Turns the found pointer back into an index by subtracting the start of the vector, then erases
// there. The later entries move down one place, so the order is kept but pointers to them no
// longer fit.
template <class T>
bool Erase(std::vector<T>& table, LONG id) {
    const T* found = FindById(table, id);
    if (found == nullptr) return false;
    table.erase(table.begin() + (found - table.data()));
    return true;
}

// Appends copies in table order and does not clear the output first, so results of several calls
// can be gathered in one vector.
template <class T>
void AppendReferrers(const std::vector<T>& table, const std::vector<LONG>& (T::*refs)() const,
                     LONG id, std::vector<T>& out) {
    for (const T& e : table) {
        if (Holds((e.*refs)(), id)) out.push_back(e);
    }
}

// Merges the list into the table and then removes what the list leaves out. With ids 1, 2, 3 in
// the table and 2, 4 in the list, entry 2 is assigned, 4 is appended, and 1 and 3 go to
// deleteEntry. Both refusals come before the first change to the table, though the caller's list
// may already be sorted by then.
template <class T>
bool ReplaceTable(std::vector<T>& table, std::vector<T>& list,
                  const std::function<bool(LONG)>& deleteEntry) {
    if (list.empty()) return false;
    auto byId = [](const T& a, const T& b) { return a.GetId() < b.GetId(); };
    // The duplicate check below sees only neighbours and the binary search further down needs
    // order, so both depend on this sort.
    std::sort(list.begin(), list.end(), byId);
    auto sameId = [](const T& a, const T& b) { return a.GetId() == b.GetId(); };
    if (std::adjacent_find(list.begin(), list.end(), sameId) != list.end()) return false;
    for (const T& entry : list) {
        if (T* present = FindById(table, entry.GetId())) {
            *present = entry;
        } else {
            table.push_back(entry);
        }
    }
    // The ids are gathered first because deleteEntry erases from this same table, which would
    // invalidate a loop running over it.
    std::vector<LONG> leftOut;
    for (const T& e : table) {
        // The comparison looks at ids alone, so an entry counts as listed whatever its other
        // fields hold.
        const bool listed = std::binary_search(list.begin(), list.end(), e, byId);
        if (!listed) leftOut.push_back(e.GetId());
    }
    // The results are ignored: an entry that is still referred to stays in the table, and the
    // replacement counts as done all the same.
    for (const LONG id : leftOut) deleteEntry(id);
    return true;
}

}  // namespace

// The constructor fills this aggregate by position, so the order of the members here must match
// its braces.
struct CBaseModel::Data {
    std::vector<CSource> m_Sources;
    std::vector<CSystem> m_Systems;
    std::vector<CNet> m_Nets;
    std::vector<CAgentProp> m_AgentProps;
    std::vector<CAgent> m_Agents;
    std::vector<CConsumer> m_Consumers;
    // Set from a reference and not changed afterwards, so the methods use it without a null check.
    const BaseModelConfig* m_Config;
};

CBaseModel::CBaseModel(const BaseModelConfig& config)
    : m_Data(std::make_unique<Data>(Data{{}, {}, {}, {}, {}, {}, &config})) {}

// Defined here and not in the header because unique_ptr needs the complete type Data to destroy
// it.
CBaseModel::~CBaseModel() = default;

const std::vector<CSystem>& CBaseModel::GetSystemsTable() const { return m_Data->m_Systems; }
const std::vector<CNet>& CBaseModel::GetNetTable() const { return m_Data->m_Nets; }
const std::vector<CAgent>& CBaseModel::GetAgentTable() const { return m_Data->m_Agents; }
const std::vector<CAgentProp>& CBaseModel::GetAgentPropTable() const {
    return m_Data->m_AgentProps;
}
const std::vector<CSource>& CBaseModel::GetSourceTable() const { return m_Data->m_Sources; }
const std::vector<CConsumer>& CBaseModel::GetConsumerTable() const { return m_Data->m_Consumers; }
const BaseModelConfig& CBaseModel::GetModelConfig() const { return *m_Data->m_Config; }

const CSource* CBaseModel::GetSourceById(LONG id) const { return FindById(m_Data->m_Sources, id); }
const CConsumer* CBaseModel::GetConsumerById(LONG id) const {
    return FindById(m_Data->m_Consumers, id);
}
const CNet* CBaseModel::GetNetById(const LONG& id) const { return FindById(m_Data->m_Nets, id); }
const CSystem* CBaseModel::GetSystemById(const LONG& id) const {
    return FindById(m_Data->m_Systems, id);
}
const CAgent* CBaseModel::GetAgentById(const LONG& id) const {
    return FindById(m_Data->m_Agents, id);
}
const CAgentProp* CBaseModel::GetAgentPropById(const LONG& id) const {
    return FindById(m_Data->m_AgentProps, id);
}

// Follows two links, from the agent to its property table id and from there to the table entry.
const CAgentProp* CBaseModel::GetAgentPropByAgentId(const LONG& agentId) const {
    const CAgent* agent = GetAgentById(agentId);
    return agent != nullptr ? GetAgentPropById(agent->GetParamTableId()) : nullptr;
}

LONG CBaseModel::GetSourceId(const std::wstring& marking) const {
    return IdByKey(m_Data->m_Sources, &CSource::GetMarking, marking);
}
LONG CBaseModel::GetSystemId(const std::wstring& name) const {
    return IdByKey(m_Data->m_Systems, &CSystem::GetName, name);
}
LONG CBaseModel::GetNetId(const std::wstring& marking) const {
    return IdByKey(m_Data->m_Nets, &CNet::GetMarking, marking);
}
LONG CBaseModel::GetAgentId(const std::wstring& name) const {
    return IdByKey(m_Data->m_Agents, &CAgent::GetName, name);
}
LONG CBaseModel::GetAgentPrpId(const std::wstring& name) const {
    return IdByKey(m_Data->m_AgentProps, &CAgentProp::GetName, name);
}
LONG CBaseModel::GetConsumerId(const std::wstring& genPlanPos) const {
    return IdByKey(m_Data->m_Consumers, &CConsumer::GetGenPlanPos, genPlanPos);
}

// The current source is simply the first one in the table; without sources the result is -1.
LONG CBaseModel::GetCurrentSourceId() const {
    return m_Data->m_Sources.empty() ? -1 : m_Data->m_Sources.front().GetId();
}

// An unknown system and a system without consumers are told apart: the first gives false, the
// second gives true with nothing appended.
bool CBaseModel::GetConsumerBySystem(LONG systemId, std::vector<CConsumer>& out) const {
    if (GetSystemById(systemId) == nullptr) return false;
    AppendReferrers(m_Data->m_Consumers, &CConsumer::GetContainingId, systemId, out);
    return true;
}

bool CBaseModel::GetSourceBySystemId(LONG systemId, std::vector<CSource>& out) const {
    if (GetSystemById(systemId) == nullptr) return false;
    AppendReferrers(m_Data->m_Sources, &CSource::GetSystems, systemId, out);
    return true;
}

// The Edit methods return writable pointers into the tables. A change made through them takes
// effect at once and passes none of the name checks of the Add methods, so keeping names unique is
// up to the caller.
CSource* CBaseModel::EditSource(LONG id) { return FindById(m_Data->m_Sources, id); }
CSystem* CBaseModel::EditSystems(LONG id) { return FindById(m_Data->m_Systems, id); }
CNet* CBaseModel::EditNet(LONG id) { return FindById(m_Data->m_Nets, id); }
CAgent* CBaseModel::EditAgent(LONG id) { return FindById(m_Data->m_Agents, id); }
CAgentProp* CBaseModel::EditAgentProp(LONG id) { return FindById(m_Data->m_AgentProps, id); }
CConsumer* CBaseModel::EditConsumer(LONG id) { return FindById(m_Data->m_Consumers, id); }

// Builds the new entry from the parts of the given one instead of copying it whole, which is how
// it gets an id of its own. The net ids are taken over as they are, without a look into the net
// table.
LONG CBaseModel::AddSystem(const CSystem& system) {
    if (GetSystemId(system.GetName()) != -1) return -1;
    m_Data->m_Systems.emplace_back(system.GetName(), system.GetScheme(), system.IsClosed(),
                                   system.GetNets());
    return m_Data->m_Systems.back().GetId();
}

LONG CBaseModel::AddNet(const CNet& net) {
    if (GetNetId(net.GetMarking()) != -1) return -1;
    m_Data->m_Nets.emplace_back(net.GetMarking(), net.GetDescription(), net.GetAgentId(),
                                net.GetProjectionTemperature(), net.GetProjectionPressure(),
                                net.GetFlags());
    return m_Data->m_Nets.back().GetId();
}

LONG CBaseModel::AddSource(const CSource& source) {
    if (const LONG present = GetSourceId(source.GetMarking()); present != -1) return present;
    CSource added(source.GetMarking(), source.GetDescription(), source.GetSystems());
    // The scheme chosen for the source is its data as much as its systems are.
    added.SetScheme(source.GetScheme());
    // The table receives a copy with the same id, so the id of the local object is also that of
    // the stored entry.
    m_Data->m_Sources.push_back(added);
    return added.GetId();
}

LONG CBaseModel::AddConsumer(const CConsumer& consumer) {
    if (const LONG present = GetConsumerId(consumer.GetGenPlanPos()); present != -1) return present;
    m_Data->m_Consumers.emplace_back(consumer.GetGenPlanPos(), consumer.GetDescription(),
                                     consumer.GetInfo(), consumer.GetSystemsPropMap());
    return m_Data->m_Consumers.back().GetId();
}

// The template is looked up before anything is stored, so an unknown name leaves the table
// unchanged.
LONG CBaseModel::AddAgentPrp(const std::wstring& name) {
    if (const LONG present = GetAgentPrpId(name); present != -1) return present;
    AgentPropTemplate propTemplate;
    if (!m_Data->m_Config->m_AgentPropTemplates.GetTemplateByName(name, propTemplate)) return -1;
    m_Data->m_AgentProps.emplace_back(propTemplate);
    return m_Data->m_AgentProps.back().GetId();
}

// The property table is found under the agent's own name and must exist first, because the agent
// stores its id. If a table of that name is already present it is linked, not built again.
LONG CBaseModel::AddAgent(const std::wstring& name, const std::wstring& description) {
    if (const LONG present = GetAgentId(name); present != -1) return present;
    const LONG propId = AddAgentPrp(name);
    if (propId == -1) return -1;
    m_Data->m_Agents.emplace_back(name, description, propId);
    return m_Data->m_Agents.back().GetId();
}

// Works down the chain of links: net template, then agent, then property table. Each step returns
// -1 before its own entry is stored, so a missing template at any depth adds nothing at all.
LONG CBaseModel::AddNet(const std::wstring& marking) {
    if (const LONG present = GetNetId(marking); present != -1) return present;
    const CNetTemplate* netTemplate =
        m_Data->m_Config->m_NetTemplates.GetTemplateByMarking(marking);
    if (netTemplate == nullptr) return -1;
    // The agent's name serves as its description too. An agent already present is reused with the
    // description it has.
    const LONG agentId = AddAgent(netTemplate->GetAgent(), netTemplate->GetAgent());
    if (agentId == -1) return -1;
    CNet net(*netTemplate);
    // The template knows its agent only by name, so the id found in this model has to be put in
    // before the net is stored.
    net.SetAgentId(agentId);
    m_Data->m_Nets.push_back(net);
    return net.GetId();
}

LONG CBaseModel::AddSystem(const std::wstring& name) {
    if (const LONG present = GetSystemId(name); present != -1) return present;
    const CSystemTemplate* systemTemplate =
        m_Data->m_Config->m_SystemTemplates.GetTemplateByName(name);
    if (systemTemplate == nullptr) return -1;
    // The constructor is given this model as well as the template. The system joins the table only
    // once it is fully built.
    const CSystem system(*systemTemplate, *this);
    m_Data->m_Systems.push_back(system);
    return system.GetId();
}

// Deletes a system together with the nets that no other system lists. Both checks come before the
// first change, so a refusal leaves the model as it was.
bool CBaseModel::DeleteSystem(LONG id) {
    const CSystem* system = GetSystemById(id);
    if (system == nullptr) return false;
    if (AnyRefersTo(m_Data->m_Sources, &CSource::GetSystems, id)) return false;
    if (AnyRefersTo(m_Data->m_Consumers, &CConsumer::GetContainingId, id)) return false;
    // This has to be a copy: after the erase the pointer no longer refers to this system, and its
    // list would be gone.
    const std::vector<LONG> nets = system->GetNets();
    Erase(m_Data->m_Systems, id);
    // The system must already be erased here, since DeleteNet refuses a net that any system lists.
    // If system 1 lists nets 5 and 6 and system 2 lists 6, deleting system 1 removes net 5 and
    // keeps net 6.
    for (const LONG netId : nets) DeleteNet(netId);
    return true;
}

bool CBaseModel::DeleteNet(LONG id) {
    if (AnyRefersTo(m_Data->m_Systems, &CSystem::GetNets, id)) return false;
    return Erase(m_Data->m_Nets, id);
}

// The agent's property table stays behind and needs a DeleteAgentPrp call of its own, which is
// refused until the agent is gone.
bool CBaseModel::DeleteAgent(LONG id) {
    const std::vector<CNet>& nets = m_Data->m_Nets;
    if (std::any_of(nets.begin(), nets.end(), [id](const CNet& n) { return n.GetAgentId() == id; }))
        return false;
    return Erase(m_Data->m_Agents, id);
}

bool CBaseModel::DeleteAgentPrp(LONG id) {
    const std::vector<CAgent>& agents = m_Data->m_Agents;
    if (std::any_of(agents.begin(), agents.end(),
                    [id](const CAgent& a) { return a.GetParamTableId() == id; }))
        return false;
    return Erase(m_Data->m_AgentProps, id);
}

// No table here links to sources or consumers, so these two deletions need no check for
// references.
bool CBaseModel::DeleteSource(LONG id) { return Erase(m_Data->m_Sources, id); }

bool CBaseModel::DeleteConsumer(LONG id) { return Erase(m_Data->m_Consumers, id); }

// Systems left out go through DeleteSystem, so their unshared nets disappear with them, while
// those a source or consumer lists remain.
bool CBaseModel::SetSystems(std::vector<CSystem>& systems) {
    return ReplaceTable(m_Data->m_Systems, systems, [this](LONG id) { return DeleteSystem(id); });
}

bool CBaseModel::SetNets(std::vector<CNet>& nets) {
    return ReplaceTable(m_Data->m_Nets, nets, [this](LONG id) { return DeleteNet(id); });
}

bool CBaseModel::SetAgents(std::vector<CAgent>& agents) {
    return ReplaceTable(m_Data->m_Agents, agents, [this](LONG id) { return DeleteAgent(id); });
}

bool CBaseModel::SetAgentPrps(std::vector<CAgentProp>& agentProps) {
    return ReplaceTable(m_Data->m_AgentProps, agentProps,
                        [this](LONG id) { return DeleteAgentPrp(id); });
}

bool CBaseModel::SetSources(std::vector<CSource>& sources) {
    return ReplaceTable(m_Data->m_Sources, sources, [this](LONG id) { return DeleteSource(id); });
}

bool CBaseModel::SetConsumers(std::vector<CConsumer>& consumers) {
    return ReplaceTable(m_Data->m_Consumers, consumers,
                        [this](LONG id) { return DeleteConsumer(id); });
}

// The ByArchiver methods store the entry with the id it carries and check neither id nor name, so
// links read from a file still match.
void CBaseModel::AddSystemByArchiver(const CSystem& system) { m_Data->m_Systems.push_back(system); }
void CBaseModel::AddNetByArchiver(const CNet& net) { m_Data->m_Nets.push_back(net); }
void CBaseModel::AddAgentByArchiver(const CAgent& agent) { m_Data->m_Agents.push_back(agent); }
void CBaseModel::AddAgentPrpByArchiver(const CAgentProp& agentProp) {
    m_Data->m_AgentProps.push_back(agentProp);
}
void CBaseModel::AddSourceByArchiver(const CSource& source) { m_Data->m_Sources.push_back(source); }
void CBaseModel::AddConsumerByArchiver(const CConsumer& consumer) {
    m_Data->m_Consumers.push_back(consumer);
}

// Empties the tables directly instead of using the Delete methods, so references hold nothing back
// and the order does not matter.
void CBaseModel::ClearTables() {
    m_Data->m_AgentProps.clear();
    m_Data->m_Agents.clear();
    m_Data->m_Consumers.clear();
    m_Data->m_Nets.clear();
    m_Data->m_Sources.clear();
    m_Data->m_Systems.clear();
}

}  // namespace wl::BaseModel

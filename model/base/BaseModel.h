#pragma once
// The connection scheme of one project: the tables of heat carriers, their
// property tables, nets, systems, sources and consumers, linked by id.
//
// Pointers handed out by the lookups point into the tables and stay valid
// until an entry of the same table is added or removed.

#include <memory>
#include <string>
#include <vector>

#include "model/base/Agent.h"
#include "model/base/AgentProp.h"
#include "model/base/BaseModelConfig.h"
#include "model/base/Consumer.h"
#include "model/base/Net.h"
#include "model/base/Source.h"
#include "model/base/System.h"

namespace wl::BaseModel {

class CBaseModel {
public:
    static const int s_Version = 1;

    // The configuration is not copied and must outlive the model.
    explicit CBaseModel(const BaseModelConfig& config);
    CBaseModel(const CBaseModel&) = delete;
    CBaseModel& operator=(const CBaseModel&) = delete;
    ~CBaseModel();

    const std::vector<CSystem>& GetSystemsTable() const;
    const std::vector<CNet>& GetNetTable() const;
    const std::vector<CAgent>& GetAgentTable() const;
    const std::vector<CAgentProp>& GetAgentPropTable() const;
    const std::vector<CSource>& GetSourceTable() const;
    const std::vector<CConsumer>& GetConsumerTable() const;
    const BaseModelConfig& GetModelConfig() const;

    const CSource* GetSourceById(LONG id) const;
    const CConsumer* GetConsumerById(LONG id) const;
    const CNet* GetNetById(const LONG& id) const;
    const CSystem* GetSystemById(const LONG& id) const;
    const CAgent* GetAgentById(const LONG& id) const;
    const CAgentProp* GetAgentPropById(const LONG& id) const;
    // The property table of a heat carrier, through the carrier's link; null
    // when either is missing.
    const CAgentProp* GetAgentPropByAgentId(const LONG& agentId) const;

    // Ids by name, -1 when there is none.
    LONG GetSourceId(const std::wstring& marking) const;
    LONG GetSystemId(const std::wstring& name) const;
    LONG GetNetId(const std::wstring& marking) const;
    LONG GetAgentId(const std::wstring& name) const;
    LONG GetAgentPrpId(const std::wstring& name) const;
    LONG GetConsumerId(const std::wstring& genPlanPos) const;
    LONG GetCurrentSourceId() const;

    // Append copies of the consumers (sources) of the system to `out`; false
    // when no system has the id.
    bool GetConsumerBySystem(LONG systemId, std::vector<CConsumer>& out) const;
    bool GetSourceBySystemId(LONG systemId, std::vector<CSource>& out) const;

    CSource* EditSource(LONG id);
    CSystem* EditSystems(LONG id);
    CNet* EditNet(LONG id);
    CAgent* EditAgent(LONG id);
    CAgentProp* EditAgentProp(LONG id);
    CConsumer* EditConsumer(LONG id);

    // Copies of the objects under new ids. A taken system name or net marking
    // gives -1; a taken source marking or consumer position gives the id of
    // the entry present. Nothing is added then.
    LONG AddSystem(const CSystem& system);
    LONG AddNet(const CNet& net);
    LONG AddSource(const CSource& source);
    LONG AddConsumer(const CConsumer& consumer);

    // Entries built from the configuration's templates, with what they refer
    // to; the id of the entry present when the name is taken, -1 when there is
    // no template.
    LONG AddSystem(const std::wstring& name);
    LONG AddNet(const std::wstring& marking);
    LONG AddAgent(const std::wstring& name, const std::wstring& description);
    LONG AddAgentPrp(const std::wstring& name);

    // False, and nothing changed, when there is no such entry or another entry
    // refers to it.
    bool DeleteSystem(LONG id);
    bool DeleteNet(LONG id);
    bool DeleteAgent(LONG id);
    bool DeleteAgentPrp(LONG id);
    bool DeleteSource(LONG id);
    bool DeleteConsumer(LONG id);

    // Makes the table hold the entries of the list (sorted by id in place):
    // entries present are assigned, others appended, and those left out are
    // deleted where nothing refers to them. An empty list or one with an id
    // twice is refused.
    bool SetSystems(std::vector<CSystem>& systems);
    bool SetNets(std::vector<CNet>& nets);
    bool SetAgents(std::vector<CAgent>& agents);
    bool SetAgentPrps(std::vector<CAgentProp>& agentProps);
    bool SetSources(std::vector<CSource>& sources);
    bool SetConsumers(std::vector<CConsumer>& consumers);

private:
    friend class CBaseModelArchiver;

    void AddSystemByArchiver(const CSystem& system);
    void AddNetByArchiver(const CNet& net);
    void AddAgentByArchiver(const CAgent& agent);
    void AddAgentPrpByArchiver(const CAgentProp& agentProp);
    void AddSourceByArchiver(const CSource& source);
    void AddConsumerByArchiver(const CConsumer& consumer);
    void ClearTables();

    struct Data;
    std::unique_ptr<Data> m_Data;
};

}  // namespace wl::BaseModel

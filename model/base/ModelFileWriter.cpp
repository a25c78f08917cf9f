#include <string>

#include "model/base/BaseModelArchiver.h"
#include "model/base/FileText.h"
#include "model/base/ModelFileFields.h"
#include "model/base/ModelFileSections.h"
#include "model/base/ValueTexts.h"

namespace wl::BaseModel::modelfile {

namespace {

using A = CBaseModelArchiver;

// An element with one attribute.
void AddTag(CMarkup& xml, const wchar_t* tag, const wchar_t* attribute, const CString& value) {
    xml.AddElem(tag);
    xml.SetAttrib(attribute, value);
}

void AddIdName(CMarkup& xml, const wchar_t* tag, LONG id, const std::wstring& name) {
    AddTag(xml, tag, A::m_sId, file::IntText(id));
    if (!name.empty()) xml.SetAttrib(A::m_sN, name.c_str());
}

// An element whose text is the id list; an empty list is a single blank.
void AddIdList(CMarkup& xml, const wchar_t* tag, const std::vector<LONG>& ids) {
    CString text = L" ";
    IdListToText(ids, text);
    xml.AddElem(tag, text);
}

void AddScheme(CMarkup& xml, int num, bool closed) {
    AddTag(xml, A::m_sScheme, A::m_sNum, file::IntText(num));
    xml.SetAttrib(A::m_sClosed, file::FlagText(closed));
}

void WriteSystem(CMarkup& xml, const CSystem& system) {
    AddIdName(xml, A::m_sSystem, system.GetId(), system.GetName());
    file::Inside inside(xml);
    AddScheme(xml, system.GetScheme(), system.IsClosed());
    AddIdList(xml, A::m_sNets, system.GetNets());
}

void WriteAgentProp(CMarkup& xml, const CAgentProp& agentProp) {
    AddIdName(xml, A::m_sAgentProp, agentProp.GetId(), agentProp.GetName());
    file::Inside inside(xml);
    for (const AgentPropItem& row : agentProp.GetAgentProp()) {
        AddTag(xml, A::m_sPrp, A::m_sVer, file::IntText(AgentPropItem::s_Version));
        xml.SetAttrib(A::m_sT, file::NumberText(row.m_Temperature));
        xml.SetAttrib(A::m_sG, file::NumberText(row.m_Density));
        xml.SetAttrib(A::m_sC, file::NumberText(row.m_HeatCapacity));
        xml.SetAttrib(A::m_sH, file::NumberText(row.m_DynamicViscosity));
    }
}

void WriteAgent(CMarkup& xml, const CAgent& agent) {
    AddIdName(xml, A::m_sAgent, agent.GetId(), agent.GetName());
    file::Inside inside(xml);
    AddTag(xml, A::m_sAgentProp, A::m_sId, file::IntText(agent.GetParamTableId()));
    xml.AddElem(A::m_sDescription, agent.GetDescription().c_str());
}

void WriteNet(CMarkup& xml, const CNet& net) {
    AddTag(xml, A::m_sNet, A::m_sId, file::IntText(net.GetId()));
    file::Inside inside(xml);
    AddTag(xml, A::m_sMarking, A::m_sM, net.GetMarking().c_str());
    AddTag(xml, A::m_sAgent, A::m_sId, file::IntText(net.GetAgentId()));
    AddTag(xml, A::m_sTemperature, A::m_sT, file::NumberText(net.GetProjectionTemperature()));
    AddTag(xml, A::m_sPressure, A::m_sP, file::NumberText(net.GetProjectionPressure()));
    xml.AddElem(A::m_sDescription, net.GetDescription().c_str());
    xml.AddElem(A::m_sFlags);
    file::Inside inFlags(xml);
    const NetFlags& flags = net.GetFlags();
    AddTag(xml, A::m_sForce, A::m_sVal, file::FlagText(flags.m_Force));
    AddTag(xml, A::m_sFromSource, A::m_sVal, file::FlagText(flags.m_FromSource));
    AddTag(xml, A::m_sPair, A::m_sVal, file::FlagText(flags.m_Pair));
    if (flags.m_Pair) AddTag(xml, A::m_sPairName, A::m_sVal, flags.m_PairName.c_str());
}

void WriteSource(CMarkup& xml, const CSource& source) {
    AddTag(xml, A::m_sSource, A::m_sId, file::IntText(source.GetId()));
    file::Inside inside(xml);
    AddTag(xml, A::m_sNumber, A::m_sN, source.GetMarking().c_str());
    AddTag(xml, A::m_sName, A::m_sN, source.GetDescription().c_str());
    AddIdList(xml, A::m_sSystems, source.GetSystems());
    AddScheme(xml, source.GetScheme(), false);
}

void WriteInfo(CMarkup& xml, const CConsumerInfo& info) {
    AddTag(xml, A::m_sInfo, A::m_sVer, file::IntText(CConsumerInfo::s_Version));
    file::Inside inside(xml);
    for (const InfoField& field : InfoFields()) {
        if (field.elementText) {
            xml.AddElem(field.tag, field.text(info));
        } else {
            AddTag(xml, field.tag, A::m_sVal, field.text(info));
        }
    }
}

void WriteLoads(CMarkup& xml, const SystemProp& loads) {
    AddTag(xml, A::m_sLoads, A::m_sVer, file::IntText(SystemProp::s_Version));
    file::Inside inside(xml);
    for (const LoadField& field : RequiredLoadFields())
        AddTag(xml, field.tag, A::m_sVal, file::NumberText(loads.*field.value));
    AddTag(xml, A::m_sScheme, A::m_sNum, file::NumberText(loads.m_Scheme));
    for (const LoadField& field : LaterLoadFields())
        AddTag(xml, field.tag, A::m_sVal, file::NumberText(loads.*field.value));
}

void WriteConsumer(CMarkup& xml, const CConsumer& consumer) {
    AddTag(xml, A::m_sConsumer, A::m_sId, file::IntText(consumer.GetId()));
    file::Inside inside(xml);
    AddTag(xml, A::m_sName, A::m_sN, consumer.GetDescription().c_str());
    AddTag(xml, A::m_sNumber, A::m_sN, consumer.GetGenPlanPos().c_str());
    WriteInfo(xml, consumer.GetInfo());
    xml.AddElem(A::m_sSystems);
    file::Inside inSystems(xml);
    for (const auto& [systemId, loads] : consumer.GetSystemsPropMap()) {
        AddTag(xml, A::m_sSystem, A::m_sId, file::IntText(systemId));
        file::Inside inSystem(xml);
        WriteLoads(xml, loads);
    }
}

template <class T>
void WriteSection(CMarkup& xml, const wchar_t* tag, const std::vector<T>& entries,
                  void (*writeEntry)(CMarkup&, const T&)) {
    AddTag(xml, tag, A::m_sVer, file::IntText(1));
    file::Inside inside(xml);
    for (const T& entry : entries) writeEntry(xml, entry);
}

}  // namespace

void WriteModel(CMarkup& xml, const CBaseModel& model) {
    AddTag(xml, A::m_sModel, A::m_sVer, file::IntText(CBaseModel::s_Version));
    file::Inside inside(xml);
    WriteSection(xml, A::m_sSystems, model.GetSystemsTable(), &WriteSystem);
    WriteSection(xml, A::m_sAgentsProp, model.GetAgentPropTable(), &WriteAgentProp);
    WriteSection(xml, A::m_sAgents, model.GetAgentTable(), &WriteAgent);
    WriteSection(xml, A::m_sNets, model.GetNetTable(), &WriteNet);
    WriteSection(xml, A::m_sSources, model.GetSourceTable(), &WriteSource);
    WriteSection(xml, A::m_sConsumers, model.GetConsumerTable(), &WriteConsumer);
}

}  // namespace wl::BaseModel::modelfile

#include <algorithm>
#include <optional>
#include <string>

#include "model/base/BaseModelArchiver.h"
#include "model/base/FileText.h"
#include "model/base/ModelFileFields.h"
#include "model/base/ModelFileSections.h"
#include "model/base/ValueTexts.h"

// Entries are read tolerantly: one the file does not describe fully is
// skipped, and the entries around it load.

namespace wl::BaseModel::modelfile {

namespace {

using A = CBaseModelArchiver;

int Version(const CMarkup& xml) { return file::ReadInt(xml.GetAttrib(A::m_sVer)); }

std::wstring Text(const CMarkup& xml, const wchar_t* attribute) {
    return xml.GetAttrib(attribute).str();
}

// An entry without an id is skipped.
std::optional<LONG> ReadId(const CMarkup& xml) {
    const CString id = xml.GetAttrib(A::m_sId);
    if (id.IsEmpty()) return std::nullopt;
    return file::ReadInt(id);
}

// Calls `visit` with the tag of every child of the current element, in order.
template <class Visit>
void VisitChildren(CMarkup& xml, Visit visit) {
    file::Inside inside(xml);
    while (xml.FindElem()) visit(xml.GetTagName());
}

void ReadSystem(CMarkup& xml, Tables& tables) {
    const std::optional<LONG> id = ReadId(xml);
    if (!id) return;
    int scheme = 0;
    bool closed = true;
    std::vector<LONG> nets;
    {
        file::Inside inside(xml);
        if (xml.FindElem(A::m_sScheme)) {
            scheme = file::ReadInt(xml.GetAttrib(A::m_sNum));
            if (const CString flag = xml.GetAttrib(A::m_sClosed); !flag.IsEmpty())
                closed = file::ReadFlag(flag);
        }
        if (xml.FindElem(A::m_sNets)) ReadIdList(xml, nets);
    }
    tables.systems.emplace_back(Text(xml, A::m_sN), scheme, closed, nets, *id);
}

void ReadAgentProp(CMarkup& xml, Tables& tables) {
    const std::optional<LONG> id = ReadId(xml);
    if (!id) return;
    AgentPropRows rows;
    {
        file::Inside inside(xml);
        while (xml.FindElem(A::m_sPrp)) {
            rows.push_back(
                {file::ReadReal(xml.GetAttrib(A::m_sT)), file::ReadReal(xml.GetAttrib(A::m_sG)),
                 file::ReadReal(xml.GetAttrib(A::m_sC)), file::ReadReal(xml.GetAttrib(A::m_sH))});
        }
    }
    tables.agentProps.emplace_back(Text(xml, A::m_sN), rows, *id);
}

void ReadAgent(CMarkup& xml, Tables& tables) {
    const std::optional<LONG> id = ReadId(xml);
    if (!id) return;
    std::optional<LONG> propId;
    std::optional<std::wstring> description;
    {
        file::Inside inside(xml);
        if (xml.FindElem(A::m_sAgentProp)) propId = ReadId(xml);
        if (propId && xml.FindElem(A::m_sDescription)) description = xml.GetData().str();
    }
    if (!propId || !description) return;
    tables.agents.emplace_back(Text(xml, A::m_sN), *description, *propId, *id);
}

// A flag whose "val" is missing keeps its value.
void ReadFlagValue(const CMarkup& xml, bool& flag) {
    if (const CString value = xml.GetAttrib(A::m_sVal); !value.IsEmpty())
        flag = file::ReadFlag(value);
}

void ReadNet(CMarkup& xml, Tables& tables) {
    const std::optional<LONG> id = ReadId(xml);
    if (!id) return;
    std::wstring marking;
    std::wstring description;
    LONG agentId = 0;
    double temperature = 0;
    double pressure = 0;
    NetFlags flags;
    VisitChildren(xml, [&](const CString& tag) {
        if (tag == A::m_sMarking) {
            marking = Text(xml, A::m_sM);
        } else if (tag == A::m_sAgent) {
            agentId = file::ReadInt(xml.GetAttrib(A::m_sId));
        } else if (tag == A::m_sTemperature) {
            temperature = file::ReadReal(xml.GetAttrib(A::m_sT));
        } else if (tag == A::m_sPressure) {
            pressure = file::ReadReal(xml.GetAttrib(A::m_sP));
        } else if (tag == A::m_sDescription) {
            description = xml.GetData().str();
        } else if (tag == A::m_sFlags) {
            VisitChildren(xml, [&](const CString& flag) {
                if (flag == A::m_sForce) ReadFlagValue(xml, flags.m_Force);
                if (flag == A::m_sFromSource) ReadFlagValue(xml, flags.m_FromSource);
                if (flag == A::m_sPair) ReadFlagValue(xml, flags.m_Pair);
                if (flag == A::m_sPairName && flags.m_Pair) flags.m_PairName = Text(xml, A::m_sVal);
            });
        }
    });
    tables.nets.emplace_back(marking, description, agentId, temperature, pressure, flags, *id);
}

void ReadSource(CMarkup& xml, Tables& tables) {
    const std::optional<LONG> id = ReadId(xml);
    if (!id) return;
    std::wstring marking;
    std::wstring description;
    std::vector<LONG> systems;
    int scheme = 0;
    {
        file::Inside inside(xml);
        if (!xml.FindElem(A::m_sNumber)) return;
        marking = Text(xml, A::m_sN);
        if (!xml.FindElem(A::m_sName)) return;
        description = Text(xml, A::m_sN);
        if (!xml.FindElem(A::m_sSystems)) return;
        ReadIdList(xml, systems);
        if (xml.FindElem(A::m_sScheme)) scheme = file::ReadInt(xml.GetAttrib(A::m_sNum));
    }
    CSource& source = tables.sources.emplace_back(marking, description, systems, *id);
    source.SetScheme(scheme);
}

void ReadInfo(CMarkup& xml, CConsumerInfo& info) {
    const std::span<const InfoField> fields = InfoFields();
    VisitChildren(xml, [&](const CString& tag) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const InfoField& f) { return tag == f.tag; });
        if (field == fields.end()) return;
        field->read(info, field->elementText ? xml.GetData() : xml.GetAttrib(A::m_sVal));
    });
}

// The loads of one of a consumer's systems; none when its "loads" is missing
// or lacks one of the values that must be there.
std::optional<SystemProp> ReadSystemLoads(CMarkup& xml) {
    file::Inside inSystem(xml);
    if (!xml.FindElem(A::m_sLoads)) return std::nullopt;
    SystemProp loads;
    if (Version(xml) < 1) return loads;
    file::Inside inLoads(xml);
    for (const LoadField& field : RequiredLoadFields()) {
        if (!xml.FindElem(field.tag)) return std::nullopt;
        const CString value = xml.GetAttrib(A::m_sVal);
        if (value.IsEmpty()) return std::nullopt;
        loads.*field.value = file::ReadReal(value);
    }
    if (xml.FindElem(A::m_sScheme)) loads.m_Scheme = file::ReadInt(xml.GetAttrib(A::m_sNum));
    for (const LoadField& field : LaterLoadFields()) {
        if (xml.FindElem(field.tag)) loads.*field.value = file::ReadReal(xml.GetAttrib(A::m_sVal));
    }
    return loads;
}

void ReadConsumerSystems(CMarkup& xml, SystemPropMap& systems) {
    file::Inside inside(xml);
    while (xml.FindElem(A::m_sSystem)) {
        const std::optional<LONG> id = ReadId(xml);
        if (!id) continue;
        if (const std::optional<SystemProp> loads = ReadSystemLoads(xml)) systems[*id] = *loads;
    }
}

void ReadConsumer(CMarkup& xml, Tables& tables) {
    const std::optional<LONG> id = ReadId(xml);
    if (!id) return;
    std::wstring genPlanPos;
    std::wstring description;
    CConsumerInfo info;
    SystemPropMap systems;
    VisitChildren(xml, [&](const CString& tag) {
        if (tag == A::m_sName) {
            description = Text(xml, A::m_sN);
        } else if (tag == A::m_sNumber) {
            genPlanPos = Text(xml, A::m_sN);
        } else if (tag == A::m_sInfo) {
            if (Version(xml) >= 1) ReadInfo(xml, info);
        } else if (tag == A::m_sSystems) {
            ReadConsumerSystems(xml, systems);
        }
    });
    tables.consumers.emplace_back(genPlanPos, description, info, systems, *id);
}

struct Section {
    const wchar_t* tag;
    const wchar_t* entryTag;
    void (*readEntry)(CMarkup& xml, Tables& tables);
};

constexpr Section kSections[] = {
    {A::m_sSystems, A::m_sSystem, &ReadSystem}, {A::m_sAgentsProp, A::m_sAgentProp, &ReadAgentProp},
    {A::m_sAgents, A::m_sAgent, &ReadAgent},    {A::m_sNets, A::m_sNet, &ReadNet},
    {A::m_sSources, A::m_sSource, &ReadSource}, {A::m_sConsumers, A::m_sConsumer, &ReadConsumer},
};

}  // namespace

Tables ReadSections(CMarkup& xml) {
    Tables tables;
    VisitChildren(xml, [&](const CString& tag) {
        const auto section = std::find_if(std::begin(kSections), std::end(kSections),
                                          [&](const Section& s) { return tag == s.tag; });
        // A section of an earlier layout (version below 1) is not read.
        if (section == std::end(kSections) || Version(xml) < 1) return;
        file::Inside inside(xml);
        while (xml.FindElem(section->entryTag)) section->readEntry(xml, tables);
    });
    return tables;
}

}  // namespace wl::BaseModel::modelfile

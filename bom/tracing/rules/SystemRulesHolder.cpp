/*
 * Answers which devices of a pipe network may be put together, and which catalogue rows of one fit
 * another. Load reads the rules per system and derives the composing graph from them, so rules and
 * graph have to change together. The name and document queries walk the graph only; the row query
 * finds both devices' vertices, goes back from each to its rule and tests the table rows with the
 * two rules. Rules are handed out by reference into m_systems, so a reference must not be kept
 * across a later successful Load.
 */
#include "bom/tracing/rules/SystemRulesHolder.h"

#include <algorithm>

#include "bom/catalogue/Catalogue.h"
#include "bom/tracing/KeyWords.h"

namespace tracing {

namespace {

// The device kind a system's "line" rules name for its pipe.
const wchar_t* const kPipeDeviceName = L"Труба";

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const CString& key) {
    // The returned pointer leads into the map and holds only while the entry stays there.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

void SortUnique(std::vector<CString>& texts) {
    std::sort(texts.begin(), texts.end());
    // unique drops only neighbouring repeats, hence the sort before it.
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

}  // namespace

bool CSystemRulesHolder::Load(const CString& path) {
    if (!ReadTracingRules(path, m_systems)) return false;
    // Runs only after a successful read; after a failed one the old rules and the old graph still
    // match.
    FillComposingGraph();
    return true;
}

const DeviceRules& CSystemRulesHolder::GetDevRules(const CString& pipe,
                                                   const CString& deviceType) const {
    const SystemRule* system = Find(m_systems, pipe);
    const DeviceRules* rules = system != nullptr ? Find(*system, deviceType) : nullptr;
    // The shared empty list lets callers loop over the result without testing for an unknown
    // system.
    return rules != nullptr ? *rules : m_emptyRules;
}

const DeviceRule& CSystemRulesHolder::GetDevRule(const CString& pipe, const CString& deviceType,
                                                 const CString& name, const CString& gost) const {
    const DeviceRules& rules = GetDevRules(pipe, deviceType);
    const auto found = std::find_if(rules.begin(), rules.end(), [&](const DeviceRule& rule) {
        return rule.m_name == name && (gost == TracingKeyWords::s_Gost || rule.m_gost == gost);
    });
    // A miss is told by the address of m_emptyRule, as FillComposingGraph does, so this must
    // return the member itself and not a copy.
    return found != rules.end() ? *found : m_emptyRule;
}

void CSystemRulesHolder::FillComposingGraph() {
    m_composingGraph = ComposingGraph();
    // Its values are vertex indices of the old graph, so both are reset together.
    m_vertexByDevice.clear();
    // The map is sorted by key, so the first system to list a device is the one with the lowest
    // pipe document, not the one that stands first in the file.
    for (const auto& [pipe, deviceTypes] : m_systems) {
        if (!deviceTypes.contains(TracingKeyWords::s_Line)) continue;
        // The word s_Gost stands for any document here, so the first pipe rule of the system
        // serves as its hub.
        const DeviceRule& pipeRule =
            GetDevRule(pipe, TracingKeyWords::s_Line, kPipeDeviceName, TracingKeyWords::s_Gost);
        if (&pipeRule == &m_emptyRule) continue;
        AddComposingGraphEdges(pipe, deviceTypes, TracingKeyWords::s_Line, pipeRule);
    }
}

void CSystemRulesHolder::AddComposingGraphEdges(const CString& system,
                                                const SystemRule& deviceTypes,
                                                const CString& pipeTag,
                                                const DeviceRule& pipeRule) {
    const ComposingVertex pipe{pipeRule.m_name, pipeRule.m_gost, pipeTag, system};
    for (const auto& [tag, rules] : deviceTypes) {
        for (const DeviceRule& rule : rules) {
            // A device joins the pipe of the first system that lists it.
            if (FindVertex(rule.m_name, rule.m_gost)) continue;
            // The pipe is looked up by name and document too: two systems whose pipe rules agree
            // in both share one vertex, and the devices of both then hang on it.
            const Index pipeIndex = FindOrAddVertex(pipe);
            const Index deviceIndex = FindOrAddVertex({rule.m_name, rule.m_gost, tag, system});
            if (m_composingGraph.FindEdge(pipeIndex, deviceIndex) == ComposingGraph::kNone) {
                m_composingGraph.AddEdge({}, m_composingGraph.GetEdgeMap().size(), pipeIndex,
                                         deviceIndex);
            }
        }
    }
}

CSystemRulesHolder::Index CSystemRulesHolder::FindOrAddVertex(const ComposingVertex& vertex) {
    if (const auto found = FindVertex(vertex.name, vertex.gost)) return *found;
    // The count serves as the next free index, 0 for the first vertex and 1 for the second. This
    // holds because vertices are only added between two resets of the graph.
    const Index index = m_composingGraph.GetVertexMap().size();
    m_composingGraph.AddVertex(vertex, index);
    m_vertexByDevice.emplace(std::pair(vertex.name, vertex.gost), index);
    return index;
}

std::optional<CSystemRulesHolder::Index> CSystemRulesHolder::FindVertex(const CString& name,
                                                                        const CString& gost) const {
    const auto found = m_vertexByDevice.find({name, gost});
    if (found == m_vertexByDevice.end()) return std::nullopt;
    return found->second;
}

std::vector<const ComposingVertex*> CSystemRulesHolder::Reachable(const CString& name,
                                                                  const CString& gost) const {
    std::vector<const ComposingVertex*> reached;
    const auto start = FindVertex(name, gost);
    std::vector<Index> path;
    // An unknown device or a failed walk gives an empty list.
    if (!start || !m_composingGraph.GetWFSVertexPath(*start, path)) return reached;
    for (const Index index : path) reached.push_back(m_composingGraph.GetVertex(index));
    return reached;
}

void CSystemRulesHolder::PickUpDevicesNames(const CString& name, const CString& gost,
                                            std::vector<CString>& names) const {
    // The walk includes its start, so the device's own name is in the list as well.
    for (const ComposingVertex* vertex : Reachable(name, gost)) names.push_back(vertex->name);
    SortUnique(names);
}

void CSystemRulesHolder::PickUpDeviceGosts(const CString& name, const CString& gost,
                                           const CString& otherName,
                                           std::vector<CString>& gosts) const {
    for (const ComposingVertex* vertex : Reachable(name, gost)) {
        if (vertex->name == otherName) gosts.push_back(vertex->gost);
    }
    SortUnique(gosts);
}

const DeviceRule& CSystemRulesHolder::RuleOf(const ComposingVertex& vertex) const {
    // The vertex remembers where the device was first listed, so a device present in several
    // systems is judged by the rule of that one alone.
    return GetDevRule(vertex.system, vertex.deviceType, vertex.name, vertex.gost);
}

void CSystemRulesHolder::PickUpDevicesRows(const CString& name, const CString& gost,
                                           const ParamMap& info, const CString& otherName,
                                           const CString& otherGost,
                                           const std::vector<spec::StrTablePair>& otherTables,
                                           std::vector<spec::CatalogueRow>& rows) const {
    const auto known = FindVertex(name, gost);
    const auto other = FindVertex(otherName, otherGost);
    if (!known || !other) return;
    const DeviceRule& knownRule = RuleOf(*m_composingGraph.GetVertex(*known));
    const DeviceRule& otherRule = RuleOf(*m_composingGraph.GetVertex(*other));
    for (const spec::StrTablePair& table : otherTables) {
        for (const spec::CatalogueRow& row : table.rows) {
            // Fresh for each row, so no value of the previous row can fill a gap in this one.
            ParamMap rowMap;
            spec::ConvertVecToMap(row, rowMap);
            // Each rule is tried as the owner, with its own device's data before the partner's.
            // One success is enough, and the row is added once even if both would pass.
            if (knownRule.CheckAssemblyWith(otherRule, info, rowMap) ||
                otherRule.CheckAssemblyWith(knownRule, rowMap, info)) {
                rows.push_back(row);
            }
        }
    }
}

void CSystemRulesHolder::PickUpDevicesProps(const CString& name, const CString& gost,
                                            const CCatalogue& catalogue, const ParamMap& info,
                                            const CString& otherName, const CString& otherGost,
                                            const CString& otherDocument,
                                            std::vector<spec::CatalogueRow>& rows) const {
    // Two documents are in play: otherDocument selects the catalogue tables, otherGost the vertex
    // and through it the rule.
    PickUpDevicesRows(name, gost, info, otherName, otherGost,
                      catalogue.GetDevTables(otherName, otherDocument), rows);
}

void CSystemRulesHolder::CompleteInfoMap(const ParamMap& source, const DeviceRule& rule,
                                         ParamMap& target) {
    for (const auto& [systemKey, deviceKey] : rule.m_imports) {
        const CString* value = Find(source, systemKey);
        // With an import (D, d) and D = 57 in the source, a target without d gets d = 57, while
        // one that has d = 60 keeps it. When two imports name the same device key, the first whose
        // system key the source has wins.
        if (value != nullptr && !target.contains(deviceKey)) target.emplace(deviceKey, *value);
    }
}

}  // namespace tracing

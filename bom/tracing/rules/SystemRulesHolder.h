#pragma once
// The tracing rules: by pipe standard document and device type, the device rules of the
// network system; and the composing graph, which joins every device of a system to its pipe
// and so tells which devices may be put together.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "bom/tracing/graph/BaseEdge.h"
#include "bom/tracing/graph/BaseGraph.h"
#include "bom/tracing/rules/DeviceRule.h"

class CCatalogue;

namespace tracing {

// By device-type tag ("line", "tee", "trans", "branch", ...).
using SystemRule = std::map<CString, DeviceRules>;
// By the standard document of the system's pipe.
using SystemRules = std::map<CString, SystemRule>;

struct ComposingVertex {
    CString name;
    CString gost;
    CString deviceType;
    CString system;
};

class CRulesEdge : public CBaseEdge {
public:
    double GetLength() const override { return 0.0; }
};

class CSystemRulesHolder {
public:
    // Replaces the systems by those of the file and rebuilds the composing graph; false, with
    // nothing changed, for a file that cannot be read or whose root is not "tracing".
    bool Load(const CString& path);

    const SystemRules& GetRules() const { return m_systems; }
    // The rules of that system and device type; the empty list when either is unknown.
    const DeviceRules& GetDevRules(const CString& pipe, const CString& deviceType) const;
    // The first rule of that name and document ("gost" takes any); an empty rule when none.
    const DeviceRule& GetDevRule(const CString& pipe, const CString& deviceType,
                                 const CString& name, const CString& gost) const;

    // Add to the list the names (or, of the other device, the documents) the composing graph
    // reaches from the device, then sort the list and drop repeats.
    void PickUpDevicesNames(const CString& name, const CString& gost,
                            std::vector<CString>& names) const;
    void PickUpDeviceGosts(const CString& name, const CString& gost, const CString& otherName,
                           std::vector<CString>& gosts) const;
    // Appends the rows of the other device's tables that can be assembled with the known
    // device, by the rule of either; nothing when either device has no vertex.
    void PickUpDevicesRows(const CString& name, const CString& gost, const ParamMap& info,
                           const CString& otherName, const CString& otherGost,
                           const std::vector<spec::StrTablePair>& otherTables,
                           std::vector<spec::CatalogueRow>& rows) const;

    // As PickUpDevicesRows over the catalogue's tables of the other device's document.
    void PickUpDevicesProps(const CString& name, const CString& gost, const CCatalogue& catalogue,
                            const ParamMap& info, const CString& otherName,
                            const CString& otherGost, const CString& otherDocument,
                            std::vector<spec::CatalogueRow>& rows) const;

    // Copies the imported values the target lacks from the source.
    static void CompleteInfoMap(const ParamMap& source, const DeviceRule& rule, ParamMap& target);

private:
    using ComposingGraph = CBaseGraph<ComposingVertex, CRulesEdge>;
    using Index = ComposingGraph::Index;

    void FillComposingGraph();
    void AddComposingGraphEdges(const CString& system, const SystemRule& deviceTypes,
                                const CString& pipeTag, const DeviceRule& pipeRule);
    Index FindOrAddVertex(const ComposingVertex& vertex);
    std::optional<Index> FindVertex(const CString& name, const CString& gost) const;
    // The vertices reachable from the device, itself first.
    std::vector<const ComposingVertex*> Reachable(const CString& name, const CString& gost) const;
    const DeviceRule& RuleOf(const ComposingVertex& vertex) const;

    DeviceRules m_emptyRules;
    DeviceRule m_emptyRule;
    SystemRules m_systems;
    ComposingGraph m_composingGraph;
    std::map<std::pair<CString, CString>, Index> m_vertexByDevice;
};

// Reads the tracing rules file into the systems; false when it cannot be read or its root
// is not "tracing".
bool ReadTracingRules(const CString& path, SystemRules& systems);

}  // namespace tracing

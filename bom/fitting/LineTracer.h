#pragma once
// The fitting selection along one section of a network: the pipe cut into standard pieces,
// couplings or flanges at their joints, the insulation, the pieces of casings and the
// supports the host laid on the section, all stored on the section's edge.

#include "bom/tracing/graph/NetEdge.h"

class CCatalogue;

namespace tracing {

class CSystemRulesHolder;
struct DeviceRule;

class CLineTracer {
public:
    // `scale`: drawing units per metre; below 1e-6 each edge gives its own.
    CLineTracer(const CSystemRulesHolder& rules, const CCatalogue& catalogue, double scale);

    // False when the section has no line rules for its pipe, a casing lacks its length, or its
    // insulation cannot be configured; what was placed before stays.
    bool TraceEdge(CNetEdge& edge) const;

private:
    bool ApplyLineRules(CNetEdge& edge, const PipeInfo& pipe, double scale, double length,
                        const AcGePoint3d& from, const AcGePoint3d& to,
                        const ParamMap& pieceParams) const;
    bool CutPipe(CNetEdge& edge, const PipeInfo& pipe, double scale, double length,
                 const AcGePoint3d& from, const AcGePoint3d& to, const ParamMap& pieceParams) const;
    // Couplings (point devices) or flanges (line devices) at the joints of the line devices.
    template <class Joint>
    bool PlaceAtJoints(CNetEdge& edge, const PipeInfo& pipe, const DeviceRule& rule, double scale,
                       const AcGePoint3d& from, const AcGePoint3d& to,
                       const wchar_t* failure) const;
    bool PickRow(const PipeInfo& pipe, const DeviceRule& rule, CAbstructDevice& device) const;
    bool AddInsulation(CNetEdge& edge) const;

    const CSystemRulesHolder& m_rules;
    const CCatalogue& m_catalogue;
    double m_scale;
};

}  // namespace tracing

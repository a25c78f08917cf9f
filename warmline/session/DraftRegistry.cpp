/*
 * Passes the session's requests on to the function pointers the folders registered, and answers
 * with an empty part, false or no action where none is set.
 */
#include "warmline/session/DraftRegistry.h"

namespace wl {

CDraftPart CDraftRegistry::Make(DraftSlot slot, const CObjectCache& cache,
                                const DraftParts& built) const {
    const Maker make = m_makers[static_cast<std::size_t>(slot)];
    return make != nullptr ? make(cache, built) : CDraftPart();
}

CDraftPart CDraftRegistry::MakeTree(CWLDraft& draft) const {
    return m_tree != nullptr ? m_tree(draft) : CDraftPart();
}

void CDraftRegistry::BuildGraph(CWLDraft& draft, CTraceGraph& graph) const {
    if (m_graph != nullptr) m_graph(draft, graph);
}

bool CDraftRegistry::MarkAt(CWLDraft& draft, const AcGePoint2d& point, double& mark,
                            const AcGePoint2d& start, const AcGePoint2d& end, bool design) const {
    // Without a callback `mark` keeps the value the caller gave it.
    return m_markAt != nullptr && m_markAt(draft, point, mark, start, end, design);
}

void CDraftRegistry::MarksAlong(CWLDraft& draft, const AcGePoint2dArray& path,
                                std::vector<const dtm::CGroundMark*>& marks, bool design) const {
    if (m_marksOnLine != nullptr) m_marksOnLine(draft, path, marks, design);
}

void CDraftRegistry::CheckTraces(CWLDraft& draft) const {
    // Checks run in the order they were added; a check registered twice runs twice.
    for (const Check check : m_checks) check(draft);
}

}  // namespace wl

/*
 * Forwards the session's public calls to its implementation object, which holds the state. Most
 * getters hand out references into that object, so they are valid only as long as the session
 * lives. Two parts are refreshed on demand: the terrain model when its faces have changed, and the
 * trace graph when none is cached.
 */
#include "warmline/session/WLDraft.h"

#include "warmline/session/WLDraftImpl.h"

namespace wl {

// The implementation is built before m_impl is set, so nothing in its construction may call back
// through this handle.
CWLDraft::CWLDraft(const CString& path) : m_impl(std::make_unique<CWLDraftImpl>(*this, path)) {}

// Defaulted here because unique_ptr needs the complete CWLDraftImpl to delete it.
CWLDraft::~CWLDraft() = default;

bool CWLDraft::Load() { return m_impl->Load(); }

const CString& CWLDraft::GetPath() const { return m_impl->path; }

void CWLDraft::MarkAsSideDraft() { m_impl->sideDraft = true; }

bool CWLDraft::IsSideDraft() const { return m_impl->sideDraft; }

CDwgCatalog& CWLDraft::GetDwgCatalog() { return m_impl->dwgCatalog; }

CCoordSystem& CWLDraft::GetCoordSystem() { return m_impl->coordSystem; }

void CWLDraft::GetCoordSystem(CCoordSystem& coordSystem) const {
    coordSystem = m_impl->coordSystem;
}

int CWLDraft::GetScale() const { return m_impl->coordSystem.GetScale(); }

dezudi::CDezudiTemplateHolder& CWLDraft::GetDezudiTemplateHolder() {
    return m_impl->dezudiTemplates;
}

// When a reread fails the model is still returned, and the next call tries again.
dtm::CDtm& CWLDraft::GetDtm() { return m_impl->Terrain(); }

CTraceModel& CWLDraft::GetTraceModel() { return m_impl->traceModel; }

CDraftBinder& CWLDraft::GetDraftBinder() { return m_impl->binder.As<CDraftBinder>(); }

CWnd* CWLDraft::GetCollisionResultWindow() const { return m_impl->collisionWindow; }

std::vector<CollisionRuleSet>& CWLDraft::GetCollisionRuleSets() {
    return m_impl->collisionRuleSets;
}

const CString& CWLDraft::GetLastCommand() const { return m_impl->lastCommand; }

bool CWLDraft::HasDtmLayers() const {
    return !m_impl->designLayers.empty() || !m_impl->existingLayers.empty();
}

bool CWLDraft::HasExternalRefs() const { return !m_impl->externalRefs.empty(); }

// Overwrites the caller's list even when there are no references; false then means an empty list.
bool CWLDraft::GetExternalRefs(std::vector<XRefInfo>& refs) const {
    refs = m_impl->externalRefs;
    return !refs.empty();
}

bool CWLDraft::SaveDocumentData() { return m_impl->SaveDocumentData(); }

bool CWLDraftImpl::BuildTraceGraph() {
    ResetTraceGraph();
    traceGraph = new CTraceGraph();
    // The member is already set here, so a GetTraceGraph call during the fill gets the partial
    // graph instead of starting another build.
    DraftRegistry().BuildGraph(owner, *traceGraph);
    return true;
}

// Graph pointers handed out earlier dangle after this; the null makes the next GetTraceGraph build
// anew.
void CWLDraftImpl::ResetTraceGraph() {
    delete traceGraph;
    traceGraph = nullptr;
}

CTraceGraph* CWLDraft::GetTraceGraph() {
    if (m_impl->traceGraph == nullptr) m_impl->BuildTraceGraph();
    return m_impl->traceGraph;
}

void CWLDraft::ResetTraceGraph() { m_impl->ResetTraceGraph(); }

// The collection list picks one of three forms per row: a getter pair, a non-const getter alone,
// or nothing.
#define WL_DRAFT_ACCESSOR(Stem, Namespace, Name)                                          \
    Namespace::Name& CWLDraft::Get##Stem() { return m_impl->Stem.As<Namespace::Name>(); } \
    const Namespace::Name& CWLDraft::Get##Stem() const {                                  \
        return m_impl->Stem.As<Namespace::Name>();                                        \
    }
#define WL_DRAFT_MUTABLE_ACCESSOR(Stem, Namespace, Name) \
    Namespace::Name& CWLDraft::Get##Stem() { return m_impl->Stem.As<Namespace::Name>(); }
#define WL_DRAFT_NO_ACCESSOR(Stem, Namespace, Name)
WL_DRAFT_COLLECTIONS(WL_DRAFT_ACCESSOR, WL_DRAFT_MUTABLE_ACCESSOR, WL_DRAFT_NO_ACCESSOR)
#undef WL_DRAFT_ACCESSOR
#undef WL_DRAFT_MUTABLE_ACCESSOR
#undef WL_DRAFT_NO_ACCESSOR

}  // namespace wl

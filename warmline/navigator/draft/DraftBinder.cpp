// The root of a drawing's tree and the dispatch of the collections' reports by kind code.

#include "platform/ui/controls/TreeCtrl.h"
#include "warmline/navigator/ItemKinds.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/SectionRows.h"
#include "warmline/session/DraftRegistry.h"

namespace wl {

namespace {

enum class Follow { Plan, Nothing, Segment, Unknown };

// The plan objects' codes, the profile objects' codes (whose changes the tree does not
// follow), a changed trace segment, and the codes the tree knows nothing of.
Follow FollowOf(int kind) {
    if (kind == 100 || kind == 101 || (kind >= 110 && kind <= 119)) return Follow::Plan;
    if ((kind >= 102 && kind <= 106) || kind == 108 || kind == 109 || kind == 120 || kind == 121)
        return Follow::Nothing;
    if (kind == 140) return Follow::Segment;
    return Follow::Unknown;
}

}  // namespace

CDraftBinder::CDraftBinder() : CSectionBinder(kDraftItem, kDraftItem, DraftRows) {}

void CDraftBinder::SetDraft(CWLDraft* draft) {
    CSectionBinder::SetDraft(draft);
    m_plan.SetDraft(draft);
    m_profiles.SetDraft(draft);
    m_traceCuts.SetDraft(draft);
    m_scheme.SetDraft(draft);
}

bool CDraftBinder::FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM) {
    if (tree == nullptr || item == nullptr) return false;
    CSectionBinder* sections[] = {&m_plan, &m_profiles, &m_traceCuts, &m_scheme};
    HTREEITEM items[std::size(sections)];
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        items[i] = InsertObjectItem(tree, item, sections[i]);
        if (items[i] == nullptr) return false;
    }
    const HTREEITEM lost = GetLostObjectsItem(tree, true);
    if (lost == nullptr) return false;
    for (std::size_t i = 0; i < std::size(sections); ++i)
        if (!sections[i]->FillTree(tree, items[i], lost)) return false;
    DropEmptyLostObjectsItem(tree);
    tree->Expand(item, TVE_EXPAND);
    return true;
}

bool CDraftBinder::UpdateObjectItem(CTreeCtrl* tree, int kind, CObjPropBinder* object) {
    if (GetLostObjectsItem(tree, true) == nullptr) return false;
    const Follow follow = FollowOf(kind);
    if (follow == Follow::Plan) m_plan.ReplaceObject(tree, kind, object);
    if (follow == Follow::Segment) m_plan.UpdateSegment(tree, object);
    DropEmptyLostObjectsItem(tree);
    return follow != Follow::Unknown;
}

void RegisterDraftTree(CDraftRegistry& registry) {
    registry.SetTreeMaker([](CWLDraft& draft) {
        auto binder = std::make_unique<CDraftBinder>();
        binder->SetDraft(&draft);
        return CDraftPart::Of(std::move(binder));
    });
}

}  // namespace wl

// The plan section: the trace segments under the plan item, each plan object under every
// segment it lies on.

#include "platform/ui/controls/TreeCtrl.h"
#include "warmline/navigator/ItemKinds.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/DraftObjects.h"
#include "warmline/navigator/draft/SectionRows.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl {

namespace {

geometry::polyline2d LineOf(const plan::CTraceSegmentObject& segment) {
    AcGePoint2dArray points;
    segment.GetPoints(points);
    return geometry::polyline2d(points);
}

}  // namespace

CPlanBinder::CPlanBinder() : CSectionBinder(kPlanItem, kPlanItem, PlanRows) {}

// Segments get their items first, because the table of those items and their lines decides where
// the objects go. Without a drawing nothing is inserted, yet the result is true; only a missing
// plan item gives false.
bool CPlanBinder::FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) {
    if (item == nullptr) return false;
    TraceTable traces;
    if (m_draft != nullptr)
        ForEachBinder(m_draft->GetTraceCollection(), [&](plan::CTraceSegmentObject& segment) {
            // A segment the tree refuses stays out of the table, so no object is placed under a
            // null item.
            if (const HTREEITEM placed = InsertObjectItem(tree, item, &segment))
                traces.emplace(placed, LineOf(segment));
        });
    PlaceObjects(tree, lostItem, traces);
    return true;
}

void CPlanBinder::PlaceObjects(CTreeCtrl* tree, HTREEITEM lostItem, const TraceTable& traces) {
    if (m_draft == nullptr || tree == nullptr) return;
    ForEachPlanObject(*m_draft, [&](CObjPropBinder& object) {
        PlaceObjectOnTraces(tree, traces, lostItem, &object);
    });
}

// Sends a trace segment to UpdateSegment and moves any other object by removing all its items and
// placing it anew. A segment is recognised by identity: the collection must return this very
// binder for its entity id.
bool CPlanBinder::ReplaceObject(CTreeCtrl* tree, int, CObjPropBinder* object) {
    if (tree == nullptr) return false;
    // A segment placed as an object would lie on no line and take the objects under it along.
    if (m_draft != nullptr && object != nullptr &&
        m_draft->GetTraceCollection().FindById(object->GetPropFiller()->GetObjectId()) == object)
        return UpdateSegment(tree, object);
    // The object may stand under several segments, so every old item goes before the new places
    // are worked out.
    RemoveObjectItems(tree, tree->GetRootItem(), object);
    PlaceObjectOnTraces(tree, TracesOfTree(tree), GetLostObjectsItem(tree, true), object);
    return true;
}

bool CPlanBinder::UpdateSegment(CTreeCtrl* tree, CObjPropBinder* segment) {
    if (tree == nullptr || m_draft == nullptr || segment == nullptr) return false;
    const HTREEITEM root = tree->GetRootItem();
    // A segment its collection does not know has nothing to update, which counts as success.
    if (m_draft->GetTraceCollection().FindById(segment->GetPropFiller()->GetObjectId()) == nullptr)
        return true;
    HTREEITEM item = FindItemByBinder(tree, root, segment);
    if (item == nullptr) {
        const HTREEITEM planItem = FindChildByText(tree, root, kPlanItem);
        // Without a plan item the tree has no place for segments, so there is nothing to do.
        if (planItem == nullptr) return true;
        item = InsertObjectItem(tree, planItem, segment);
    }
    // Each object is placed again over all segments, so none is shown twice.
    ForEachPlanObject(*m_draft,
                      [&](CObjPropBinder& object) { RemoveObjectItems(tree, root, &object); });
    // The table is read from the tree only now, so it includes the item inserted above and the
    // segment's present line.
    PlaceObjects(tree, GetLostObjectsItem(tree, true), TracesOfTree(tree));
    // Selecting an item that is already selected sends no selection change, so the root is
    // selected in between to make the second call count as one.
    tree->SelectItem(root);
    tree->SelectItem(item);
    return true;
}

// Rebuilds the table that FillTree made, from the items now under the plan item. The lines are
// taken from the collection's segments on each call and not kept, so a segment that was moved
// yields its new line.
TraceTable CPlanBinder::TracesOfTree(CTreeCtrl* tree) const {
    TraceTable traces;
    const HTREEITEM planItem = FindChildByText(tree, tree->GetRootItem(), kPlanItem);
    if (planItem == nullptr || m_draft == nullptr) return traces;
    for (HTREEITEM child = tree->GetChildItem(planItem); child != nullptr;
         child = tree->GetNextSiblingItem(child)) {
        CObjPropBinder* binder = ItemBinder(tree, child);
        IPropFiller* filler = binder != nullptr ? binder->GetPropFiller() : nullptr;
        // Children without a valid binder are passed over, since their segment can't be asked for
        // its id.
        if (filler == nullptr) continue;
        if (const plan::CTraceSegmentObject* segment =
                m_draft->GetTraceCollection().FindById(filler->GetObjectId()))
            traces.emplace(child, LineOf(*segment));
    }
    return traces;
}

}  // namespace wl

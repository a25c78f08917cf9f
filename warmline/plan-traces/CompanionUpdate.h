#pragma once
// What the channel and the drainage builders do alike with a collection of
// companions: give the segment exactly one companion on the new vertices, erase
// the segment's companions, and erase other segments' companions lying at the
// same place.

#include <memory>
#include <vector>

#include "plinth/database/Layers.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

template <class Collection>
bool ReplaceCompanion(Collection& collection, const CTraceSegmentObject& segment,
                      const AcGePoint2dArray& vertices) {
    using Object = typename Collection::Pointer::element_type;
    std::vector<typename Collection::Pointer> owned;
    if (!collection.FindByTrace(segment.getObjectId(), owned)) {
        auto made = std::make_shared<Object>(segment.getHandle());
        return made->SetVertices(vertices) && collection.CreateObject(made);
    }
    for (std::size_t i = 1; i < owned.size(); ++i)
        if (!collection.EraseObject(owned[i].get())) return false;
    return owned.front()->SetVertices(vertices) && collection.UpdateObject(owned.front().get());
}

template <class Collection>
bool EraseCompanions(Collection& collection, const CTraceSegmentObject& segment) {
    std::vector<typename Collection::Pointer> owned;
    collection.FindByTrace(segment.getObjectId(), owned);
    for (const auto& companion : owned)
        if (!collection.EraseObject(companion.get())) return false;
    return true;
}

// A companion whose owner does not resolve is left alone.
template <class Collection, class Coincides>
bool EraseCoinciding(Collection& collection, const AcDbObjectId& owner, Coincides coincides) {
    // A copy: erasing takes the objects out of the collection's own list.
    const std::vector<typename Collection::Pointer> objects = collection.GetObjects();
    bool all = true;
    for (const auto& companion : objects) {
        AcDbObjectId id;
        if (cmnAcadDB::getObjectId(companion->GetTraceHandle(), id) != Acad::eOk || id == owner)
            continue;
        if (coincides(*companion) && !collection.EraseObject(companion.get())) all = false;
    }
    return all;
}

}  // namespace wl::plan

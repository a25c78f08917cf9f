#pragma once
// The plan objects of one kind along a profile's contour written from the plan model's
// records of that kind: matched by name (each object once, in order; records left over get
// new objects, objects left over are erased) or erased and made anew. A record's station
// gives its plan point: d = station × 1000 / N.

#include <cstddef>
#include <memory>
#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/profile-sync/SyncRecords.h"

namespace wl {

template <class Record, class Collection>
bool UpdatePlanMatched(const geometry::polyline2d& contour, int scale,
                       const std::vector<Record>& records, Collection& collection) {
    std::vector<typename Collection::Pointer> onContour;
    collection.AppendOnLine(contour, onContour);
    for (auto it = onContour.begin(); it != onContour.end();) {
        if (sync::NamedIn((*it)->GetInfo().GetName(), records)) {
            ++it;
            continue;
        }
        if (!collection.EraseObject(it->get())) return false;
        it = onContour.erase(it);
    }
    // Objects sharing a name take the records of that name one each, in order.
    std::vector<bool> taken(onContour.size(), false);
    for (const Record& record : records) {
        Record placed;
        if (!sync::PlacedOnContour(contour, scale, record, placed)) return false;
        std::size_t index = 0;
        while (index < onContour.size() &&
               (taken[index] ||
                !sync::SameName(onContour[index]->GetInfo().GetName(), record.GetName())))
            ++index;
        if (index == onContour.size()) {
            using Object = typename Collection::Pointer::element_type;
            if (!collection.CreateObject(std::make_shared<Object>(placed))) return false;
            continue;
        }
        taken[index] = true;
        onContour[index]->SetInfo(placed);
        if (!collection.UpdateObject(onContour[index].get())) return false;
    }
    for (std::size_t index = 0; index < onContour.size(); ++index)
        if (!taken[index] && !collection.EraseObject(onContour[index].get())) return false;
    return true;
}

template <class Record, class Collection>
bool ReplacePlanObjects(const geometry::polyline2d& contour, int scale,
                        const std::vector<Record>& records, Collection& collection) {
    std::vector<typename Collection::Pointer> onContour;
    collection.AppendOnLine(contour, onContour);
    for (const auto& object : onContour)
        if (!collection.EraseObject(object.get())) return false;
    using Object = typename Collection::Pointer::element_type;
    for (const Record& record : records) {
        Record placed;
        if (!sync::PlacedOnContour(contour, scale, record, placed)) return false;
        if (!collection.CreateObject(std::make_shared<Object>(placed))) return false;
    }
    return true;
}

}  // namespace wl

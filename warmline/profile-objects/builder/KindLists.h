#pragma once
// A kind's list of model records against its collection on one profile. A kind whose objects
// are not made from a record makes none and holds none on a profile.

#include <type_traits>
#include <vector>

class CKestObject;

namespace wl::profile {

template <class Collection, class Record>
concept HoldsRecords =
    std::is_constructible_v<typename Collection::Pointer::element_type, const Record&>;

// An empty list erases the kind from the profile, whatever the erase gives; records make the
// profile's objects match them.
template <class Collection, class Record>
bool UpdateKind(Collection& collection, CKestObject* profile, const std::vector<Record>& records) {
    if constexpr (HoldsRecords<Collection, Record>) {
        if (records.empty()) {
            collection.EraseProfileObjects(profile);
            return true;
        }
        return collection.UpdateProfileObjects(profile, records);
    } else {
        return records.empty();
    }
}

// The records of the profile's objects appended to the list.
template <class Collection, class Record>
void ReadKind(const Collection& collection, CKestObject* profile, std::vector<Record>& records) {
    if constexpr (HoldsRecords<Collection, Record>)
        collection.GetProfileObjects(profile, &records, nullptr);
}

}  // namespace wl::profile

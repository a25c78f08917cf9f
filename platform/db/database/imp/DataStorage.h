#pragma once
// The binary data store of R2013 and later files (their ACDSDATA section), where the modeler
// data of regions and solids lives. The layer does not read the data; it keeps the section
// as read and writes back the records of the objects that are still in the drawing.

#include <string>
#include <utility>
#include <vector>

#include "platform/db/ids/Handle.h"

namespace platform::db {

struct DataStorage {
    using Groups = std::vector<std::pair<int, std::string>>;

    struct Entry {
        // The entry's groups, its type (ACDSSCHEMA, ACDSRECORD) first.
        Groups groups;
        // The object a record holds the data of; null for a schema.
        AcDbHandle owner;
    };

    // The section's own groups before its first entry.
    Groups head;
    std::vector<Entry> entries;

    bool empty() const { return head.empty() && entries.empty(); }
    // Whether a record holds data of the object.
    bool holdsDataOf(AcDbHandle owner) const {
        for (const Entry& entry : entries)
            if (!owner.isNull() && entry.owner == owner) return true;
        return false;
    }
};

}  // namespace platform::db

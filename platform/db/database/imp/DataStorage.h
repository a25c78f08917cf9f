#pragma once
// The binary data store of R2013 and later files (their ACDSDATA section), where the modeler
// data of regions and solids lives. The layer keeps the section as read and writes back the
// records of the objects that are still in the drawing, the data of those moved since moved.

#include <optional>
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
    // The bytes of the record that holds the owner's data, from its groups 310 of hex digits;
    // none when no record holds it.
    std::optional<std::string> bytesOf(AcDbHandle owner) const {
        for (const Entry& entry : entries) {
            if (owner.isNull() || entry.owner != owner) continue;
            std::string bytes;
            for (const auto& [code, hex] : entry.groups)
                for (size_t i = 0; code == 310 && i + 1 < hex.size(); i += 2)
                    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            return bytes;
        }
        return std::nullopt;
    }
};

}  // namespace platform::db

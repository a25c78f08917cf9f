#pragma once
// The binary data store of R2013 and later files (their ACDSDATA section), where the modeler
// data of regions and solids lives. The layer keeps the section as read and writes back the
// records of the objects that are still in the drawing, the data of those moved since moved.

#include <optional>
#include <string>
#include <unordered_map>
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

    bool empty() const { return head.empty() && m_entries.empty(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    void add(Entry entry) {
        if (!entry.owner.isNull()) m_byOwner.try_emplace(entry.owner.value(), m_entries.size());
        m_entries.push_back(std::move(entry));
    }
    // The bytes of the record that holds the owner's data, from its groups 310 of hex digits;
    // empty when they are no hex digits; none when no record holds it. A window over a 3D model
    // asks for every body's.
    std::optional<std::string> bytesOf(AcDbHandle owner) const {
        const auto found = owner.isNull() ? m_byOwner.end() : m_byOwner.find(owner.value());
        if (found == m_byOwner.end()) return std::nullopt;
        std::string bytes;
        for (const auto& [code, hex] : m_entries[found->second].groups) {
            if (code != 310) continue;
            for (size_t i = 0; i + 1 < hex.size(); i += 2) {
                const int high = HexDigit(hex[i]);
                const int low = HexDigit(hex[i + 1]);
                if (high < 0 || low < 0) return std::string();
                bytes += static_cast<char>(high * 16 + low);
            }
        }
        return bytes;
    }

private:
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    }

    std::vector<Entry> m_entries;
    // The first record of each owner, as the search in file order found it.
    std::unordered_map<Adesk::UInt64, size_t> m_byOwner;
};

}  // namespace platform::db

#pragma once
// The starts of the lines a save writes, "name=" in the file's bytes, worked out once per name
// list rather than once per key: the elements of a kind share their keys' lists, so a save of
// many elements meets few lists however many keys it writes.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "converters/start/IniWriter.h"
#include "converters/start/VersionNames.h"

namespace start {

class KeyNameLines {
public:
    explicit KeyNameLines(const CStartVersion& target);

    // The start of the line of a key with these names; null when the target does not know
    // them. The lists must stay as they are while the lines are used. Inline: a save asks for
    // every key.
    const CLineStart* For(const VersionNames& names) {
        const VersionNameList* list = names.List();
        if (list == nullptr) return nullptr;
        for (std::size_t slot = Home(list);; slot = (slot + 1) & (m_slots.size() - 1)) {
            if (m_slots[slot].list == list) return m_slots[slot].line;
            if (m_slots[slot].list == nullptr) return Add(names);
        }
    }

private:
    struct Entry {
        const VersionNameList* list = nullptr;
        const CLineStart* line = nullptr;
    };

    std::size_t Home(const VersionNameList* list) const {
        // Fibonacci hashing: the top bits of the product, which every bit of the address moves.
        const auto address = reinterpret_cast<std::uintptr_t>(list);
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15u) >> m_shift);
    }
    const CLineStart* Add(const VersionNames& names);
    void Place(const Entry& entry);

    CStartVersion m_target;
    // Open addressing, at most half full, a power of two long.
    std::vector<Entry> m_slots;
    int m_shift;
    std::size_t m_used = 0;
    // The lines, where they stay while more are added.
    std::deque<CLineStart> m_lines;
};

}  // namespace start

#pragma once
// The starts of the lines a save writes, "name=" in the file's bytes, worked out once per name
// list rather than once per key: the elements of a kind share their keys' lists, so a save of
// many elements meets few lists however many keys it writes.

#include <cstdint>
#include <deque>
#include <limits>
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
        // The elements of a section repeat their keys' order, so the list that came after the
        // last one before mostly comes after it again: that guess needs no hashing, and the
        // line is known before the key's own memory has come.
        if (m_last != kNone) {
            const std::size_t next = m_slots[m_last].next;
            if (next != kNone && m_slots[next].list == list) {
                m_last = next;
                return m_slots[next].line;
            }
        }
        return Follow(Slot(names));
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    struct Entry {
        const VersionNameList* list = nullptr;
        const CLineStart* line = nullptr;
        // The slot of the list met after this one last time.
        std::size_t next = kNone;
    };

    std::size_t Home(const VersionNameList* list) const {
        // Fibonacci hashing: the top bits of the product, which every bit of the address moves.
        const auto address = reinterpret_cast<std::uintptr_t>(list);
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15u) >> m_shift);
    }
    // The slot of the names' list, added when new.
    std::size_t Slot(const VersionNames& names);
    // Notes `slot` as coming after the last one; its line.
    const CLineStart* Follow(std::size_t slot);
    std::size_t Place(const Entry& entry);

    CStartVersion m_target;
    // Open addressing, at most half full, a power of two long.
    std::vector<Entry> m_slots;
    int m_shift;
    std::size_t m_used = 0;
    std::size_t m_last = kNone;
    // The lines, where they stay while more are added.
    std::deque<CLineStart> m_lines;
};

}  // namespace start

/*
 * Finds the ready line start for a name list by the list's address, not its contents. When the
 * guess in For misses, Slot probes for the list or adds it, then Follow records it as the
 * successor of the last one. A list the target does not know is stored too, with a null line, so
 * its names are checked once.
 */
#include "converters/start/KeyNameLines.h"

#include "converters/start/AnsiText.h"

namespace start {

namespace {

constexpr int kFirstBits = 7;

}  // namespace

KeyNameLines::KeyNameLines(const CStartVersion& target)
    : m_target(target), m_slots(std::size_t{1} << kFirstBits), m_shift(64 - kFirstBits) {}

std::size_t KeyNameLines::Slot(const VersionNames& names) {
    const VersionNameList* list = names.List();
    for (std::size_t slot = Home(list);; slot = (slot + 1) & (m_slots.size() - 1)) {
        if (m_slots[slot].list == list) return slot;
        if (m_slots[slot].list == nullptr) break;
    }
    const CLineStart* line = nullptr;
    if (names.KnownIn(m_target)) {
        std::string bytes;
        AppendAnsiLineText(bytes, names.NameFor(m_target));
        bytes += '=';
        line = &m_lines.emplace_back(std::move(bytes));
    }
    // Growing at half full keeps an empty slot for every probe to stop at: with 128 slots, the
    // 65th list doubles them to 256.
    if (2 * (m_used + 1) > m_slots.size()) {
        // The slots move: what followed what is learnt anew.
        std::vector<Entry> old(m_slots.size() * 2);
        old.swap(m_slots);
        // Twice the slots need one more bit of the hash: a shift of 57 gives 7 bits, 56 gives 8.
        --m_shift;
        m_used = 0;
        m_last = kNone;
        for (const Entry& entry : old)
            if (entry.list != nullptr) Place({entry.list, entry.line});
    }
    return Place({list, line});
}

const CLineStart* KeyNameLines::Follow(std::size_t slot) {
    if (m_last != kNone) m_slots[m_last].next = slot;
    m_last = slot;
    return m_slots[slot].line;
}

std::size_t KeyNameLines::Place(const Entry& entry) {
    std::size_t slot = Home(entry.list);
    while (m_slots[slot].list != nullptr) slot = (slot + 1) & (m_slots.size() - 1);
    m_slots[slot] = entry;
    ++m_used;
    return slot;
}

}  // namespace start

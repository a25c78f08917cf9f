#include "converters/start/KeyNameLines.h"

#include "converters/start/AnsiText.h"

namespace start {

namespace {

constexpr int kFirstBits = 7;

}  // namespace

KeyNameLines::KeyNameLines(const CStartVersion& target)
    : m_target(target), m_slots(std::size_t{1} << kFirstBits), m_shift(64 - kFirstBits) {}

const CLineStart* KeyNameLines::Add(const VersionNames& names) {
    const CLineStart* line = nullptr;
    if (names.KnownIn(m_target)) {
        std::string bytes;
        AppendAnsiLineText(bytes, names.NameFor(m_target));
        bytes += '=';
        line = &m_lines.emplace_back(std::move(bytes));
    }
    if (2 * (m_used + 1) > m_slots.size()) {
        std::vector<Entry> old(m_slots.size() * 2);
        old.swap(m_slots);
        --m_shift;
        m_used = 0;
        for (const Entry& entry : old)
            if (entry.list != nullptr) Place(entry);
    }
    Place({names.List(), line});
    return line;
}

void KeyNameLines::Place(const Entry& entry) {
    std::size_t slot = Home(entry.list);
    while (m_slots[slot].list != nullptr) slot = (slot + 1) & (m_slots.size() - 1);
    m_slots[slot] = entry;
    ++m_used;
}

}  // namespace start

// Groups an object keeps without knowing them go back where they stood: after the pair they
// followed when read, found again by its code and how often that code had come before in its
// subclass (from the subclass marker on), so that a group kept in one subclass does not go
// into another that holds the same codes, nor among the groups every object writes before
// its first marker.

#include <algorithm>
#include <charconv>

#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

bool IsObjectGroup(int code) {
    return code == AcDb::kDxfHandle || code == 105 || code == AcDb::kDxfControlString ||
           (code >= 330 && code < 370);
}

bool DxfPairFiler::readObjectsOwnGroup() const {
    if (!m_flat || m_lastItem == nullptr || !IsObjectGroup(m_lastItem->code)) return false;
    const auto isHandle = [](const DxfPair& pair) { return pair.code == 5 || pair.code == 105; };
    // The reader takes the first handle for the object's; a later one is a group of its own.
    return !isHandle(*m_lastItem) || std::none_of(m_first, m_lastItem, isHandle);
}

void DxfPairFiler::passOwnGroupsBeforeKept() {
    if (m_ownLookedTo < m_lastItem)
        m_ownGroupRead = m_ownGroupRead ||
                         std::any_of(m_ownLookedTo, m_lastItem,
                                     [](const DxfPair& pair) { return !IsObjectGroup(pair.code); });
    m_ownLookedTo = m_cursor;
}

void DxfPairFiler::startKeptRun(DxfPairs& kept, int code, long occurrence, KeptSegment segment,
                                std::string_view subclass) {
    std::string place = std::to_string(code) + ' ' + std::to_string(occurrence) + ' ' +
                        std::to_string(static_cast<int>(segment));
    if (!subclass.empty()) place.append(1, ' ').append(subclass);
    // What follows and is kept joins the run there.
    m_keptEnd = m_cursor;
    m_keptInto = &kept;
    m_keptRunAfter = code;
    kept.push_back({kPlaceCode, std::move(place)});
    kept.insert(kept.end(), m_lastItem, m_cursor);
}

bool DxfPairFiler::joinsKeptRun(const DxfPairs& kept) const {
    return m_lastItem == m_keptEnd && m_keptInto == &kept && !kept.empty();
}

int DxfPairFiler::codeKeptAfter(const DxfPairs& kept) const {
    if (joinsKeptRun(kept)) return m_keptRunAfter;
    return m_lastItem != nullptr && m_lastItem > m_first ? m_lastItem[-1].code : 0;
}

void DxfPairFiler::keepInPlace(DxfPairs& kept) {
    if (m_lastItem == nullptr) return;
    passOwnGroupsBeforeKept();
    if (joinsKeptRun(kept)) {
        m_keptEnd = m_cursor;
        kept.insert(kept.end(), m_lastItem, m_cursor);
        return;
    }
    // The object's first group: at the end a group of a vertex would be the last one's.
    if (m_lastItem <= m_first)
        return startKeptRun(kept, 0, 0,
                            m_flat ? KeptSegment::kBeforeOwnGroups : KeptSegment::kAnywhere, {});
    // An object read without markers and written with them writes its own groups after the
    // first marker, and the object's groups before it: a group that only they and other kept
    // groups came before goes after the marker, one after them and its own groups after the
    // last of its own.
    const DxfPair* after = m_lastItem - 1;
    if (m_flat && m_ownGroupRead)
        while (after > m_first && IsObjectGroup(after->code)) --after;
    const int code = after->code;
    const DxfPair* from = m_lastItem;
    while (from > m_first && (from - 1)->code != AcDb::kDxfSubclass) --from;
    const bool inSubclass = from > m_first;
    if (inSubclass) --from;
    const auto occurrence =
        std::count_if(from, after + 1, [code](const DxfPair& pair) { return pair.code == code; });
    KeptSegment segment = KeptSegment::kAnywhere;
    if (inSubclass)
        segment = KeptSegment::kInSubclass;
    else if (m_flat && !m_ownGroupRead)
        segment = KeptSegment::kBeforeOwnGroups;
    startKeptRun(kept, code, occurrence, segment, inSubclass ? subclassOf(*from) : "");
}

void DxfPairFiler::keepBeforeOwnGroups(DxfPairs& kept) {
    if (m_lastItem == nullptr) return;
    passOwnGroupsBeforeKept();
    const DxfPair* marker = m_lastItem;
    while (marker > m_first && marker->code != AcDb::kDxfSubclass) --marker;
    if (marker->code == AcDb::kDxfSubclass)
        startKeptRun(kept, AcDb::kDxfSubclass, 1, KeptSegment::kInSubclass, subclassOf(*marker));
    else
        startKeptRun(kept, 0, 0, KeptSegment::kBeforeOwnGroups, {});
}

void DxfPairFiler::keepAfterFirst(DxfPairs& kept, int code, std::string_view subclass) {
    if (m_lastItem == nullptr) return;
    passOwnGroupsBeforeKept();
    startKeptRun(kept, code, 1, KeptSegment::kInSubclass, subclass);
}

void DxfPairFiler::keepTrailing(DxfPairs& kept) {
    const DxfPair* end = std::find_if(
        m_cursor, m_end, [](const DxfPair& pair) { return pair.code >= AcDb::kDxfXdAsciiString; });
    if (end == m_cursor) return;
    kept.push_back({kPlaceCode, std::string()});
    kept.insert(kept.end(), m_cursor, end);
    m_cursor = end;
    m_lastItem = nullptr;
}

void DxfPairFiler::placeKept(const DxfPairs& kept) {
    m_placing.clear();
    m_codeCounts.clear();
    m_subclassWritten.reset();
    const DxfPair* const end = kept.data() + kept.size();
    for (const DxfPair* at = kept.data(); at != end;) {
        KeptRun run{0, 0, KeptSegment::kAnywhere, {}, at, at, false};
        if (at->code == kPlaceCode) {
            // The place's numbers, each after a blank, then the subclass's marker; older places
            // lack the segment or the marker.
            const char* cursor = at->text.data();
            const char* const textEnd = cursor + at->text.size();
            const auto next = [&](auto& number) {
                const auto [stop, error] = std::from_chars(cursor, textEnd, number);
                if (error != std::errc()) return false;
                cursor = stop == textEnd ? stop : stop + 1;
                return true;
            };
            int segment = 0;
            if (next(run.code) && next(run.occurrence) && next(segment) && segment >= 0 &&
                segment <= static_cast<int>(KeptSegment::kBeforeOwnGroups))
                run.segment = static_cast<KeptSegment>(segment);
            run.subclass = std::string_view(cursor, static_cast<size_t>(textEnd - cursor));
            run.first = ++at;
        }
        while (at != end && at->code != kPlaceCode) ++at;
        run.last = at;
        if (run.first != run.last) m_placing.push_back(run);
    }
}

void DxfPairFiler::placeAfter(int code, std::string_view text) {
    // Where no markers are written, the object's groups and its own stand as one.
    const bool markers = writesMarkers();
    const bool firstMarker = code == AcDb::kDxfSubclass && !m_subclassWritten;
    if (code == AcDb::kDxfSubclass) {
        m_codeCounts.clear();
        m_subclassWritten = std::string(text);
    }
    auto counted = std::find_if(m_codeCounts.begin(), m_codeCounts.end(),
                                [code](const auto& count) { return count.first == code; });
    if (counted == m_codeCounts.end()) counted = m_codeCounts.insert(counted, {code, 0});
    const long occurrence = ++counted->second;
    for (size_t i = 0; i < m_placing.size(); ++i) {
        const KeptRun& run = m_placing[i];
        const bool here = run.code == code && run.occurrence == occurrence;
        bool due = here;
        if (markers && run.segment == KeptSegment::kInSubclass)
            due = here && m_subclassWritten &&
                  (run.subclass.empty() || run.subclass == *m_subclassWritten);
        if (markers && run.segment == KeptSegment::kBeforeOwnGroups) due = firstMarker;
        if (run.written || !due) continue;
        m_placing[i].written = true;
        for (const DxfPair* pair = run.first; pair != run.last; ++pair)
            writePair(pair->code, pair->text);
    }
}

void DxfPairFiler::putUnplaced() {
    const std::vector<KeptRun> runs = std::move(m_placing);
    m_placing.clear();
    m_codeCounts.clear();
    m_subclassWritten.reset();
    for (const KeptRun& run : runs)
        if (!run.written)
            for (const DxfPair* pair = run.first; pair != run.last; ++pair)
                writePair(pair->code, pair->text);
}

}  // namespace platform::db

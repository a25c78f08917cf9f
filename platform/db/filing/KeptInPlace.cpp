// Groups an object keeps without knowing them go back where they stood: after the pair they
// followed when read, found again by its code and how often that code had come before in its
// subclass (from the subclass marker on), so that a group kept in one subclass does not go
// into another that holds the same codes.

#include <algorithm>
#include <charconv>

#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

void DxfPairFiler::keepInPlace(DxfPairs& kept) const {
    if (m_lastItem == nullptr) return;
    std::string place = "0 0";
    if (m_lastItem > m_first) {
        const int code = (m_lastItem - 1)->code;
        const DxfPair* from = m_lastItem;
        while (from > m_first && (from - 1)->code != AcDb::kDxfSubclass) --from;
        if (from > m_first) --from;
        const auto occurrence = std::count_if(
            from, m_lastItem, [code](const DxfPair& pair) { return pair.code == code; });
        place = std::to_string(code) + ' ' + std::to_string(occurrence);
    }
    kept.push_back({kPlaceCode, std::move(place)});
    kept.insert(kept.end(), m_lastItem, m_cursor);
}

void DxfPairFiler::placeKept(const DxfPairs& kept) {
    m_placing.clear();
    m_codeCounts.clear();
    const DxfPair* const end = kept.data() + kept.size();
    for (const DxfPair* at = kept.data(); at != end;) {
        KeptRun run{0, 0, at, at, false};
        if (at->code == kPlaceCode) {
            const char* text = at->text.data();
            const char* textEnd = text + at->text.size();
            const auto [space, error] = std::from_chars(text, textEnd, run.code);
            if (error == std::errc() && space != textEnd)
                std::from_chars(space + 1, textEnd, run.occurrence);
            run.first = ++at;
        }
        while (at != end && at->code != kPlaceCode) ++at;
        run.last = at;
        if (run.first != run.last) m_placing.push_back(run);
    }
}

void DxfPairFiler::placeAfter(int code) {
    if (code == AcDb::kDxfSubclass) m_codeCounts.clear();
    auto counted = std::find_if(m_codeCounts.begin(), m_codeCounts.end(),
                                [code](const auto& count) { return count.first == code; });
    if (counted == m_codeCounts.end()) counted = m_codeCounts.insert(counted, {code, 0});
    const long occurrence = ++counted->second;
    for (size_t i = 0; i < m_placing.size(); ++i) {
        if (m_placing[i].written || m_placing[i].code != code ||
            m_placing[i].occurrence != occurrence)
            continue;
        m_placing[i].written = true;
        for (const DxfPair* pair = m_placing[i].first; pair != m_placing[i].last; ++pair)
            writePair(pair->code, pair->text);
    }
}

void DxfPairFiler::putUnplaced() {
    const std::vector<KeptRun> runs = std::move(m_placing);
    m_placing.clear();
    m_codeCounts.clear();
    for (const KeptRun& run : runs)
        if (!run.written)
            for (const DxfPair* pair = run.first; pair != run.last; ++pair)
                writePair(pair->code, pair->text);
}

}  // namespace platform::db

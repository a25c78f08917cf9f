// Subclasses another program put into an object, before one of the object's own or after all
// of them, go back where they stood: the object's own groups are read past them. A subclass
// left after the object's own, of any name, goes back to the end: its groups may tell the
// object's kind, which the next read must find the same.

#include <algorithm>
#include <utility>

#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

bool IsOwnMarker(std::string_view text) {
    return text.starts_with("AcDb") && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

const DxfPair* DxfPairFiler::foreignBefore(std::wstring_view subclass) const {
    if (!subclass.starts_with(L"AcDb") || IsOwnMarker(m_cursor->text)) return nullptr;
    for (const DxfPair* pair = m_cursor + 1; pair < m_end; ++pair) {
        if (pair->code >= AcDb::kDxfXdAsciiString) return nullptr;
        if (pair->code == AcDb::kDxfSubclass && SameDxfText(pair->text, subclass)) return pair;
    }
    return nullptr;
}

void DxfPairFiler::keepForeign(std::string_view marker, const DxfPair* end) {
    m_foreignRead.push_back({kPlaceCode, std::string(marker)});
    m_foreignRead.insert(m_foreignRead.end(), m_cursor, end);
}

void DxfPairFiler::keepForeignRest() {
    if (m_cursor >= m_end || m_cursor->code != AcDb::kDxfSubclass) return;
    const DxfPair* end = std::find_if(
        m_cursor, m_end, [](const DxfPair& pair) { return pair.code >= AcDb::kDxfXdAsciiString; });
    keepForeign({}, end);
    m_cursor = end;
    m_lastItem = nullptr;
}

DxfPairs DxfPairFiler::takeForeignSubclasses() { return std::exchange(m_foreignRead, {}); }

void DxfPairFiler::placeForeign(const DxfPairs& foreign) {
    m_foreignPlacing.clear();
    if (m_keep != nullptr && !m_keep(AcDb::kDxfSubclass)) return;
    const DxfPair* const end = foreign.data() + foreign.size();
    for (const DxfPair* at = foreign.data(); at != end;) {
        const DxfPair* marker = at->code == kPlaceCode ? at++ : nullptr;
        const DxfPair* first = at;
        while (at != end && at->code != kPlaceCode) ++at;
        if (marker != nullptr && first != at)
            m_foreignPlacing.push_back({marker, first, at, false});
    }
}

void DxfPairFiler::writeForeignBefore(std::wstring_view marker) {
    for (ForeignRun& run : m_foreignPlacing) {
        if (run.written || run.marker->text.empty() || !SameDxfText(run.marker->text, marker))
            continue;
        run.written = true;
        for (const DxfPair* pair = run.first; pair != run.last; ++pair)
            writePair(pair->code, pair->text);
    }
}

void DxfPairFiler::putForeignLeft() {
    const std::vector<ForeignRun> runs = std::exchange(m_foreignPlacing, {});
    for (const ForeignRun& run : runs)
        if (!run.written)
            for (const DxfPair* pair = run.first; pair != run.last; ++pair)
                writePair(pair->code, pair->text);
}

}  // namespace platform::db

// Subclasses another program put into an object, before one of the object's own or after all
// of them, go back where they stood: the object's own groups are read past them. A subclass
// left after the object's own, of any name, goes back to the end: its groups may tell the
// object's kind, which the next read must find the same.

#include <algorithm>
#include <utility>

#include "platform/base/strings/Utf8.h"
#include "platform/db/data/GroupCodes.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/ids/RxObject.h"

namespace platform::db {

bool IsOwnMarker(std::string_view text) {
    return text.starts_with("AcDb") && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

namespace {

// The place of the groups that stood before all of an object's markers: they go back before
// the first the writer writes, which need not be the first the file had (a file may leave out
// the entity's own), or the next read would find them inside a subclass that keeps no group
// it does not know.
constexpr std::string_view kBeforeEveryMarker = "*";

// A marker of the CAD program's own prefix naming no class the layer knows is a subclass of
// a later version or another program: between the object's own it stands where it stood.
bool NamesNoKnownClass(const std::string& marker) {
    return acrxFindClass(platform::Utf8ToWide(marker).c_str()) == nullptr;
}

}  // namespace

const DxfPair* DxfPairFiler::foreignBefore(std::wstring_view subclass) const {
    if (!subclass.starts_with(L"AcDb") ||
        (IsOwnMarker(m_cursor->text) && !NamesNoKnownClass(m_cursor->text)))
        return nullptr;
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

void DxfPairFiler::findGroupsBeforeMarkers() {
    m_beforeMarkers.clear();
    m_beforeMarkersTaken.clear();
    m_beforeMarkersOffered = false;
    if (m_flat) return;
    bool inBraces = false;
    for (const DxfPair* pair = m_first;
         pair < m_end && pair->code != AcDb::kDxfSubclass && pair->code < AcDb::kDxfXdAsciiString;
         ++pair) {
        if (pair->code == AcDb::kDxfControlString) inBraces = pair->text != "}";
        if (inBraces || IsObjectGroup(pair->code)) continue;
        // A point's other coordinates are read with its first.
        const DxfPair* point = m_beforeMarkers.empty() ? nullptr : m_beforeMarkers.back();
        if (point != nullptr && KindOfCode(point->code) == ValueKind::kPoint &&
            (pair->code == point->code + 10 || pair->code == point->code + 20))
            continue;
        m_beforeMarkers.push_back(pair);
    }
    m_beforeMarkersTaken.assign(m_beforeMarkers.size(), false);
}

void DxfPairFiler::offerGroupsBeforeMarkers(const std::function<bool(const resbuf&)>& take) {
    if (!m_reading || m_status != Acad::eOk) return;
    m_beforeMarkersOffered = true;
    const DxfPair* const cursor = m_cursor;
    const DxfPair* const lastItem = m_lastItem;
    for (size_t i = 0; i < m_beforeMarkers.size(); ++i) {
        if (m_beforeMarkersTaken[i]) continue;
        m_cursor = m_beforeMarkers[i];
        resbuf item;
        // A value not of its kind is left as it stands, as it was when no subclass read it.
        if (readItem(&item) != Acad::eOk)
            resetFilerStatus();
        else if (take(item))
            m_beforeMarkersTaken[i] = true;
    }
    m_cursor = cursor;
    m_lastItem = lastItem;
}

void DxfPairFiler::keepGroupsBeforeMarkers() {
    if (!m_beforeMarkersOffered) return;
    const auto marker = std::find_if(
        m_first, m_end, [](const DxfPair& pair) { return pair.code == AcDb::kDxfSubclass; });
    bool placed = false;
    for (size_t i = 0; i < m_beforeMarkers.size(); ++i) {
        if (m_beforeMarkersTaken[i]) continue;
        if (!placed) m_foreignRead.push_back({kPlaceCode, std::string(kBeforeEveryMarker)});
        placed = true;
        const DxfPair* const next =
            i + 1 < m_beforeMarkers.size() ? m_beforeMarkers[i + 1] : marker;
        for (const DxfPair* pair = m_beforeMarkers[i]; pair < next && !IsObjectGroup(pair->code);
             ++pair)
            m_foreignRead.push_back(*pair);
    }
    m_beforeMarkers.clear();
    m_beforeMarkersTaken.clear();
}

DxfPairs DxfPairFiler::takeForeignSubclasses() {
    keepGroupsBeforeMarkers();
    return std::exchange(m_foreignRead, {});
}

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
        if (run.written || run.marker->text.empty() ||
            (run.marker->text != kBeforeEveryMarker && !SameDxfText(run.marker->text, marker)))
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

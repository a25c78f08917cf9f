/*
 * Walks a container's ids in either direction over a list taken at the start: only the standing
 * ids when deleted ones are skipped, otherwise the whole list. The first call that wants deleted
 * ids swaps in the whole list through widen, which keeps the position.
 */
#include "platform/db/tables/imp/IdWalk.h"

#include <algorithm>
#include <utility>

namespace platform::db {

namespace {

long IndexOf(const std::vector<AcDbObjectId>& ids, const AcDbObjectId& id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<long>(found - ids.begin());
}

}  // namespace

IdWalk::IdWalk(List whole, const List& standing, bool atBeginning, bool skipDeleted)
    : m_whole(std::move(whole)),
      m_wholeLength(m_whole().size()),
      m_ids(skipDeleted ? standing() : m_whole()),
      m_isWhole(!skipDeleted) {
    start(atBeginning, skipDeleted);
}

void IdWalk::widen() {
    if (m_isWhole) return;
    const std::vector<AcDbObjectId>& whole = m_whole();
    // Cut to the length the list had at the start, so ids appended during the walk stay out.
    std::vector<AcDbObjectId> ids(
        whole.begin(),
        whole.begin() + static_cast<std::ptrdiff_t>(std::min(m_wholeLength, whole.size())));
    // At C in the standing A, C, index 1 becomes 2 in the whole A, B, C. A walk past either end
    // stays past it.
    if (m_index < 0)
        m_index = -1;
    else if (done())
        m_index = static_cast<long>(ids.size());
    else if (const long at = IndexOf(ids, m_ids[static_cast<std::size_t>(m_index)]); at >= 0)
        m_index = at;
    m_ids = std::move(ids);
    m_isWhole = true;
}

void IdWalk::start(bool atBeginning, bool skipDeleted) {
    m_skipDeleted = skipDeleted;
    if (!skipDeleted) widen();
    m_index = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
    skip(atBeginning);
}

void IdWalk::step(bool forward, bool skipDeleted) {
    m_skipDeleted = skipDeleted;
    // Widened before the index moves, so that the step can land on a deleted neighbour.
    if (!skipDeleted) widen();
    m_index += forward ? 1 : -1;
    skip(forward);
}

void IdWalk::skip(bool forward) {
    // Invalid ids are passed over even when deleted ones are wanted.
    while (!done() && (!m_ids[static_cast<std::size_t>(m_index)].isValid() ||
                       (m_skipDeleted && m_ids[static_cast<std::size_t>(m_index)].isErased())))
        m_index += forward ? 1 : -1;
}

Acad::ErrorStatus IdWalk::get(AcDbObjectId& id) const {
    if (done()) return Acad::eInvalidIndex;
    id = m_ids[static_cast<std::size_t>(m_index)];
    return Acad::eOk;
}

Acad::ErrorStatus IdWalk::seek(const AcDbObjectId& id) {
    long at = IndexOf(m_ids, id);
    // The id may be a deleted one, which only the whole list holds.
    if (at < 0 && !m_isWhole) {
        widen();
        at = IndexOf(m_ids, id);
    }
    if (at < 0) return Acad::eInvalidInput;
    m_index = at;
    return Acad::eOk;
}

}  // namespace platform::db

#pragma once
// How far a keeper of a container's index (a block's draw order, the standing entities of a
// block or records of a table) has read the container's list and its drawing's erase journal.
// The list only grows at its end, but for an append undone, so a keeper catches up from what
// came since instead of the whole container.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/EraseJournal.h"

namespace platform::db {

inline bool IsStanding(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

class BlockWatch {
public:
    // The first entity of the list not read yet; 0 when the list lost entities since, and
    // must be read whole.
    std::size_t firstUnread(const std::vector<AcDbObjectId>& entities) const {
        const bool lost =
            entities.size() < m_read || (m_read > 0 && entities[m_read - 1] != m_lastRead);
        return lost ? 0 : m_read;
    }
    // The objects whose erased flag changed since the last read.
    std::span<const EraseJournal::Change> changedSince(const EraseJournal& journal) const {
        return journal.since(m_journalMark);
    }
    void read(const std::vector<AcDbObjectId>& entities, const EraseJournal& journal) {
        m_read = entities.size();
        m_lastRead = entities.empty() ? AcDbObjectId::kNull : entities.back();
        readJournal(journal);
    }
    void readJournal(const EraseJournal& journal) { m_journalMark = journal.end(); }

private:
    std::size_t m_read = 0;
    AcDbObjectId m_lastRead;
    std::size_t m_journalMark = 0;
};

}  // namespace platform::db

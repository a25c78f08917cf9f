#pragma once
// The objects of a database whose erased flag changed, in the order it changed, each with its
// owner then. A reader keeps its place and reads on from there, so that it need not look at
// every object again to find what was erased or brought back; a reader that keeps one
// container's members passes over the others' by their owner alone, without a look at each.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/db/ids/ObjectId.h"

namespace platform::db {

class EraseJournal {
public:
    struct Change {
        AcDbObjectId id;
        AcDbObjectId owner;
    };

    void note(const AcDbObjectId& id, const AcDbObjectId& owner) {
        m_changes.push_back({id, owner});
    }
    std::size_t end() const { return m_changes.size(); }
    std::span<const Change> since(std::size_t mark) const {
        return std::span<const Change>(m_changes).subspan(std::min(mark, m_changes.size()));
    }

private:
    std::vector<Change> m_changes;
};

}  // namespace platform::db

#pragma once
// The objects of a database whose erased flag changed, in the order it changed. A reader
// keeps its place and reads on from there, so that it need not look at every object again to
// find what was erased or brought back.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/db/ids/ObjectId.h"

namespace platform::db {

class EraseJournal {
public:
    void note(const AcDbObjectId& id) { m_ids.push_back(id); }
    std::size_t end() const { return m_ids.size(); }
    std::span<const AcDbObjectId> since(std::size_t mark) const {
        return std::span<const AcDbObjectId>(m_ids).subspan(std::min(mark, m_ids.size()));
    }

private:
    std::vector<AcDbObjectId> m_ids;
};

}  // namespace platform::db

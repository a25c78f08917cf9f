#pragma once
// A walk over a container's members (a table's records, a block's entities) as they stood
// when it began. A walk that skips erased members goes over the standing ones only: the erased
// ones undo keeps can outnumber the rest many times over, and looking at each reads memory
// far apart. It takes the whole list, as long as it was then, once a step asks for erased
// members too or a seek names one.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

namespace platform::db {

class IdWalk {
public:
    using List = std::function<const std::vector<AcDbObjectId>&()>;

    // The lists are the container's, which stays open while the walk is used.
    IdWalk(List whole, const List& standing, bool atBeginning, bool skipDeleted);

    void start(bool atBeginning, bool skipDeleted);
    bool done() const { return m_index < 0 || m_index >= static_cast<long>(m_ids.size()); }
    void step(bool forward, bool skipDeleted);
    Acad::ErrorStatus get(AcDbObjectId& id) const;
    Acad::ErrorStatus seek(const AcDbObjectId& id);

private:
    // From here on erased members are walked too: the whole list, at the member walked now.
    void widen();
    void skip(bool forward);

    List m_whole;
    std::size_t m_wholeLength;
    std::vector<AcDbObjectId> m_ids;
    bool m_isWhole;
    long m_index = 0;
    bool m_skipDeleted = true;
};

}  // namespace platform::db

#include "platform/db/tables/imp/StandingEntities.h"

#include <algorithm>
#include <unordered_set>

#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

namespace {

bool Standing(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

bool OwnedBy(const AcDbObjectId& id, const AcDbObjectId& block) {
    const AcDbObject* object = id.stub()->object();
    return object != nullptr && object->ownerId() == block;
}

}  // namespace

void StandingEntities::startOver(const std::vector<AcDbObjectId>& entities,
                                 const EraseJournal& journal) {
    m_standing.clear();
    std::copy_if(entities.begin(), entities.end(), std::back_inserter(m_standing), Standing);
    m_known = true;
    m_seen = entities.size();
    m_lastSeen = entities.empty() ? AcDbObjectId::kNull : entities.back();
    m_journalMark = journal.end();
}

const std::vector<AcDbObjectId>& StandingEntities::of(const std::vector<AcDbObjectId>& entities,
                                                      const EraseJournal& journal,
                                                      const AcDbObjectId& block) {
    const bool lost =
        entities.size() < m_seen || (m_seen > 0 && entities[m_seen - 1] != m_lastSeen);
    if (!m_known || lost) {
        startOver(entities, journal);
        return m_standing;
    }
    std::unordered_set<AcDbObjectId> erased;
    for (const AcDbObjectId& id : journal.since(m_journalMark)) {
        if (!id.isValid()) continue;
        if (id.isErased()) {
            erased.insert(id);
        } else if (OwnedBy(id, block)) {
            // Back in its place among the others: only the whole list tells where.
            startOver(entities, journal);
            return m_standing;
        }
    }
    if (!erased.empty())
        std::erase_if(m_standing, [&](const AcDbObjectId& id) { return erased.count(id) != 0; });
    for (std::size_t i = m_seen; i < entities.size(); ++i)
        if (Standing(entities[i])) m_standing.push_back(entities[i]);
    m_seen = entities.size();
    m_lastSeen = entities.empty() ? AcDbObjectId::kNull : entities.back();
    m_journalMark = journal.end();
    return m_standing;
}

}  // namespace platform::db

/*
 * Walks one of two lists, ids or entities, with a single index; an empty m_ids means the entity
 * list is in use. Starting and stepping both pass over erased ids through skip(), and done() is
 * true once the index leaves the list at either end.
 */
#include "platform/db/entities/ObjectIterator.h"

#include "platform/db/objects/Stub.h"

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbObjectId> ids) : m_ids(std::move(ids)) {
    start();
}

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbEntity*> entities)
    : m_entities(std::move(entities)) {
    start();
}

size_t AcDbObjectIterator::size() const { return m_ids.empty() ? m_entities.size() : m_ids.size(); }

bool AcDbObjectIterator::erasedAt(long index) const {
    // Entities walked directly are not tested for erasure. The index must be in range, which
    // skip() ensures by asking done() first.
    if (m_ids.empty()) return false;
    return !m_ids[index].isValid() || m_ids[index].isErased();
}

void AcDbObjectIterator::start(bool atEnd) {
    // An empty list started at its end gives -1, which done() takes as finished.
    m_index = atEnd ? static_cast<long>(size()) - 1 : 0;
    skip(atEnd);
}

bool AcDbObjectIterator::done() const {
    return m_index < 0 || m_index >= static_cast<long>(size());
}

void AcDbObjectIterator::step(bool backwards, bool skipDeleted) {
    m_index += backwards ? -1 : 1;
    if (skipDeleted) skip(backwards);
}

void AcDbObjectIterator::skip(bool backwards) {
    while (!done() && erasedAt(m_index)) m_index += backwards ? -1 : 1;
}

AcDbEntity* AcDbObjectIterator::entity() {
    if (done()) return nullptr;
    if (m_ids.empty()) return m_entities[m_index];
    return m_ids[m_index].isValid() ? AcDbEntity::cast(m_ids[m_index].stub()->object()) : nullptr;
}

AcDbObjectId AcDbObjectIterator::objectId() {
    if (done()) return AcDbObjectId::kNull;
    return m_ids.empty() ? m_entities[m_index]->objectId() : m_ids[m_index];
}

bool AcDbObjectIterator::seek(AcDbObjectId id) {
    // Without ids nothing is found here. A failed seek leaves the position alone, and a found id
    // may be an erased one.
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == id) {
            m_index = static_cast<long>(i);
            return true;
        }
    }
    return false;
}

bool AcDbObjectIterator::seek(AcDbEntity* entity) {
    for (size_t i = 0; i < size(); ++i) {
        if (m_ids.empty() ? m_entities[i] == entity : m_ids[i] == entity->objectId()) {
            m_index = static_cast<long>(i);
            return true;
        }
    }
    return false;
}

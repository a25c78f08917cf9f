#pragma once
// A walk over the objects a container owns: by id when they lie in a database, or over the
// entities themselves while their owner is not in one yet.

#include <vector>

#include "platform/db/entities/Entity.h"

class AcDbObjectIterator {
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids);
    explicit AcDbObjectIterator(std::vector<AcDbEntity*> entities);

    // Erased objects are passed over.
    void start(bool atEnd = false);
    bool done() const;
    void step(bool backwards = false, bool skipDeleted = true);
    // The entity itself; for an object in a database valid only while its id is.
    AcDbEntity* entity();
    AcDbObjectId objectId();
    bool seek(AcDbObjectId id);
    bool seek(AcDbEntity* entity);

private:
    size_t size() const;
    bool erasedAt(long index) const;
    void skip(bool backwards);

    std::vector<AcDbObjectId> m_ids;
    std::vector<AcDbEntity*> m_entities;
    long m_index = 0;
};

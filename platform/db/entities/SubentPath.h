#pragma once
// Names of parts of entities (an edge of a solid, an entity inside a block reference),
// as far as highlighting is given them.

#include "platform/db/ids/ObjectId.h"

namespace AcDb {
enum SubentType {
    kNullSubentType = 0,
    kFaceSubentType = 1,
    kEdgeSubentType = 2,
    kVertexSubentType = 3
};
}

class AcDbSubentId {
public:
    AcDbSubentId() = default;
    AcDbSubentId(AcDb::SubentType type, Adesk::GsMarker index) : m_type(type), m_index(index) {}
    AcDb::SubentType type() const { return m_type; }
    Adesk::GsMarker index() const { return m_index; }
    bool operator==(const AcDbSubentId&) const = default;

private:
    AcDb::SubentType m_type = AcDb::kNullSubentType;
    Adesk::GsMarker m_index = 0;
};

class AcDbFullSubentPath {
public:
    AcDbFullSubentPath() = default;
    AcDbFullSubentPath(const AcDbObjectIdArray& ids, AcDbSubentId subent)
        : m_ids(ids), m_subent(subent) {}
    const AcDbObjectIdArray& objectIds() const { return m_ids; }
    AcDbSubentId subentId() const { return m_subent; }

private:
    AcDbObjectIdArray m_ids;
    AcDbSubentId m_subent;
};

extern const AcDbFullSubentPath kNullSubent;

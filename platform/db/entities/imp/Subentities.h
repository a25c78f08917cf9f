#pragma once
// The entities an entity owns and that follow it in a file up to a SEQEND: the attributes
// of a block reference, the vertices of a 2D or 3D polyline. In a database they are objects of
// their own, owned by their entity; an entity that is in no database keeps them itself and
// brings them along when it joins one.

#include <functional>
#include <memory>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/ids/Handle.h"

class AcDbObjectIterator;

namespace platform::db {

class Subentities {
public:
    // Whether the owner's members end with a SEQEND even when there are none: a polyline
    // announces its vertices always, a block reference its attributes only when it has any.
    enum class SequenceEnd { kWithMembers, kAlways };

    explicit Subentities(AcRxClass* memberClass, SequenceEnd end = SequenceEnd::kWithMembers)
        : m_memberClass(memberClass), m_end(end) {}
    Subentities(const Subentities&) = delete;
    Subentities& operator=(const Subentities&) = delete;
    ~Subentities();

    AcRxClass* memberClass() const { return m_memberClass; }
    const std::vector<AcDbObjectId>& ids() const { return m_ids; }
    // The owner must be open for write, the member new and of the member class.
    Acad::ErrorStatus append(AcDbEntity& owner, AcDbObjectId& id, AcDbEntity* member);
    // A walk that the caller deletes.
    AcDbObjectIterator* iterator(const AcDbEntity& owner) const;
    // Every member that is not erased, in order.
    void forEach(const std::function<void(const AcDbEntity&)>& visit) const;
    // The members kept for an owner that has just joined a database join it too, closed.
    void addPending(AcDbEntity& owner);
    // A member the file reader found for the owner.
    void addRead(AcDbObjectId id) { m_ids.push_back(id); }
    bool anySaved() const;
    // Whether a file holds a SEQEND after the owner: without it, entities that follow an
    // owner announcing members would read as its members.
    bool endsSequence() const { return alwaysEndsSequence() || anySaved(); }
    bool alwaysEndsSequence() const { return m_end == SequenceEnd::kAlways; }
    // The copy keeps copies of the members, outside any database.
    void copyInto(Subentities& copy) const;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix);
    // Every member that is not erased, open for write while `change` runs.
    void forEachForWrite(const std::function<void(AcDbEntity&)>& change);

    // The handle of the SEQEND that closes the members in a file.
    AcDbHandle sequenceEnd() const { return m_sequenceEnd; }
    void setSequenceEnd(AcDbHandle handle) { m_sequenceEnd = handle; }

    void dwgOut(AcDbDwgFiler* filer) const;
    void dwgIn(AcDbDwgFiler* filer);

private:
    void forEachInDatabaseForWrite(const std::function<void(AcDbEntity&)>& change);

    AcRxClass* m_memberClass;
    SequenceEnd m_end;
    std::vector<AcDbObjectId> m_ids;
    std::vector<std::unique_ptr<AcDbEntity>> m_pending;
    AcDbHandle m_sequenceEnd;
};

}  // namespace platform::db

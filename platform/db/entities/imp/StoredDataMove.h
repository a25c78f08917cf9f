#pragma once
// A region or body read from a file whose binary store holds its modeler data: the store keeps
// the bytes as read, and the save writes them moved by the entity's move, as MOVE and the
// other edits left it. A copy, of which the store holds nothing, takes the bytes along and moves
// them itself; the save puts them in the store under the copy's handle.

#include <optional>
#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/Filer.h"
#include "platform/ge/Matrix3d.h"

namespace platform::db {

class StoredDataTrack {
public:
    // The moves since the read, which the store's bytes take when saved.
    const AcGeMatrix3d& move() const { return m_move; }
    // A copy's bytes, moved as it has moved; empty for the entity the store's record is of.
    const std::string& carried() const { return m_carried; }
    // The entity's bytes as it holds them: those it carries, or the store's without the moves
    // since; none when there are none.
    std::optional<std::string> heldBytes(const AcDbEntity& entity) const;
    // The same where the entity stands now: none also when they cannot follow its moves.
    std::optional<std::string> bytesNow(const AcDbEntity& entity) const;
    // Follows the matrix, which must scale uniformly: eOk or the refusal; none when the entity
    // has no data in the store nor carries any.
    std::optional<Acad::ErrorStatus> transformBy(const AcDbEntity& entity,
                                                 const AcGeMatrix3d& matrix);
    // For copies and undo; a copy of data read (`readData`) takes the store's bytes along.
    void write(AcDbDwgFiler* filer, const AcDbEntity& entity, bool readData) const;
    void read(AcDbDwgFiler* filer);
    // Data read anew from a file.
    void clear() {
        m_move.setToIdentity();
        m_carried.clear();
    }
    // A body made anew carries nothing.
    void dropCarried() { m_carried.clear(); }

private:
    AcGeMatrix3d m_move;
    std::string m_carried;
};

// The bytes of the store's record of the owner's data; none when no record holds it, empty when
// its digits are no hex digits.
std::optional<std::string> StoredBytesOf(const AcDbDatabase& database, AcDbHandle owner);
// A region or a body of the modeler: the kinds whose data a file may keep in its binary store.
bool IsModelerKind(const AcDbObject& object);
// The move of the object, when it is a region or body that has moved since it was read.
std::optional<AcGeMatrix3d> StoredDataMoveOf(const AcDbObject& object);
// The object is a region or body that carries the store's bytes of its original.
bool CarriesStoredData(const AcDbObject& object);

}  // namespace platform::db

#pragma once
// The moves of a region or body since it was read from a file whose binary store holds its
// modeler data: the store keeps the bytes as read, and the save writes them moved by the
// entity's move, as MOVE and the other edits left it.

#include <optional>
#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/Filer.h"
#include "platform/ge/Matrix3d.h"

namespace platform::db {

// Takes the matrix into `moved` when the drawing's store holds the entity's data: eOk, or the
// refusal when the data cannot follow; none when the store holds nothing of the entity.
std::optional<Acad::ErrorStatus> MoveStoredData(const AcDbEntity& entity,
                                                const AcGeMatrix3d& matrix, AcGeMatrix3d& moved);
// The bytes of the store's record of the owner's data; none when no record holds it, empty when
// its digits are no hex digits.
std::optional<std::string> StoredBytesOf(const AcDbDatabase& database, AcDbHandle owner);
// The move of the object, when it is a region or body that has moved since it was read.
std::optional<AcGeMatrix3d> StoredDataMoveOf(const AcDbObject& object);
// The move, for copies and undo.
void WriteStoredDataMove(AcDbDwgFiler* filer, const AcGeMatrix3d& moved);
void ReadStoredDataMove(AcDbDwgFiler* filer, AcGeMatrix3d& moved);

}  // namespace platform::db

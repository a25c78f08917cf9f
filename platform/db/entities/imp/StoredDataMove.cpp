#include "platform/db/entities/imp/StoredDataMove.h"

#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/entities/ModelerEntity.h"
#include "platform/db/entities/Region.h"
#include "platform/db/entities/imp/ModelerBinary.h"

namespace platform::db {

std::optional<std::string> StoredBytesOf(const AcDbDatabase& database, AcDbHandle owner) {
    return DatabaseAccess::dataStorage(database).bytesOf(owner);
}

std::optional<Acad::ErrorStatus> MoveStoredData(const AcDbEntity& entity,
                                                const AcGeMatrix3d& matrix, AcGeMatrix3d& moved) {
    if (entity.database() == nullptr) return std::nullopt;
    const std::optional<std::string> bytes =
        StoredBytesOf(*entity.database(), entity.objectId().handle());
    if (!bytes) return std::nullopt;
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    const AcGeMatrix3d after = matrix * moved;
    std::wstring why;
    if (!MovedModelerBinary(*bytes, after, why)) return Acad::eNotApplicable;
    moved = after;
    return Acad::eOk;
}

std::optional<AcGeMatrix3d> StoredDataMoveOf(const AcDbObject& object) {
    const AcGeMatrix3d* moved = nullptr;
    if (const auto* region = AcDbRegion::cast(&object))
        moved = &region->storedDataMove();
    else if (const auto* body = dynamic_cast<const ModelerEntity*>(&object))
        moved = &body->storedDataMove();
    if (moved == nullptr || moved->isEqualTo(AcGeMatrix3d::kIdentity)) return std::nullopt;
    return *moved;
}

void WriteStoredDataMove(AcDbDwgFiler* filer, const AcGeMatrix3d& moved) {
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) filer->writeDouble(moved(row, column));
}

void ReadStoredDataMove(AcDbDwgFiler* filer, AcGeMatrix3d& moved) {
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) filer->readDouble(&moved(row, column));
}

}  // namespace platform::db

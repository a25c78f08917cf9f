/*
 * Keeps an entity's modeler bytes in step with its moves, in one of two states. While nothing is
 * carried, the bytes stay in the database's store and the moves gather in one matrix, applied when
 * the bytes are asked for. Once bytes are carried, each move is worked into them at once and the
 * matrix is left alone. An empty carried string marks the first state, and writing to a copy filer
 * is what leads a copy into the second.
 */
#include "platform/db/entities/imp/StoredDataMove.h"

#include <string>
#include <utility>

#include "platform/db/database/Database.h"
#include "platform/db/entities/ModelerEntity.h"
#include "platform/db/entities/Region.h"
#include "platform/db/entities/imp/ModelerBinary.h"
#include "platform/db/filing/FilerHelpers.h"

namespace platform::db {

namespace {

std::optional<std::string> StoredBytesOfEntity(const AcDbEntity& entity) {
    if (entity.database() == nullptr) return std::nullopt;
    return StoredBytesOf(*entity.database(), entity.objectId().handle());
}

// Row by row, the order in which ReadMove takes the values back.
void WriteMove(AcDbDwgFiler* filer, const AcGeMatrix3d& moved) {
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) filer->writeDouble(moved(row, column));
}

void ReadMove(AcDbDwgFiler* filer, AcGeMatrix3d& moved) {
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) filer->readDouble(&moved(row, column));
}

}  // namespace

std::optional<std::string> StoredBytesOf(const AcDbDatabase& database, AcDbHandle owner) {
    return DatabaseAccess::dataStorage(database).bytesOf(owner);
}

std::optional<std::string> StoredDataTrack::heldBytes(const AcDbEntity& entity) const {
    // Carried bytes go first, so the store is asked only when the entity has none of its own.
    if (!m_carried.empty()) return m_carried;
    return StoredBytesOfEntity(entity);
}

std::optional<std::string> StoredDataTrack::bytesNow(const AcDbEntity& entity) const {
    std::optional<std::string> bytes = heldBytes(entity);
    // Missing or empty bytes and an identity move need no rewriting and are returned as they are.
    if (!bytes || bytes->empty() || m_move.isEqualTo(AcGeMatrix3d::kIdentity)) return bytes;
    std::wstring why;
    return MovedModelerBinary(*bytes, m_move, why);
}

std::optional<Acad::ErrorStatus> StoredDataTrack::transformBy(const AcDbEntity& entity,
                                                              const AcGeMatrix3d& matrix) {
    const bool carrying = !m_carried.empty();
    const std::optional<std::string> stored = carrying ? std::nullopt : StoredBytesOfEntity(entity);
    // Without data there is nothing to follow, so this comes before the scale check and a matrix
    // of uneven scale is not refused here.
    if (!carrying && !stored) return std::nullopt;
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    std::wstring why;
    if (carrying) {
        std::optional<std::string> moved = MovedModelerBinary(m_carried, matrix, why);
        if (!moved) return Acad::eNotApplicable;
        m_carried = std::move(*moved);
        return Acad::eOk;
    }
    // The new matrix stands on the left, so the earlier moves apply first and this one after them.
    const AcGeMatrix3d after = matrix * m_move;
    // A trial of the whole gathered move on the stored bytes; its result is dropped, and the move
    // is recorded only if it succeeds.
    if (!MovedModelerBinary(*stored, after, why)) return Acad::eNotApplicable;
    m_move = after;
    return Acad::eOk;
}

void StoredDataTrack::write(AcDbDwgFiler* filer, const AcDbEntity& entity, bool readData) const {
    // Only a copy taken from the store gets the bytes as they stand now. Other filers get the
    // state as it is, and a copy of an entity that already carries bytes gets those.
    const std::optional<std::string> taken =
        readData && m_carried.empty() && filer->filerType() == AcDb::kCopyFiler ? bytesNow(entity)
                                                                                : std::nullopt;
    // The taken bytes already include the move, so identity goes with them; otherwise the copy
    // would be moved twice.
    WriteMove(filer, taken ? AcGeMatrix3d::kIdentity : m_move);
    WriteSizedBytes(filer, taken ? *taken : m_carried);
}

// Reads the move and then the bytes, in the order write put them out.
void StoredDataTrack::read(AcDbDwgFiler* filer) {
    ReadMove(filer, m_move);
    ReadSizedBytes(filer, m_carried);
}

bool IsModelerKind(const AcDbObject& object) {
    return AcDbRegion::cast(&object) != nullptr ||
           dynamic_cast<const ModelerEntity*>(&object) != nullptr;
}

std::optional<AcGeMatrix3d> StoredDataMoveOf(const AcDbObject& object) {
    const AcGeMatrix3d* moved = nullptr;
    if (const auto* region = AcDbRegion::cast(&object))
        moved = &region->storedDataMove();
    else if (const auto* body = dynamic_cast<const ModelerEntity*>(&object))
        moved = &body->storedDataMove();
    // An identity move is reported as none, the same as an object of another kind.
    if (moved == nullptr || moved->isEqualTo(AcGeMatrix3d::kIdentity)) return std::nullopt;
    return *moved;
}

bool CarriesStoredData(const AcDbObject& object) {
    if (const auto* region = AcDbRegion::cast(&object)) return region->carriesStoreData();
    const auto* body = dynamic_cast<const ModelerEntity*>(&object);
    return body != nullptr && body->carriesStoreData();
}

}  // namespace platform::db

/*
 * Remembers one record id with its drawing's serial and hands it out again only after rechecking
 * drawing, validity, owner table and name. Keep writes the pair that Find reads, and a serial of 0
 * makes Find return null at once.
 */
#include "options/records/KeptRecord.h"

#include "platform/db/database/DrawingSerials.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/SymbolTable.h"

namespace options {

AcDbObjectId KeptRecord::Find(const AcDbDatabase& database, const AcDbObjectId& table,
                              const CString& name) const {
    // The drawing first: a record of a deleted drawing is never touched.
    if (m_drawing == 0 || platform::db::DrawingSerial(database) != m_drawing) return {};
    if (!m_id.isValid() || m_id.isErased()) return {};
    const auto* record = AcDbSymbolTableRecord::cast(m_id.stub()->object());
    if (record == nullptr || record->ownerId() != table) return {};
    return platform::db::SameName(record->name(), name.str()) ? m_id : AcDbObjectId();
}

void KeptRecord::Keep(const AcDbDatabase& database, const AcDbObjectId& id) {
    // An id of another database clears the pair, so an earlier record does not linger.
    const bool ofTheDrawing = id.isValid() && id.database() == &database;
    m_drawing = ofTheDrawing ? platform::db::DrawingSerial(database) : 0;
    m_id = ofTheDrawing ? id : AcDbObjectId();
}

}  // namespace options

#include "plinth/database/UndoDisabler.h"

#include "platform/db/database/Database.h"

namespace cmnAcadDB {

CUndoDisabler::CUndoDisabler() : m_database(acdbHostApplicationServices()->workingDatabase()) {
    if (m_database == nullptr) return;
    m_wasRecording = m_database->undoRecording();
    m_database->disableUndoRecording(true);
}

// Only the database switched off here is touched again; when another one has become the
// working database meanwhile, its state is none of this object's business.
CUndoDisabler::~CUndoDisabler() {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    if (working != nullptr && working == m_database) working->disableUndoRecording(!m_wasRecording);
}

}  // namespace cmnAcadDB

// The session's terrain model follows the drawing's 3D faces: a face added, changed, erased or
// brought back by undo makes the model read again before its next use, so that a profile drawn
// after the survey was edited or moved takes the ground as it stands.

#include "platform/db/entities/Face.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

dtm::CDtm& CWLDraftImpl::Terrain() {
    // A drawing that cannot be read now is read at a later use.
    if (terrainChanged && dtm.Load(designLayers, existingLayers)) terrainChanged = false;
    return dtm;
}

// Any face: one moved off a surface's layer leaves that surface as much as one on it changes it.
void CWLDraftImpl::NoteTerrainChange(const AcDbObject* object) {
    if (AcDbFace::cast(object) != nullptr) terrainChanged = true;
}

void CWLDraftImpl::objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean) {
    NoteTerrainChange(object);
}

void CWLDraftImpl::objectUnAppended(const AcDbDatabase*, const AcDbObject* object) {
    NoteTerrainChange(object);
}

void CWLDraftImpl::objectReAppended(const AcDbDatabase*, const AcDbObject* object) {
    NoteTerrainChange(object);
}

}  // namespace wl

/*
 * Creates and refreshes the note of a strip object from the "NameKey" text in the map. Both paths
 * let the base manager lay the note out at the object's insertion point and then rotate it about
 * that point until its shelf follows the strip's direction.
 */
#include "warmline/profile-trace/strip/StripNotes.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/MTextOptItem.h"
#include "platform/ge/Matrix3d.h"
#include "warmline/profile-trace/strip/StripObject.h"
#include "warmline/profile-trace/strip/StripOptions.h"

namespace wl::profile {

namespace {

// Notes of the strip are sized for paper at 1:1000 whatever the drawing's scale.
constexpr int kNoteScale = 1000;

// The turn about the insertion point that lays the note's shelf along the strip.
AcGeMatrix3d AlongStrip(const KestMaskTNote& note, const CStripObject& object) {
    // A shelf at 0 degrees on a strip running at 90 is turned by 90; one that already follows the
    // strip is turned by 0.
    const AcGeVector2d shelf = note.GetLastPoint() - note.GetMidPoint();
    const AcGePoint2d base = object.GetInsertPosition();
    return AcGeMatrix3d::rotation(object.dirX.angle() - shelf.angle(), AcGeVector3d::kZAxis,
                                  AcGePoint3d(base.x, base.y, 0.0));
}

}  // namespace

KestMaskTNote* CStripNoteManager::CreateNote(CKestObject* object, CoreMap& map) {
    const auto* strip = dynamic_cast<const CStripObject*>(object);
    CString text;
    if (strip == nullptr || !GetDataFromCoreMap(map, strip_keys::kNameKey, text)) return nullptr;
    // The last argument is the shelf's distance: a cell 15 high puts it 5 away.
    KestMaskTNote* note = CreateDefaultNote(
        text, strip->GetInsertPosition(), kNoteScale,
        StripOption<CMTextOptItem>(kStripOptions, m_kind.textOptions), strip->cellHeight / 3.0);
    if (note != nullptr) note->transformBy(AlongStrip(*note, *strip));
    return note;
}

bool CStripNoteManager::UpdateNote(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                                   KestMaskTNote* note) {
    const auto* strip = dynamic_cast<const CStripObject*>(object);
    CString text;
    if (strip == nullptr || note == nullptr || !GetDataFromCoreMap(map, strip_keys::kNameKey, text))
        return false;
    if (m_kind.turnsText) note->setRotation(strip->dirX.angle());
    // The turn is measured on the note as it lies before the default update and applied after it,
    // so these two steps can't be merged into one call at the end.
    const AcGeMatrix3d turn = AlongStrip(*note, *strip);
    if (!UpdateDefaultNote(note, text, strip->GetInsertPosition(), kNoteScale,
                           StripOption<CMTextOptItem>(kStripOptions, m_kind.textOptions)))
        return false;
    return note->transformBy(turn) == Acad::eOk;
}

}  // namespace wl::profile

/*
 * Makes and refreshes the note that carries a point's marking. The scale is settled first, then
 * the object, the scale and the map's "name" are checked together, so a missing input leaves a
 * note unmade or untouched. Option values are looked up at each call, so changed text settings
 * reach a note at its next update.
 */
#include "warmline/plan-traces/pattern/MarkingNote.h"

#include <optional>

#include "core/objects/KestObject.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/MTextOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// Nothing without a session to follow.
std::optional<int> NoteScale(const MarkingNoteKind& kind) {
    // A nonzero scale of the kind wins: with 500 the note is made even without a session.
    if (kind.scale != 0) return kind.scale;
    const CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return std::nullopt;
    return draft->GetScale();
}

}  // namespace

KestMaskTNote* CMarkingNoteManager::CreateNote(CKestObject* object, CoreMap& map) {
    CString name;
    const std::optional<int> scale = NoteScale(m_kind);
    if (object == nullptr || !scale || !GetDataFromCoreMap(map, L"name", name)) return nullptr;
    return CreateDefaultNote(name, object->GetInsertPosition(), *scale,
                             OptionValue<CMTextOptItem>(m_kind.optionGroup, m_kind.textOptions),
                             OptionValue<double>(m_kind.optionGroup, m_kind.leaderLength));
}

bool CMarkingNoteManager::UpdateNote(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                                     KestMaskTNote* note) {
    CString name;
    const std::optional<int> scale = NoteScale(m_kind);
    if (object == nullptr || !scale || !GetDataFromCoreMap(map, L"name", name)) return false;
    // No leader length is passed here: that option is read only when a note is created.
    return UpdateDefaultNote(note, name, object->GetInsertPosition(), *scale,
                             OptionValue<CMTextOptItem>(m_kind.optionGroup, m_kind.textOptions));
}

}  // namespace wl::plan

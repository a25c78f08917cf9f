#include "warmline/plan-traces/pattern/MarkingNote.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/MTextOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

KestMaskTNote* CMarkingNoteManager::CreateNote(CKestObject* object, CoreMap& map) {
    CString name;
    const CWLDraft* draft = CurrentDraft();
    if (object == nullptr || draft == nullptr || !GetDataFromCoreMap(map, L"name", name))
        return nullptr;
    return CreateDefaultNote(name, object->GetInsertPosition(), draft->GetScale(),
                             OptionValue<CMTextOptItem>(m_kind.optionGroup, m_kind.textOptions),
                             OptionValue<double>(m_kind.optionGroup, m_kind.leaderLength));
}

bool CMarkingNoteManager::UpdateNote(CKestObject* object, CoreMap& map, LabelInfo&, LabelInfo&,
                                     KestMaskTNote* note) {
    CString name;
    const CWLDraft* draft = CurrentDraft();
    if (object == nullptr || draft == nullptr || !GetDataFromCoreMap(map, L"name", name))
        return false;
    return UpdateDefaultNote(note, name, object->GetInsertPosition(), draft->GetScale(),
                             OptionValue<CMTextOptItem>(m_kind.optionGroup, m_kind.textOptions));
}

}  // namespace wl::plan

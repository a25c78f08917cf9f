/*
 * Lends out one data adapter per profile key and counts its users. GetDezudiInterface makes or
 * reuses the adapter, and each successful call needs one ReleaseDezudiInterface with the same key.
 */
#include "warmline/cellar-data/DezudiInformer.h"

#include "plinth/xdata/HandleText.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl {

dezudi::CDezudiTemplateHolder* CDezudiInformer::GetDrawingTemplateHolder() {
    CWLDraft* draft = plan::CurrentDraft();
    return draft != nullptr ? &draft->GetDezudiTemplateHolder() : nullptr;
}

dezudi::IDezudiInterface* CDezudiInformer::GetDezudiInterface(const CString& key) {
    // A held key is answered before the draft is looked at, so it needs no current session.
    if (const auto held = m_adapters.find(key); held != m_adapters.end()) {
        ++held->second.uses;
        return &held->second.adapter;
    }
    profile::CProfObject* frame = nullptr;
    if (!key.IsEmpty()) {
        CWLDraft* draft = plan::CurrentDraft();
        if (draft == nullptr) return nullptr;
        frame = draft->GetProfObjectCollection().FindByHandle(utlXData::strToHandle(key));
        if (frame == nullptr) return nullptr;
    }
    // Map nodes do not move when other keys come or go, so the pointer holds until the last
    // release. Held starts with uses at 1, which counts this call.
    return &m_adapters.try_emplace(key, frame).first->second.adapter;
}

CString CDezudiInformer::GetDefaultTemplateName() {
    return OptionValue<CString>(L"dezudi-opt", L"underground-tml-name");
}

void CDezudiInformer::ReleaseDezudiInterface(const CString& key) {
    const auto held = m_adapters.find(key);
    // After two requests the first release leaves 1 and the second erases the adapter, ending the
    // pointers given out.
    if (held != m_adapters.end() && --held->second.uses == 0) m_adapters.erase(held);
}

}  // namespace wl

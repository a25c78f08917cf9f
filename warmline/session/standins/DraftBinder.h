#pragma once
// The root of a drawing's tree in the navigator palette. The navigator is not built yet, so
// the binder only keeps the session it is bound to.

namespace wl {

class CWLDraft;

class CDraftBinder {
public:
    void Bind(CWLDraft* draft) { m_draft = draft; }
    CWLDraft* GetDraft() const { return m_draft; }

private:
    CWLDraft* m_draft = nullptr;
};

}  // namespace wl

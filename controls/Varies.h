#pragma once
// The marker a property row carries while it stands for several objects whose values
// differ: the row then shows "*РАЗЛИЧНЫЕ*" until a value is set or edited.

#include "platform/ui/controls/PropertyGrid.h"

namespace kest::controls {

class CVaries {
public:
    explicit CVaries(CMFCPropertyGridProperty* prop) : m_pProp(prop) {}
    CVaries(const CVaries&) = default;
    CVaries& operator=(const CVaries&) = default;

    void SetVaries();
    bool IsVaries() const { return m_bVaries; }
    void SetVariesStr(const CString& text) { m_strVaries = text; }

protected:
    CMFCPropertyGridProperty* m_pProp;
    bool m_bVaries = false;
    CString m_strVaries = L"*РАЗЛИЧНЫЕ*";
};

}  // namespace kest::controls

#pragma once
// The navigator's tree item of a kind whose objects all read the same: the kind's node text
// and one caption. One instance serves every object of the kind.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CKindTreeFiller : public ITreeFiller {
public:
    CKindTreeFiller(const wchar_t* typeName, const wchar_t* caption)
        : m_typeName(typeName), m_caption(caption) {}
    const CString& GetTypeName() override { return m_typeName; }
    const CString& GetItemName() override { return m_caption; }

private:
    const CString m_typeName;
    const CString m_caption;
};

}  // namespace wl::plan

#pragma once
// What the navigator shows of a fixed support: its tree item, typed "Неподвижные опоры" and
// captioned with the marking, and its rows for reading: marking, place, angle and ground mark.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CFixedSupport;

class CFixedSupportPropFiller : public IPropFiller {
public:
    explicit CFixedSupportPropFiller(const CFixedSupport& support) : m_support(support) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CFixedSupport& m_support;
};

class CFixedSupportTreeItemFiller : public ITreeFiller {
public:
    explicit CFixedSupportTreeItemFiller(const CFixedSupport& support) : m_support(support) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    const CFixedSupport& m_support;
    CString m_caption;
};

}  // namespace wl::plan

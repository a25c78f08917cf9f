#pragma once
// What the navigator shows of an intersection: its tree item, captioned with the marking, and
// its rows of what is crossed, where and at which level, and how wide.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CPlnIntersect;

class CPlnIntersectPropFiller : public IPropFiller {
public:
    explicit CPlnIntersectPropFiller(const CPlnIntersect& intersect) : m_intersect(intersect) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CPlnIntersect& m_intersect;
};

class CPlnIntersectTreeItemFiller : public ITreeFiller {
public:
    explicit CPlnIntersectTreeItemFiller(const CPlnIntersect& intersect) : m_intersect(intersect) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    const CPlnIntersect& m_intersect;
    CString m_caption;
};

}  // namespace wl::plan

#pragma once
// What the navigator shows of a characteristic point: its tree item, typed "ХТ" and
// captioned with the marking, and its rows for reading: the texts and block, then where it
// stands.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CCharPoint;

class CCharPntPropFiller : public IPropFiller {
public:
    explicit CCharPntPropFiller(const CCharPoint& point) : m_point(point) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CCharPoint& m_point;
};

class CCharPntTreeItemFiller : public ITreeFiller {
public:
    explicit CCharPntTreeItemFiller(const CCharPoint& point) : m_point(point) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    const CCharPoint& m_point;
    CString m_caption;
};

}  // namespace wl::plan

#pragma once
// What the navigator shows of an elevation mark: its tree item, typed "Отметки" and captioned
// with the level, and its rows of type, group, place and level.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CMarkPoint;

class CMarkPointPropFiller : public IPropFiller {
public:
    explicit CMarkPointPropFiller(const CMarkPoint& point) : m_point(point) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CMarkPoint& m_point;
};

class CMarkPointTreeItemFiller : public ITreeFiller {
public:
    explicit CMarkPointTreeItemFiller(const CMarkPoint& point) : m_point(point) {}
    const CString& GetTypeName() override;
    // "12,35 м" for a level of 12.345.
    const CString& GetItemName() override;

private:
    const CMarkPoint& m_point;
    CString m_caption;
};

}  // namespace wl::plan

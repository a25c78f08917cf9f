#pragma once
// What the navigator shows of a thermal unit: its tree item under "Тепловые узлы", captioned
// with the marking, and its property rows in four groups, all read-only.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CCamera;

class CCameraPropFiller : public IPropFiller {
public:
    explicit CCameraPropFiller(const CCamera& unit) : m_unit(unit) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CCamera& m_unit;
};

class CCameraTreeItemFiller : public ITreeFiller {
public:
    explicit CCameraTreeItemFiller(const CCamera& unit) : m_unit(unit) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    const CCamera& m_unit;
    CString m_caption;
};

}  // namespace wl::plan

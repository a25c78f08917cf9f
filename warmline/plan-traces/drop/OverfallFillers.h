#pragma once
// What the navigator shows of a drop: its rows (block, height, direction, place); its tree
// item reads the same for every drop.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class COverfall;

class COverfallPropFiller : public IPropFiller {
public:
    explicit COverfallPropFiller(const COverfall& drop) : m_drop(drop) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const COverfall& m_drop;
};

}  // namespace wl::plan

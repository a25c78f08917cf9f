#pragma once
// What the navigator shows of a pump station: its rows (name, place, heads); its tree item
// reads the same for every station.

#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

class CPumpPlant;

class CPumpPlantPropFiller : public IPropFiller {
public:
    explicit CPumpPlantPropFiller(const CPumpPlant& plant) : m_plant(plant) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    const CPumpPlant& m_plant;
};

}  // namespace wl::plan

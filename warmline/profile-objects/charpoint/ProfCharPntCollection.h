#pragma once
// The characteristic points on the profiles of one drawing, and their driver: an ordinate up
// to the higher ground line at the point's station.

#include "warmline/profile-objects/charpoint/ProfCharPnt.h"
#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfCharPntDriver : public CProfObjectDriver {
public:
    // Fails without a frame or without a ground line at the station.
    bool Draw() override;
    bool Erase() override;

protected:
    // The ordinate moved to the ground, its text shown as the option says.
    bool PlaceGraphics() override;
    // The station from the ordinate's middle, snapped to the profile's ends; an ordinate in
    // no frame gives a point on no profile.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfCharPnt* Point() const { return dynamic_cast<CProfCharPnt*>(GetObject()); }
};

class CProfCharPntCollection : public CProfKindCollection<CProfCharPnt> {
public:
    explicit CProfCharPntCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfCharPntDriver) {}
};

}  // namespace wl::profile

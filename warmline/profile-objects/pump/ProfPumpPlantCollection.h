#pragma once
// The pump stations on the profiles of one drawing, and their driver: the block on the pipe
// mark at the station, and the ordinate through it.

#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/profile-objects/pump/ProfPumpPlant.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfPumpPlantDriver : public CProfObjectDriver {
public:
    // The block at the pipe mark at the station; false without a frame or a pipe there (said
    // on the command line).
    bool Draw() override;
    // The ordinate first; true whenever an object is set.
    bool Erase() override;
    // Through the pipe point: moved when it stands, else drawn and linked under "ORDINATE";
    // true without a frame. The record's mark, which may predate a moved trace, is not used.
    bool DrawOrdinate(const kest::geometry::CPoint2d& onPipe);

protected:
    // Back on the pipe mark at the station, which a moved trace changes; then the ordinate.
    bool PlaceGraphics() override;
    // The frame under the block, the profile position from the block's place, not snapped,
    // and the ordinate from its link.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfPumpPlant* Plant() const { return dynamic_cast<CProfPumpPlant*>(GetObject()); }
};

class CProfPumpPlantCollection : public CProfKindCollection<CProfPumpPlant> {
public:
    explicit CProfPumpPlantCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfPumpPlantDriver) {}
};

}  // namespace wl::profile

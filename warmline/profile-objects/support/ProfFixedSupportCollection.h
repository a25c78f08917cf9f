#pragma once
// The fixed supports on the profiles of one drawing, and their driver: the block on the first
// pipe over the station and the ordinate.

#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/profile-objects/support/ProfFixedSupport.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfFixedSupportDriver : public CProfObjectDriver {
public:
    // The block at the ground point of the station, unturned. False without a frame or a
    // ground line there (said on the command line).
    bool Draw() override;
    // The ordinate first; true whenever an object is set.
    bool Erase() override;
    // Its text the marking while "show-support-marking" is on, else empty.
    bool DrawOrdinate(CKestObject* profile);

protected:
    // The block on the first pipe mark at the station, then the ordinate, whose result it
    // gives; without a pipe there it fails, the block staying.
    bool PlaceGraphics() override;
    // The frame holding the block's position, the profile position from it and the ordinate
    // from its link.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfFixedSupport* Support() const { return dynamic_cast<CProfFixedSupport*>(GetObject()); }
};

class CProfFixedSupportCollection : public CProfKindCollection<CProfFixedSupport> {
public:
    explicit CProfFixedSupportCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfFixedSupportDriver) {}
};

}  // namespace wl::profile

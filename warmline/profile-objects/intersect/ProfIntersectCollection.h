#pragma once
// The intersections on the profiles of one drawing, and their driver: the pipe ellipse, its
// companions following the record at every update, and the position, depth and clear
// distance read back from the ellipse.

#include "warmline/profile-objects/intersect/ProfIntersect.h"
#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfIntersectDrawer : public CProfObjectDriver {
public:
    // The pipe ellipse at the profile position; false without a valid frame.
    bool Draw() override;
    // The ordinate and the note first; true whenever an object is set.
    bool Erase() override;

protected:
    // The ellipse reshaped, then the fill, the case, the clear distance, the note and the
    // ordinate; the first failing step ends it.
    bool PlaceGraphics() override;
    // The frame around the centre, the snapped station, the mark, the depth to the ground
    // line and the clear distance to the trace; the companions from their links.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfIntersect* Intersect() const { return dynamic_cast<CProfIntersect*>(GetObject()); }
};

class CProfIntersectCollection : public CProfKindCollection<CProfIntersect> {
public:
    explicit CProfIntersectCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfIntersectDrawer) {}
};

}  // namespace wl::profile

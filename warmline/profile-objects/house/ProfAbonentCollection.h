#pragma once
// The consumer buildings on the profiles of one drawing, and their driver: the outline with
// its hatch, the elevation note and depth line at the depth-mark point, and the ordinate.

#include "platform/ge/Point2d.h"
#include "warmline/profile-objects/house/ProfAbonent.h"
#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/session/ObjectCache.h"

class AcDbPolyline;

namespace wl::profile {

class CProfAbonentDriver : public CProfObjectDriver {
public:
    // The old graphics erased, the outline and the notes at the profile position. False
    // without a frame; when a link cannot be written, what was drawn goes again.
    bool Draw() override;
    // Every entity of the building, the ordinate first; true.
    bool Erase() override;

    // The six vertices from the profile position down the construction depth, across the
    // house width towards the nearer end of the profile, up to the construction height and
    // back; a polyline of another count is laid anew. The loop gets the same points.
    static bool BuildOutline(AcDbPolyline* outline, const CProfAbonent* house,
                             AcGePoint2dArray& loop);

protected:
    // The hatch's handle from the outline.
    bool PrepareToUpdate() override;
    // The six-vertex outline moved to the record, then the hatch anew, the notes at the
    // depth-mark point and the ordinate (their results not counted); the hatch's handle goes
    // on the outline.
    bool PlaceGraphics() override;
    // The links from the outline; the frame holding its first vertex, the profile position
    // and the construction sizes from its vertices, the depth from the note's leader.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfAbonent* House() const { return dynamic_cast<CProfAbonent*>(GetObject()); }
};

class CProfAbonentCollection : public CProfKindCollection<CProfAbonent> {
public:
    explicit CProfAbonentCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfAbonentDriver) {}
};

}  // namespace wl::profile

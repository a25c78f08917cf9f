#pragma once
// The sliding supports on the profiles of one drawing, and their driver: the block on the
// ground line with a traverse at each pipe mark high enough above it, and the ordinate.

#include <vector>

#include "geometry/core/Point2d.h"
#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/profile-objects/support/ProfSupport.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

// A support block takes five traverses at most.
inline constexpr std::size_t kMaxTraverses = 5;

// Appends the mark of every trace segment of the profile that spans the station (the x of
// the position), in station order; a segment's joint gives one from each side, a vertical
// segment none. Nothing without a session.
void GetTraceMarksAtStation(CKestObject* profile, const kest::geometry::CPoint2d& position,
                            std::vector<double>& marks);

class CProfSupportDriver : public CProfObjectDriver {
public:
    // The block at the ground point of the station, turned level. False without a frame or
    // a ground line there (said on the command line); a block left unturned goes again.
    bool Draw() override;
    // The ordinate first; true whenever an object is set.
    bool Erase() override;
    // Moved when it still stands, else drawn and linked under "ORDINATE"; it has no text.
    bool DrawOrdinate(CKestObject* profile);

protected:
    // The block back on the ground, a traverse for each pipe mark at least the device height
    // above it (more than five marks fail, setting nothing), then the ordinate, whose result
    // it gives.
    bool PlaceGraphics() override;
    // The frame holding the block's position, the profile position from it, the ordinate
    // from its link and the traverse height from "ВЫСОТА_1".
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfSupport* Support() const { return dynamic_cast<CProfSupport*>(GetObject()); }
};

class CProfSupportCollection : public CProfKindCollection<CProfSupport> {
public:
    explicit CProfSupportCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfSupportDriver) {}
};

}  // namespace wl::profile

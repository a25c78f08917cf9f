#pragma once
// The drain and air valves on the profiles of one drawing, and their driver: the valve block
// at the end of a branch line of "water-pipe-length" metres, up from the pipe for an air
// valve, down for a drain valve, the block turned against the base line above the pipe and
// along it below.

#include "warmline/profile-objects/pattern/ProfKindCollection.h"
#include "warmline/profile-objects/pattern/ProfObjectDriver.h"
#include "warmline/profile-objects/valve/ValveObject.h"
#include "warmline/session/ObjectCache.h"

class CProfInfo;

namespace wl::profile {

// The valve's branch line made anew when it is gone, else reset to its two vertices, and
// the point where the block goes; false when no line could be opened or made.
bool UpdateValvePipe(const CProfInfo& profile, CValveObject& valve, AcGePoint2d& blockPoint);

class CProfValveDriver : public CProfObjectDriver {
public:
    // The block at the valve's profile position; false without a frame.
    bool Draw() override;
    // The branch line goes with the block.
    bool Erase() override;

protected:
    // The branch line, then the block at its end, turned.
    bool PlaceGraphics() override;
    // The frame under the block; the position is the end of the valve's trace segment, and
    // false when the trace handle names no trace of the drawing.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CValveObject* Valve() const { return dynamic_cast<CValveObject*>(GetObject()); }
};

class CProfValveCollection : public CProfKindCollection<CValveObject> {
public:
    explicit CProfValveCollection(const CObjectCache& cache)
        : CProfKindCollection(cache, new CProfValveDriver) {}

    // The valve dialog over the valve's record and the section number of the first trace
    // segment of its frame, in station order, whose ends take in its station; a confirmed
    // dialog updates the valve. False for an entity not held or a valve on no segment.
    bool EditObject(const AcDbObjectId& id);
};

}  // namespace wl::profile

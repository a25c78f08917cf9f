#pragma once
// The driver base of the kinds shown on a profile. The graphic core keeps the object's entity
// open for write until its graphics step returns; the kinds place their graphics, which
// opens that entity again and writes links on it, once the core has closed it: the graphics
// step itself only keeps the placeholder map.

#include "core/drivers/KestDriver.h"

namespace wl::profile {

class CProfObjectDriver : public CKestDriver {
protected:
    bool SerializeGraphicStore(AcDbEntity*, CoreMap&) final { return true; }
    bool CompliteUpdate() final { return PlaceGraphics(); }
    // After every update, the entity closed.
    virtual bool PlaceGraphics() = 0;
};

}  // namespace wl::profile

#pragma once
// The driver of the profile frames: the Profile library draws, reads and erases the profile's
// own graphics through the frame's view; this driver adds the conventional-horizon note, and
// erases the objects on a profile with it.
//
// The graphic core keeps the frame's entity open for write until the graphics step returns,
// so what opens that entity again or writes a link on it (the horizon note's "NOTE_LINE")
// runs when the core has closed it, in CompliteUpdate. The kinds on a profile do the same.

#include "profile/driver/ProfDriver.h"
#include "warmline/session/ObjectCache.h"

namespace wl::profile {

class CProfObject;

class CProfObjDriver : public CProfDriver {
public:
    // The cache must outlive the driver.
    explicit CProfObjDriver(const CObjectCache& cache);

    bool Draw() override;
    bool Load() override;
    bool Erase() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    bool CompliteUpdate() override;

private:
    // Null while the library works on the frame's view.
    CProfObject* Frame() const;
    bool DrawHorizonNote(CProfObject& frame);
};

// Erases the objects of every kind that lie on the frame, through their collections.
bool EraseObjectsOnProfile(CKestObject* frame);

}  // namespace wl::profile

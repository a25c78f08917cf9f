#pragma once
// Draws a borehole: the note first, with the stations and marks of its column worked out,
// then, on the store, the side lines and a hatched box with its bottom line per layer. A store
// that fails erases what it drew, as nothing records those entities.

#include "core/drivers/KestDriver.h"

namespace wl::profile {

class CProfBorehole;

class CProfBoreholeDrawer : public CKestDriver {
public:
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    // Takes the frame that holds the note's first point, or none.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfBorehole* Borehole() const;
};

}  // namespace wl::profile

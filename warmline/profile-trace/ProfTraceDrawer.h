#pragma once
// Draws a profile trace as a two-vertex polyline from its profile start to its profile end,
// in station order, and reads it back: the ends from the vertices, the profile from the frame
// under their middle.

#include "core/drivers/KestDriver.h"

namespace wl::profile {

class CProfTrace;

class CProfTraceDrawer : public CKestDriver {
public:
    CProfTraceDrawer() : CKestDriver(nullptr) {}

    // False without a profile or when the polyline cannot be added.
    bool Draw() override;
    // A trace drawn for its segment has had its display brought up to date once: no more.
    bool UpdateGrafix(AcDbEntity* entity) override;

protected:
    // False without a profile, or when the ends fall within 1e-6 of each other.
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;

private:
    CProfTrace* Trace() const;
};

}  // namespace wl::profile

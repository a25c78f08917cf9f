#pragma once
// Draws a profile trace as a two-vertex polyline from its profile start to its profile end,
// in station order, with what goes with it (channel lines, the marks of a vertical trace,
// its depth notes), and reads it back: the ends from the vertices, the profile from the frame
// under their middle, the links from the polyline's extended data.

#include "core/drivers/KestDriver.h"

namespace wl::profile {

class CProfTrace;

class CProfTraceDrawer : public CKestDriver {
public:
    CProfTraceDrawer() : CKestDriver(nullptr) {}

    // False without a profile or when the polyline cannot be added.
    bool Draw() override;
    // The accessories and depth notes go with the trace.
    bool Erase() override;
    // A trace not laid by the rules is marked red once; the next store gives its options back.
    bool UpdateGrafix(AcDbEntity* entity) override;

protected:
    // Without a profile the polyline stays as it is; false when the ends fall within 1e-6.
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    // Another entity with trace data is marked in colour 100 and refused.
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // The accessories open the trace entity to link themselves: they run once it is closed.
    bool CompliteUpdate() override;
    bool CompliteLoad() override;

private:
    CProfTrace* Trace() const;
};

}  // namespace wl::profile

#pragma once
// The driver of the diagram kinds drawn as one block reference on a net's axis (the U-shaped
// compensators, the thermal units): the kind's block from its template with its options,
// placed and turned from the map's "pos" and "angle", over everything else.

#include "core/drivers/KestDriver.h"
#include "geometry/core/Point2d.h"
#include "platform/db/entities/BlockReference.h"

namespace wl::scheme {

class CSchBlockDriver : public CKestDriver {
public:
    using CKestDriver::CKestDriver;
    // A block whose options cannot be applied is erased again.
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    bool CompliteUpdate() override;

    // Where the object's record puts the block.
    virtual kest::geometry::CPoint2d Position() const = 0;
    // After the block is placed and turned; its result is not looked at.
    virtual void Shape(AcDbBlockReference&) {}
};

}  // namespace wl::scheme

#pragma once
// The driver of the diagram kinds drawn as a point on a net's axis with a symbol on each of
// the net's pipe lines there (the drops, the bellows compensators): the point and the
// symbols take the kind's options, and every update sets the symbols anew.

#include "core/drivers/KestDriver.h"
#include "geometry/core/Point2d.h"
#include "platform/ge/Array.h"

namespace wl::scheme {

// What the driver asks of its object.
class ISymbolPoint {
public:
    virtual ~ISymbolPoint() = default;
    virtual kest::geometry::CPoint2d Position() const = 0;
    virtual AcDbObjectIdArray& SymbolIds() = 0;
    // Along the net's axis, or unrotated.
    virtual bool TurnsAlongNet() const = 0;
};

class CSymbolPointDriver : public CKestDriver {
public:
    using CKestDriver::CKestDriver;
    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // Fails without a session; on no net, or where no pipe line is met, the point keeps no
    // symbols and its stored list stays.
    bool CompliteUpdate() override;
    bool CompliteLoad() override;
    bool ObjectErased() override;

private:
    ISymbolPoint* Point() const { return dynamic_cast<ISymbolPoint*>(GetObject()); }
};

}  // namespace wl::scheme

#pragma once
// The driver of the diagram nets: the axis is the net's entity; after every update the pipe
// lines and their mark texts are drawn anew beside it, the lines under everything and the
// marks over it, and their handles kept on the axis so that a drawing read again finds them.

#include "core/drivers/KestDriver.h"

namespace wl::scheme {

class CSchNet;

class CSchNetDriver : public CKestDriver {
public:
    CSchNetDriver();

    bool Draw() override;

protected:
    bool SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) override;
    bool SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) override;
    // Fails only when the handles cannot be kept; a line that cannot be drawn ends the
    // drawing of the rest.
    bool CompliteUpdate() override;
    bool CompliteLoad() override;
    bool ObjectErased() override;

private:
    bool DrawPipeLines(CSchNet& net);
    CSchNet* Net() const;
};

}  // namespace wl::scheme

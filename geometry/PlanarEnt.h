#pragma once
// Public base of the flat surfaces.

#include "geometry/Surface.h"

namespace kest::geometry {

class CPlanarEnt : public CSurface {
public:
    ~CPlanarEnt() override;
    CPlanarEnt& operator=(const CPlanarEnt& other);

protected:
    CPlanarEnt();
    explicit CPlanarEnt(CEntity3dImpl* imp);
    CPlanarEnt(const CPlanarEnt& other);
};

}  // namespace kest::geometry

#pragma once
// Public base of the surfaces.

#include "geometry/Entity3d.h"

namespace kest::geometry {

class CSurface : public CEntity3d {
public:
    ~CSurface() override;
    CSurface& operator=(const CSurface& other);

protected:
    CSurface();
    explicit CSurface(CEntity3dImpl* imp);
    CSurface(const CSurface& other);
};

}  // namespace kest::geometry

#pragma once
// Surfaces the library names in its interfaces but does not model: nobody can make one.

#include "geometry/curves/PlanarEnt.h"
#include "geometry/curves/Surface.h"

namespace kest::geometry {

class CBoundedPlane : public CPlanarEnt {
public:
    CBoundedPlane() = delete;
    ~CBoundedPlane() override;
};

class CCone : public CSurface {
public:
    CCone() = delete;
    ~CCone() override;
};

class CCylinder : public CSurface {
public:
    CCylinder() = delete;
    ~CCylinder() override;
};

class CSphere : public CSurface {
public:
    CSphere() = delete;
    ~CSphere() override;
};

}  // namespace kest::geometry

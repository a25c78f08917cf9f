#pragma once
// The modeler's own form of a body.

#include <TopoDS_Shape.hxx>

namespace platform::solids {

struct Shape {
    TopoDS_Shape body;
};

}  // namespace platform::solids

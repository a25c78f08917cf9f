#include "geometry/core/Tol.h"

namespace kest::geometry {

// Constant-initialised, so it holds the defaults before any client code runs.
constinit CTol CContext::gTol;

}  // namespace kest::geometry

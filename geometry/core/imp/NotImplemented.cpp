/*
 * Throws the refusals for unsupported operations. The 3D form is a std::logic_error, the others
 * are plain character pointers, so a handler for std::exception catches just the 3D one. The
 * pointers refer to static arrays: they stay valid after unwinding, and a handler must not free
 * them.
 */
#include "geometry/core/imp/NotImplemented.h"

#include <stdexcept>

namespace kest::geometry {

namespace {

// Thrown as non-const pointers: handlers for char*, const char* and void* all catch them.
char notImplemented2d[] = "NOt implement";
char notImplementedInterval[] = "not implement";
char notImplementedSegmentWithRay[] = "Not implement";
char notImplementedSegmentLine[] = "NOT implement";
char notImplementedPolyline[] = "Not implement";
char abstractMethod[] = "abstract method";

}  // namespace

void throwNotImplemented2d() { throw notImplemented2d; }

void throwNotImplemented3d() { throw std::logic_error("Not implement"); }

void throwNotImplementedInterval() { throw notImplementedInterval; }

void throwNotImplementedSegmentWithRay() { throw notImplementedSegmentWithRay; }

void throwNotImplementedSegmentLine() { throw notImplementedSegmentLine; }

void throwNotImplementedPolyline() { throw notImplementedPolyline; }

void throwAbstractMethod() { throw abstractMethod; }

}  // namespace kest::geometry

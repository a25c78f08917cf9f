#pragma once
// How the operations an entity does not support refuse: callers catch these forms.

namespace kest::geometry {

// The 2D implementation classes: a character pointer "NOt implement".
[[noreturn]] void throwNotImplemented2d();
// The 3D classes: std::logic_error "Not implement".
[[noreturn]] void throwNotImplemented3d();
// CInterval: a character pointer "not implement".
[[noreturn]] void throwNotImplementedInterval();
// A 2D segment asked to meet a ray: a character pointer "Not implement".
[[noreturn]] void throwNotImplementedSegmentWithRay();
// The 2D polyline: a character pointer "Not implement".
[[noreturn]] void throwNotImplementedPolyline();
// The 2D segment line: a character pointer "NOT implement".
[[noreturn]] void throwNotImplementedSegmentLine();
// A point entity of a class that does not say where its point is: "abstract method".
[[noreturn]] void throwAbstractMethod();

}  // namespace kest::geometry

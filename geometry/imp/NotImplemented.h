#pragma once
// How the operations an entity does not support refuse: callers catch these forms.

namespace kest::geometry {

// The 2D implementation classes: a character pointer "NOt implement".
[[noreturn]] void throwNotImplemented2d();
// The 3D classes: std::logic_error "Not implement".
[[noreturn]] void throwNotImplemented3d();
// CInterval: a character pointer "not implement".
[[noreturn]] void throwNotImplementedInterval();

}  // namespace kest::geometry

#pragma once
// The orders of the reference tables' keys.

#include <functional>

namespace wl::BaseModel {

// From the greatest key to the smallest.
template <class T>
struct more : std::greater<T> {};

// Ascending and exact: a comparison within a tolerance is no strict weak order
// and breaks the ordered containers. Rows whose products lie that close stay
// rows of their own, in file order.
template <class T>
struct DoubleLess : std::less<T> {};

}  // namespace wl::BaseModel

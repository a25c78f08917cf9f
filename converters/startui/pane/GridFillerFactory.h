#pragma once
// The filler of a START object's kind.

#include <memory>

#include "converters/start/ObjectType.h"
#include "converters/startui/grid/BaseGridFiller.h"

namespace start {

// None for a kind without rows of its own (the miter joint, anything outside 0 to 35).
// Reads nothing from an object.
std::unique_ptr<CBaseGridFiller> CreateGridFiller(int kind);

}  // namespace start

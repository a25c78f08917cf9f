#pragma once
// The type library of parameter values: the basic types and the quantity
// families with their units.

#include "common/units/basic/Boolean.h"
#include "common/units/basic/Integer.h"
#include "common/units/basic/Real.h"
#include "common/units/basic/Str.h"
#include "common/units/families/Quantities.h"

/*
 * Gives access to the dimension variable table and checks while compiling that each row stands at
 * its enum value.
 */
#include "platform/db/tables/imp/DimStyleVariables.h"

namespace platform::db {

static_assert(
    [] {
        for (size_t i = 0; i < kDimVariables.size(); ++i)
            if (static_cast<size_t>(kDimVariables[i].var) != i) return false;
        return true;
    }(),
    "the table is indexed by DimVar");

std::span<const DimVarInfo> DimVariables() { return kDimVariables; }

// Indexes without a search or a range check, so kCount must not be passed.
const DimVarInfo& DimVariable(DimVar var) { return kDimVariables[static_cast<size_t>(var)]; }

}  // namespace platform::db

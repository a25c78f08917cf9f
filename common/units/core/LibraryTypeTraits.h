#pragma once
// What the shared templates need to know of one library type V. Each type
// specialises LibraryTypeTraits<V> beside its declaration with
//   static constexpr OperationTexts kTexts;  // names in error texts
//   static constexpr auto kFromOutside;      // the ConverterToLibraryType entry for V
// and a quantity also with `using SumUnit`, the unit of a sum of two values.

#include "common/units/core/ExternalTypes.h"
#include "common/units/core/OperationKind.h"

namespace kest {

template <class V>
struct LibraryTypeTraits;

}  // namespace kest

#include "common/units/core/LibraryType.h"

#include "errors/Mishap.h"

namespace kest {

void ThrowMissingDelegate() {
    throw Mishap::CRuntimeError(L"Read - an operation of an outside type needs a delegate!");
}

}  // namespace kest

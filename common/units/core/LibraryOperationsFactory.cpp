#include "common/units/core/LibraryOperationsFactory.h"

namespace kest {

CLibraryOperationsFactory::~CLibraryOperationsFactory() = default;

}  // namespace kest

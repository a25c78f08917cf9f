#include "plinth/module/CadHook.h"

#include <new>

#include "plinth/module/CadInterfaceImpl.h"

namespace cmnAcadDB {

// A failed creation gives null: the geometry library then runs without a CAD hook.
std::unique_ptr<kest::ICadInterface> CreateCadInterface() {
    return std::unique_ptr<kest::ICadInterface>(new (std::nothrow) kest::CCADInterfaceImpl());
}

}  // namespace cmnAcadDB

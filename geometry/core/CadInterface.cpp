#include "geometry/core/CadInterface.h"

namespace kest {

namespace {

// Written by the host at load and unload only; geometry work just reads it.
ICadInterface* installedCad = nullptr;

}  // namespace

void SetCADInterface(ICadInterface* cad) { installedCad = cad; }

ICadInterface* GetCADInterface() { return installedCad; }

}  // namespace kest

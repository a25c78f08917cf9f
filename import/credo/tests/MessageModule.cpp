// The test program stands in for the importer: its own resources hold the module's texts.

#include "import/support/Messages.h"
#include "platform/base/modules/ModuleResources.h"

HINSTANCE Support::MessageModule() { return platform::ProgramModule(); }

// A product module with a version record and no special-build text.

#include "platform/base/modules/FileVersion.h"

KEST_MODULE_VERSION(1, 0, 0, 65535);

// A product module with a version record and a special-build text.

#include "platform/base/modules/FileVersion.h"

KEST_MODULE_VERSION(4, 2, 17, 3021);
KEST_MODULE_SPECIAL_BUILD("Сборка для заказчика");

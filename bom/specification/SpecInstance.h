#pragma once
// The module's instance handle, kept from process attach on.

#include "platform/base/system/Types.h"

HINSTANCE SpecInstance();

#pragma once
// The library's own module instance handle, kept from process attach on; its file name
// and resources are read through it.

#include "platform/base/system/Types.h"

HINSTANCE PlinthInstance();
// Called by the module entry at process attach.
void SetPlinthInstance(HINSTANCE instance);

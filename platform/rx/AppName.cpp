/*
 * Hands out RunningApplication()'s characters as a borrowed pointer, not to be freed.
 */
#include "platform/rx/AppName.h"

#include "platform/base/modules/RunningApplication.h"

const ACHAR* acedGetAppName() { return platform::RunningApplication().c_str(); }

#pragma once
// The name of the application whose code runs now: the module file the session loaded it
// from, which unloading it by that name finds again.

#include "platform/ge/Adesk.h"

// Empty when no module's code runs.
const ACHAR* acedGetAppName();

// The start-up program's application object.

#include "startup/launch/StartupApp.h"

namespace {

CtevStartupApp theApp;

}  // namespace

CWinApp& KestProgramApp() { return theApp; }

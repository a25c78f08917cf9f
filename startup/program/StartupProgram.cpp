// The start-up program's application object.

#include "startup/app/StartupApp.h"

namespace {

CtevStartupApp theApp;

}  // namespace

CWinApp& KestProgramApp() { return theApp; }

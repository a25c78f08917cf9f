// The runner program's application object.

#include "converters/runner/ZuluRunnerApp.h"

namespace {

CZuluRunnerApp theApp;

}  // namespace

CWinApp& KestProgramApp() { return theApp; }

#pragma once
// A trial stress calculation of the project's networks by an outside module,
// "TestPXFCalc.dll" beside the plug-in, which is given the PXF model and writes each pipe's
// and bend's results at both ends into it.

namespace wl {

// False on every failure, each told on the command line.
bool RunTestPxfCalc();
void TestPxfCalcCommand();

}  // namespace wl

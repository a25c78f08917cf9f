#pragma once
// The developers' test command: one keyword prompt over the tests of devices, settings files,
// reactors, the hydraulic calculation, the plan graphs and the section mark.

namespace wl {

// The command's body: the document locked and its layers unlocked for the whole run.
void TestCommands();

void TestDeviceConstructor();
// Lists the drawing's devices: all, of one complex device, of one collection type.
void TestLoadDevices();
// Two files picked one after the other; their differences go to "Различие.xml" of the data
// folder.
void TestCompareSettingsFiles();
void TestDeviceCache();
void TestAddFindDevice();
// Asks pairs of points until an answer is none, for watching the reactors between picks.
void TestPointInput();
// The hydraulic design of a route segment to each consumer of the base model, in turn.
void TestConstructiveCalculation();
void TestGraphs();
// Numbers the trace graph's vertices in the drawing until a point is picked.
void TestPrintVertices();
void TestSection();

}  // namespace wl

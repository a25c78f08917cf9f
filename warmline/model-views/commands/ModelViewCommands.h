#pragma once
// The developers' 3D views of the network model and the sliding support's printout.

namespace wl {

// The pipe axis of every profile contour, as lines moved to a picked point.
void Trace3dCommand();
// The tracing graphs of the traced project model.
void Axis3dCommand();
// The devices the fitting choice placed, in their 3D view.
void Nets3dCommand();
// What the model knows of a picked sliding support, on the command line.
void TestSupportCommand();

}  // namespace wl

#pragma once
// The developers' picture of a tracing model: each graph edge a line between its axis points
// with the network's name at its middle, on test layers that are not plotted.

namespace wl {

class CTracingModel;

// Into the model space of the working drawing; an entity that cannot be added is dropped
// and the drawing goes on.
void DrawTracingModel(const CTracingModel& tracing);

}  // namespace wl

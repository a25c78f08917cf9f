#pragma once
// A device's place in the drawing's device catalogue, reached through the host's sink: a
// device that keeps its data itself needs neither step.

class CArmature;

namespace spec::devices {

// Takes the key the sink makes for the device's name and GOST and registers the device
// under it. False without a sink or with an empty key, silently; false with a message
// when the sink refuses the device.
bool RegisterDevice(CArmature& device);
// Fills the base parameters of a device read from the drawing by its key. False without a
// sink, silently; false with a message when the catalogue does not know the key.
bool FetchDevice(CArmature& device);

}  // namespace spec::devices

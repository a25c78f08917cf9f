#pragma once
// What every placing of a device shares: the run context headed by the device's names, the
// judgement of the run, and the scales offered for a device already placed.

#include <vector>

#include "bom/construction/device/InstructionContext.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

class CArmature;
class CDeviceConstructHolder;
struct cdView;

namespace spec::devices {

enum class PickedDevice { kDevice, kAgain, kCancelled };

// What a pick of a device gave: the cancelling of the command (told), an input error or an
// object that is no device or unknown to the drawing's catalogue (told, to ask again), or the
// device, read from the picked object and completed from the catalogue; `notRegistered`,
// when given, is told of a device the catalogue does not know.
PickedDevice ReadPickedDevice(Acad::ErrorStatus status, const AcDbObjectId& picked,
                              const wchar_t* inputError, const wchar_t* notDevice,
                              CArmature& device, const wchar_t* notRegistered = nullptr);
// Registers the device in the drawing's catalogue, and completes a device read from the
// drawing from it, unless the device keeps its data itself.
bool RegisterUnlessSelfStored(CArmature& device);
bool LoadUnlessSelfStored(CArmature& device);
// The views of the device under the GOST, else under the general GOST.
const std::vector<cdView>& ViewsOf(const CDeviceConstructHolder& constructions, const CString& name,
                                   const CString& gost);
// A fresh context whose errors begin with the product, the GOST and the view name; by
// default the view's product, the device's GOST and its view name.
CInstructionContext TaggedContext(const CString& product, const CString& gost,
                                  const CString& viewName);
CInstructionContext PlacingContext(const CArmature& device);
// A placing succeeded when the build said so and its context holds no error; otherwise
// the context's text is printed.
bool PlacingSucceeded(bool built, const CInstructionContext& context);
// The scales with the scale of the device's block transform in front.
std::vector<double> ScalesWithDevicesFirst(const std::vector<double>& scales,
                                           const CArmature& device);

}  // namespace spec::devices

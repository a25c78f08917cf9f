#pragma once
// Finding the profile a command acts on: under a given point, or under a point the user picks.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"

namespace wl::profile {

class CProfObject;

// The frame under a point of the current user coordinate system; false without a current
// drawing, and with the message when no frame holds the point.
bool FindProfileAtPoint(CProfObject*& profile, const AcGePoint2d& ucsPoint);
// Asks for points until one lies in a profile; false when the input is cancelled.
bool PickProfile(CProfObject*& profile);
// The same with the prompt given ("\nПервая точка:" when empty), the world point given back;
// null at once without a current drawing, and when the input is cancelled.
CProfObject* PickProfilePoint(AcGePoint2d& point, const CString& prompt);

}  // namespace wl::profile

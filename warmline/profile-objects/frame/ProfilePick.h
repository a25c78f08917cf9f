#pragma once
// Finding the profile a command acts on: under a given point, or under a point the user picks.

#include "platform/ge/Point2d.h"

namespace wl::profile {

class CProfObject;

// The frame under a point of the current user coordinate system; false without a current
// drawing, and with the message when no frame holds the point.
bool FindProfileAtPoint(CProfObject*& profile, const AcGePoint2d& ucsPoint);
// Asks for points until one lies in a profile; false when the input is cancelled.
bool PickProfile(CProfObject*& profile);

}  // namespace wl::profile

#pragma once
// Points with their elevation asked on the command line: the point, then its level with the
// point's own z offered as the default.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace wl::plan {

// What the two inputs answer.
enum ElevationStatus : int { kGiven = 0, kCancelled = 1, kNotGiven = 3 };

// The level asked with "<%.2f>" of the current value after the prompt: a number or Enter
// (the value kept) give kGiven, a cancel kCancelled, anything else kNotGiven.
int InputElevation(double& value, const CString& prompt);

// A world point, OSMODE set from "mark-osmode" meanwhile; unless `planOnly`, its level then
// asked ("\nОтметка не введена. " when none came and the question was not cancelled).
int InputPointWithElevation(const CString& prompt, AcGePoint3d& point, bool planOnly);

}  // namespace wl::plan

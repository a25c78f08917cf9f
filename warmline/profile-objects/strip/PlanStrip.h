#pragma once
// The unfolded plan under a profile: drawn from a network model into the cellar's plan
// section as strip objects carrying the frame's handle, erased by that handle.

class CKestObject;

namespace wl {
class CPlanModel;
}  // namespace wl

namespace wl::profile {

// True without a cellar or without its plan section, nothing drawn; false when an object
// could not be created (those created before stay).
bool BuildPlanStrip(CKestObject* profile, CPlanModel& model);
// Erases the profile's strip, then draws it anew; false without a session or a profile, or
// when the dimensions could not be erased (then nothing is drawn).
bool RebuildPlanStrip(CKestObject* profile, CPlanModel& model);
// Erases the strip objects of every kind that carry the profile's handle.
void ErasePlanStrip(CKestObject* profile);

}  // namespace wl::profile

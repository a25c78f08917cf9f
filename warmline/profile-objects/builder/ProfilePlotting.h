#pragma once
// A network model plotted onto a profile: a new frame drawn with its pipes laid and every
// object of the model on it, a profile in the drawing brought to a new model and geometry, a
// profile read back into a model, and the choice of a profile's cellar template. Messages go
// to the command line; a failure of one object does not stop the plot.

#include <memory>
#include <vector>

#include "platform/base/strings/CString.h"

class CDezudi;
class CKestObject;
class CProfInfo;

namespace wl {
class CPlanModel;
}  // namespace wl

namespace wl::profile {

class CProfTrace;

// The profile is a frame made with `new` whose view has its geometry; the profile collection
// takes it over once a session is current. A frame that cannot be drawn is destroyed and the
// pointer cleared.
bool BuildProfile(CKestObject*& profile, CPlanModel& model);
// The model's pipes laid over the whole profile; the traces are not in the drawing yet.
bool LayProfileTraces(CKestObject*& profile, CPlanModel& model,
                      std::vector<std::shared_ptr<CProfTrace>>& traces);
// The frame takes the geometry, then its traces and objects the model's; the first failing
// step ends it.
bool UpdateProfile(CKestObject*& profile, CPlanModel& model, const CProfInfo& info);
// The geometry and everything on the profile, into an empty model of state 4.
bool ReadProfileModel(CKestObject*& profile, CPlanModel& model, CProfInfo& info);
// The cellar takes the named template of the data folder, or the user's choice when the
// options ask for the dialog; the choice goes into the profile's additional data.
bool EditDezudiSettings(CDezudi* cellar, CProfInfo& info, CString& templateName);

}  // namespace wl::profile

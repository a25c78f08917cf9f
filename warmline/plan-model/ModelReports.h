#pragma once
// What the error palette tells of a project model that is not built as the user may expect:
// the drawing taken as the plan, a profile whose path the plan does not hold, segments no
// profile lays.

#include "platform/base/strings/CString.h"

namespace wl {

class CPlanModel;

// No model without a plan: there is no active project, or no drawing of it has traces.
void ReportNoPlan(bool inProject);
// The plan is one drawing's: the traces of another plan drawing of the project stay out.
void ReportPlanLeftOut(const CString& taken, const CString& leftOut);
// No segment of the plan starts the path of the profile, named by its name, its drawing and
// its frame's handle.
void ReportProfileNotOnPlan(const CString& name, const CString& drawing, const CString& handle,
                            const CString& plan);
// The profile's segments close a ring, so its path has no end to walk to.
void ReportProfileRing(const CString& name, const CString& drawing, const CString& handle);
// The profile's path runs where the plan has no edge, or the plan has no scale to lay it by.
void ReportProfileOffPlan(const CString& name, const CString& drawing, const CString& handle);
// The pipes' marks come from the profiles: one row names the segments of the complete model
// that no profile lays, when there are any. True when it told of some.
bool ReportSegmentsWithoutProfile(const CPlanModel& model);

}  // namespace wl

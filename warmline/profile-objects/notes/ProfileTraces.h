#pragma once
// Where the depth notes read the pipes of a profile: the trace segments lying on a frame,
// sorted by station. The current session's profile trace collection answers unless another
// source is set.

#include <functional>
#include <vector>

#include "model/network/HeatMainSegment.h"

class CKestObject;

namespace wl::profile {

class IProfileTraceSource {
public:
    // False when the frame has no traces.
    virtual bool GetProfileTraces(CKestObject* profile,
                                  std::vector<CHeatMainSegment>& segments) = 0;

protected:
    ~IProfileTraceSource() = default;
};

// Not owned; null gives the session its place back.
void SetProfileTraceSource(IProfileTraceSource* source);
// Each trace segment on the frame that may reach the station within 1e-6, sorted by station as
// the source gives them, not copied from the session's collection; every one reaching it lies
// among them. A set source gives all its segments. False without a source and without a
// current session, or without traces.
bool VisitProfileTraceSegmentsNear(CKestObject* profile, double station,
                                   const std::function<void(const CHeatMainSegment&)>& visit);
// Each trace segment on the frame, in no set order and not copied from the session's
// collection, for readers that take every segment alike; false as above.
bool VisitProfileTraceSegments(CKestObject* profile,
                               const std::function<void(const CHeatMainSegment&)>& visit);

}  // namespace wl::profile

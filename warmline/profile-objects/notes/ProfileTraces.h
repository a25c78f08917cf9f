#pragma once
// Where the depth notes read the pipes of a profile: the trace segments lying on a frame,
// sorted by station. The profile trace collection answers once it is there; until a source
// is set, no profile has pipes.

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

// Not owned; null takes the source away.
void SetProfileTraceSource(IProfileTraceSource* source);
IProfileTraceSource* GetProfileTraceSource();

}  // namespace wl::profile

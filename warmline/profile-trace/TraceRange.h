#pragma once
// A stretch of a profile's pipe laid anew: the traces lying in it give way to new ones.

#include <memory>
#include <vector>

#include "warmline/profile-trace/ProfTrace.h"

namespace wl::profile {

class CProfObject;

// The new traces, owned by the frame, are drawn first; only then are the traces lying within
// [from, to] (1e-6 either side) erased, those reaching into it cut back to what lies beside it
// (split in two around a stretch inside one, a rest under a millimetre erased), and the frame
// stored again. When a new trace cannot be drawn, those drawn before it are erased and the old
// stretch stays as it was. False without a current drawing, for from > to, or when any step
// fails.
bool ReplaceTracesInRange(CProfObject* frame, double from, double to,
                          const std::vector<std::shared_ptr<CProfTrace>>& traces);

}  // namespace wl::profile

#pragma once
// The kinds whose objects stand on trace segments and move with a segment when its line
// changes, in the order they are moved.

namespace geometry {
class polyline2d;
}

namespace wl {
class CWLDraft;
}

namespace wl::plan {

// Each follower moves its objects lying on the old line to the same place on the new one.
void MoveTraceFollowers(CWLDraft& draft, const geometry::polyline2d& oldLine,
                        const geometry::polyline2d& newLine);

}  // namespace wl::plan

#pragma once
// The kinds whose objects stand on trace segments and move with a segment when its line
// changes, in the order they are moved.

#include <memory>

namespace geometry {
class polyline2d;
}

namespace wl {
class CWLDraft;
}

namespace wl::plan {

// The followers of one batch of segment updates, a command's: each kind files its objects'
// places when the first segment moves, and every move asks them about its old line instead of
// every object. An object follows the first segment whose old line held it, once, though that
// may bring it onto another's old line. Nothing but the followers may move those objects while
// the batch lasts.
class CTraceFollowing {
public:
    explicit CTraceFollowing(CWLDraft& draft);
    ~CTraceFollowing();
    CTraceFollowing(const CTraceFollowing&) = delete;
    CTraceFollowing& operator=(const CTraceFollowing&) = delete;

    // Each follower moves its objects lying on the old line to the same place on the new one.
    void Move(const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine);

private:
    struct Kinds;
    std::unique_ptr<Kinds> m_kinds;
};

}  // namespace wl::plan

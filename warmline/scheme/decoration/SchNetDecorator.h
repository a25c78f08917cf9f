#pragma once
// The diagram's annotations that belong to no object: an angle mark wherever two nets meet
// at an angle neither straight nor right, and per net a note listing its pipe lines' texts.
// Each run erases the previous run's marks and notes first.

#include "geometry/core/Point2d.h"
#include "warmline/scheme/net/SchNetCollection.h"

namespace wl::scheme {

class CSchNetDecorator {
public:
    explicit CSchNetDecorator(const CSchNetCollection& nets) : m_nets(nets) {}

    void EraseAngleMarks() const;
    bool DrawAngleMarks() const;
    void DrawAngleMark(const kest::geometry::CPoint2d& centre,
                       const kest::geometry::CPoint2d& firstArm,
                       const kest::geometry::CPoint2d& secondArm,
                       const kest::geometry::CPoint2d& arc) const;

    void EraseNotes() const;
    // Every net's note; a net whose note fails leaves the others theirs.
    bool DrawNotes() const;
    bool DrawNote(const SchNetData& net) const;

private:
    const CSchNetCollection& m_nets;
};

}  // namespace wl::scheme

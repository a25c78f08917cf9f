#pragma once
// The record of a diagram net: one fragment of the trace drawn as a straight axis with its
// pipe lines beside it, the fragment's section number and the way its section mark turns;
// and the text form in which the pipe lines are stored.

#include <vector>

#include "geometry/core/Point2d.h"
#include "platform/base/strings/CString.h"

namespace wl::scheme {

// One pipe line: the network's mark written near its start, its note text and its ends.
struct NetInfo {
    CString mark;
    CString label;
    kest::geometry::CPoint2d p1;
    kest::geometry::CPoint2d p2;
};

struct SchNetData {
    CString sectNum;
    kest::geometry::CPoint2d startPt;
    kest::geometry::CPoint2d endPt;
    // Along the axis from the start; false turns the section mark the opposite way.
    bool sectDir = true;
    std::vector<NetInfo> netInfoVec;

    // |PA| + |PB| - |AB| < 1e-6: near the middle of a long axis that admits points a little
    // off the line, as the diagram has always found its nets.
    bool Contains(const kest::geometry::CPoint2d& point) const;
    // How far from the axis a point it contains may lie: the slack is widest at the middle.
    double ContainsReach() const;
    // The largest distance from the point to the nearest point of a pipe line; 0 without any.
    double BundleReach(const kest::geometry::CPoint2d& point) const;
    // Where the pipe lines cross the axis's normal through a point of the axis: at the start
    // and the end their own ends, elsewhere each line's single crossing. The list is emptied
    // first; false for a point farther than 1e-6 from the axis or no crossing at all.
    bool GetNetPoints(const kest::geometry::CPoint2d& point,
                      std::vector<kest::geometry::CPoint2d>& points) const;
};

// Per pipe line: mark, "#", p1 as x "+" y, "#", p2, "#", label, "#;" with the coordinates as
// "%.14f"; an empty mark or label is a single space. "\", "#" and ";" in a text are written
// after a "\", so that a mark holding them still reads back. Always true.
bool FormatNetInfoVec(const std::vector<NetInfo>& lines, CString& text);
// The lines are emptied first, then read piece by piece; a piece without four "#"-parts, or a
// point without two "+"-parts, ends the reading with false, the lines before it kept.
bool ParseNetInfoVec(const CString& text, std::vector<NetInfo>& lines);

}  // namespace wl::scheme

#pragma once
// Joins a profile's design (red) and existing (black) ground lines into one earth line, red
// where a red line runs and black elsewhere with a vertical step at each end of a red line,
// and simplifies it into the net lines along which underground and overground networks lie.

#include <list>
#include <map>

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "profile/info/ProfInfo.h"
#include "profile/view/ProfOpt.h"

class CEarthLineSplitter {
public:
    // Both records must outlive the splitter; the lines are in drawing coordinates.
    CEarthLineSplitter(const CProfInfo& info, const ProfOpt& opt,
                       const std::map<CString, geometry::polyline2d>& redLines,
                       const std::map<CString, geometry::polyline2d>& blackLines);

    // Appends the joined line to the earth line.
    void Split();
    // The earth line without the points that lie within the net's tolerances of a chord
    // skipping them; true when it has at least two points.
    bool GetNetLine(geometry::polyline2d& line, bool underground);

    const AcGePoint2dArray& GetEarthLine() const { return earthLine; }

private:
    struct LinePnt {
        AcGePoint2d point;
        double station = 0.0;
        bool isLast = false;
        bool isRed = false;
    };

    void FillList(std::list<LinePnt>& list, const std::map<CString, geometry::polyline2d>& lines,
                  bool red);
    // The black line's point at the station, between the black vertices around it.
    bool GetBlackIntersectPnt(AcGePoint2d& pnt, const double& station);
    double Tolerance(bool underground, bool chordSteeper) const;
    void RemoveShortBreaks(std::vector<AcGePoint2d>& kept, bool underground) const;

    const CProfInfo& info;
    const ProfOpt& opt;
    std::list<LinePnt> blackPoints;
    std::list<LinePnt> mergedPoints;
    AcGePoint2dArray earthLine;
};

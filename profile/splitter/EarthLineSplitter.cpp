#include "profile/splitter/EarthLineSplitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ge/LinearEnt2d.h"
#include "profile/splitter/PendingHull.h"

namespace {

constexpr double kShortBreak = 10.0;
constexpr double kSameStation = 1e-9;

// Whether the middle point lies above the line through the other two, by station and mark.
bool LiesAbove(const CProfInfo& info, const AcGePoint2d& before, const AcGePoint2d& middle,
               const AcGePoint2d& after) {
    const double s0 = info.GetProfOrdinate(before), m0 = info.GetProfMark(before);
    const double run = info.GetProfOrdinate(after) - s0;
    return (info.GetProfMark(middle) - m0) * run >
           (info.GetProfMark(after) - m0) * (info.GetProfOrdinate(middle) - s0);
}

bool IsStep(const CProfInfo& info, const AcGePoint2d& a, const AcGePoint2d& b) {
    return std::abs(info.GetProfOrdinate(a) - info.GetProfOrdinate(b)) < kSameStation;
}

}  // namespace

CEarthLineSplitter::CEarthLineSplitter(const CProfInfo& info, const ProfOpt& opt,
                                       const std::map<CString, geometry::polyline2d>& redLines,
                                       const std::map<CString, geometry::polyline2d>& blackLines)
    : info(info), opt(opt) {
    FillList(blackPoints, blackLines, false);
    FillList(mergedPoints, redLines, true);
    FillList(mergedPoints, blackLines, false);
    Split();
}

void CEarthLineSplitter::FillList(std::list<LinePnt>& list,
                                  const std::map<CString, geometry::polyline2d>& lines, bool red) {
    for (const auto& [lineName, line] : lines) {
        AcGePoint2dArray points;
        line.getPoints(points);
        for (int i = 0; i < points.length(); ++i)
            list.push_back({points[i], info.GetProfHorDistance(info.GetBasePoint(), points[i]),
                            i + 1 == points.length(), red});
    }
    // Stations taken back from a turned frame differ in their last digits: those within
    // a nanometre count as equal, and there the red point comes first.
    list.sort([](const LinePnt& a, const LinePnt& b) {
        if (std::abs(a.station - b.station) < kSameStation) return a.isRed && !b.isRed;
        return a.station < b.station;
    });
}

bool CEarthLineSplitter::GetBlackIntersectPnt(AcGePoint2d& pnt, const double& station) {
    const LinePnt* previous = nullptr;
    for (const LinePnt& record : blackPoints) {
        if (record.station >= station - kSameStation) {
            if (previous == nullptr) return false;
            const double share =
                (station - previous->station) / (record.station - previous->station);
            pnt = previous->point + (record.point - previous->point) * share;
            return true;
        }
        previous = &record;
    }
    return false;
}

void CEarthLineSplitter::Split() {
    bool inside = false;
    for (const LinePnt& record : mergedPoints) {
        if (!record.isRed && inside) continue;
        AcGePoint2d onBlack;
        if (record.isRed && !inside && !record.isLast &&
            GetBlackIntersectPnt(onBlack, record.station))
            earthLine.append(onBlack);
        earthLine.append(record.point);
        if (!record.isRed) continue;
        if (inside && record.isLast) {
            if (std::abs(record.station - info.GetProfLength()) < 1e-6) return;
            if (GetBlackIntersectPnt(onBlack, record.station)) earthLine.append(onBlack);
        }
        inside = !record.isLast;
    }
}

double CEarthLineSplitter::Tolerance(bool underground, bool chordSteeper) const {
    if (underground)
        return chordSteeper ? opt.netUndergroundUpOffset : opt.netUndergroundDownOffset;
    return chordSteeper ? opt.netOvergroundUpOffset : opt.netOvergroundDownOffset;
}

bool CEarthLineSplitter::GetNetLine(geometry::polyline2d& line, bool underground) {
    const int count = earthLine.length();
    if (count < 3) {
        line.setPoints(earthLine);
        return count > 1;
    }
    std::vector<AcGePoint2d> kept{earthLine[0]};
    AcGePoint2d anchor = earthLine[0];
    // The points since the anchor, each with its incline from it: every later chord tests them
    // all again, and the incline stays until the anchor moves.
    struct Pending {
        AcGePoint2d point;
        double incline;
    };
    std::vector<Pending> pending;
    // A point nearer a chord than this in the drawing is nearer than either tolerance on the
    // profile: where the hull of the pending points lies that near, every one passes.
    const double reach = std::min(Tolerance(underground, true), Tolerance(underground, false)) /
                         std::hypot(info.GetHorDistanceMeter(1.0), info.GetVertDistanceMeter(1.0)) *
                         (1.0 - 1e-6);
    CPendingHull hull(info.GetBaseLineVec());
    for (int i = 1; i < count - 1; ++i) {
        pending.push_back({earthLine[i], info.GetProfIncline(anchor, earthLine[i])});
        hull.Add(earthLine[i]);
        if (hull.AllWithin(anchor, earthLine[i + 1], reach)) continue;
        const AcGeLine2d chord(anchor, earthLine[i + 1]);
        const double chordIncline = info.GetProfIncline(anchor, earthLine[i + 1]);
        for (const auto& [candidate, incline] : pending) {
            const double distance =
                info.GetProfDistance(candidate, chord.closestPointTo(candidate));
            const bool chordSteeper = chordIncline > incline;
            if (distance < Tolerance(underground, chordSteeper)) continue;
            kept.push_back(candidate);
            anchor = candidate;
            for (int m = i + 1; m < count; ++m) {
                if (earthLine[m].isEqualTo(candidate)) {
                    i = m;
                    break;
                }
            }
            pending.clear();
            hull.Clear();
            break;
        }
    }
    RemoveShortBreaks(kept, underground);
    kept.push_back(earthLine[count - 1]);
    AcGePoint2dArray points;
    for (const AcGePoint2d& point : kept) points.append(point);
    line.setPoints(points);
    return true;
}

void CEarthLineSplitter::RemoveShortBreaks(std::vector<AcGePoint2d>& kept, bool underground) const {
    std::size_t f = 1;
    while (f + 1 < kept.size()) {
        bool removed = false;
        if (info.GetProfDistance(kept[f - 1], kept[f]) < kShortBreak) {
            const double before = info.GetProfIncline(kept[f - 1], kept[f]);
            const double after = info.GetProfIncline(kept[f], kept[f + 1]);
            removed = underground ? after < before : after >= before;
            // A step has no incline to compare: the point stays where dropping it would lift
            // a buried line above the ground or sink a raised one below it.
            if (removed &&
                (IsStep(info, kept[f - 1], kept[f]) || IsStep(info, kept[f], kept[f + 1])))
                removed = LiesAbove(info, kept[f - 1], kept[f], kept[f + 1]) == underground;
        }
        if (!removed) {
            ++f;
            continue;
        }
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(f));
        if (f > 1) --f;
    }
}

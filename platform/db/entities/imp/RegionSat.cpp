#include "platform/db/entities/imp/RegionSat.h"

#include <cmath>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/ModelerData.h"

namespace platform::db {

namespace {

// The records before those of the segments, and how many records each segment has.
enum Record { kBody, kLump, kShell, kFace, kLoop, kSurface, kFirstSegment };
enum SegmentRecord { kCoedge, kEdge, kVertex, kCurve, kPoint, kPerSegment };

std::string Ref(size_t index) { return " $" + std::to_string(index); }

std::string Numbers(const AcGePoint3d& point) {
    return " " + SatNumber(point.x) + " " + SatNumber(point.y) + " " + SatNumber(point.z);
}

std::string Numbers(const AcGeVector3d& vector) {
    return " " + SatNumber(vector.x) + " " + SatNumber(vector.y) + " " + SatNumber(vector.z);
}

class SatWriter {
public:
    SatWriter(const AcGeVector3d& normal, double elevation)
        : m_normal(normal.normal()), m_elevation(elevation) {}

    AcGePoint3d world(const AcGePoint2d& point) const {
        return OcsToWcs(AcGePoint3d(point.x, point.y, m_elevation), m_normal);
    }
    const AcGeVector3d& normal() const { return m_normal; }
    AcGeVector3d xAxis() const { return world(AcGePoint2d(1.0, 0.0)) - world(AcGePoint2d()); }

    // Every record starts with its attribute, its history number and its pattern: none.
    void add(const std::string& kind, const std::string& fields) {
        m_text += kind + " $-1 -1 $-1" + fields + " #\n";
    }
    std::string text() const {
        return "700 0 1 0 \n@6 KestDb @12 ACIS 32.0 NT \n1 9.9999999999999995e-007 1e-010 \n" +
               m_text + "End-of-ACIS-data \n";
    }

private:
    AcGeVector3d m_normal;
    double m_elevation;
    std::string m_text;
};

size_t SegmentRecordAt(size_t segment, SegmentRecord record) {
    return kFirstSegment + segment * kPerSegment + record;
}

// An arc turns about the normal, or against it for a negative bulge: its circle's normal
// makes each arc run from parameter 0 at its start to its included angle.
void AddSegment(SatWriter& sat, const PlanSegment& piece, size_t i, size_t count) {
    const size_t next = (i + 1) % count;
    const size_t previous = (i + count - 1) % count;
    const AcGePoint3d from = sat.world(piece.line().startPoint());
    const AcGePoint3d to = sat.world(piece.line().endPoint());
    double end = from.distanceTo(to);
    sat.add("coedge", Ref(SegmentRecordAt(next, kCoedge)) +
                          Ref(SegmentRecordAt(previous, kCoedge)) + " $-1" +
                          Ref(SegmentRecordAt(i, kEdge)) + " forward" + Ref(kLoop) + " $-1");
    std::string curve;
    if (piece.isArc()) {
        const AcGePoint3d center = sat.world(piece.arc().center());
        end = 4.0 * std::atan(std::fabs(piece.bulge()));
        const AcGeVector3d axis = piece.bulge() > 0.0 ? sat.normal() : -sat.normal();
        curve =
            "ellipse-curve" + Numbers(center) + Numbers(axis) + Numbers(from - center) + " 1 I I";
    } else {
        curve = "straight-curve" + Numbers(from) + Numbers((to - from).normal()) + " I I";
    }
    sat.add("edge", Ref(SegmentRecordAt(i, kVertex)) + " 0" + Ref(SegmentRecordAt(next, kVertex)) +
                        " " + SatNumber(end) + Ref(SegmentRecordAt(i, kCoedge)) +
                        Ref(SegmentRecordAt(i, kCurve)) + " forward @7 unknown");
    sat.add("vertex", Ref(SegmentRecordAt(i, kEdge)) + Ref(SegmentRecordAt(i, kPoint)));
    const size_t space = curve.find(' ');
    sat.add(curve.substr(0, space), curve.substr(space));
    sat.add("point", Numbers(from));
}

}  // namespace

std::string RegionSat(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation) {
    SatWriter sat(normal, elevation);
    sat.add("body", Ref(kLump) + " $-1 $-1");
    sat.add("lump", " $-1" + Ref(kShell) + Ref(kBody));
    sat.add("shell", " $-1 $-1" + Ref(kFace) + " $-1" + Ref(kLump));
    sat.add("face",
            " $-1" + Ref(kLoop) + Ref(kShell) + " $-1" + Ref(kSurface) + " forward double out");
    sat.add("loop", " $-1" + Ref(SegmentRecordAt(0, kCoedge)) + Ref(kFace));
    const AcGePoint3d origin = sat.world(outline.front().line().startPoint());
    sat.add("plane-surface",
            Numbers(origin) + Numbers(sat.normal()) + Numbers(sat.xAxis()) + " forward_v I I I I");
    for (size_t i = 0; i < outline.size(); ++i) AddSegment(sat, outline[i], i, outline.size());
    return sat.text();
}

}  // namespace platform::db

/*
 * Builds one list of modeler records for a planar region and writes it as text or as binary.
 * Records refer to each other by their position in the list, so the two enums are the layout, and
 * each record must be added exactly at the place its enumerator names. The fixed records come
 * first, followed by an equal block for each segment, which lets a pointer name a record that has
 * not been added yet.
 */
#include "platform/db/entities/imp/RegionSat.h"

#include <cmath>
#include <utility>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/ModelerRecords.h"

namespace platform::db {

namespace {

// The records before those of the segments, and how many records each segment has.
enum Record { kBody, kLump, kShell, kFace, kLoop, kSurface, kFirstSegment };
// The order in which AddSegment adds its records; changing one without the other makes pointers
// name the wrong records.
enum SegmentRecord { kCoedge, kEdge, kVertex, kCurve, kPoint, kPerSegment };

// Holds the plane along with the records, so that plane coordinates become world ones in a single
// place.
class RecordMaker {
public:
    RecordMaker(const AcGeVector3d& normal, double elevation)
        : m_normal(normal.normal()), m_elevation(elevation) {}

    AcGePoint3d world(const AcGePoint2d& point) const {
        return OcsToWcs(AcGePoint3d(point.x, point.y, m_elevation), m_normal);
    }
    const AcGeVector3d& normal() const { return m_normal; }
    // Taking the difference of two points cancels the elevation and leaves a pure direction.
    AcGeVector3d xAxis() const { return world(AcGePoint2d(1.0, 0.0)) - world(AcGePoint2d()); }

    void add(const std::string& kind, std::vector<ModelerValue> values) {
        m_records.add(kind, std::move(values));
    }
    const std::vector<ModelerRecord>& records() const { return m_records.records(); }

private:
    AcGeVector3d m_normal;
    double m_elevation;
    ModelerRecords m_records;
};

// Six fixed records precede the blocks of five, so the edge of segment 2 is record 6 + 2 * 5 + 1 =
// 17.
size_t SegmentRecordAt(size_t segment, SegmentRecord record) {
    return kFirstSegment + segment * kPerSegment + record;
}

// An arc turns about the normal, or against it for a negative bulge: its circle's normal
// makes each arc run from parameter 0 at its start to its included angle.
void AddSegment(RecordMaker& maker, const PlanSegment& piece, size_t i, size_t count) {
    const size_t next = (i + 1) % count;
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: with 4
    // segments, segment 0 gets 3 as its previous one.
    const size_t previous = (i + count - 1) % count;
    const AcGePoint3d from = maker.world(piece.line().startPoint());
    const AcGePoint3d to = maker.world(piece.line().endPoint());
    // A straight edge is measured by its length, because its curve's direction is a unit vector;
    // an arc replaces this with its angle below.
    double end = from.distanceTo(to);
    maker.add("coedge",
              {Pointer(SegmentRecordAt(next, kCoedge)), Pointer(SegmentRecordAt(previous, kCoedge)),
               NoPointer(), Pointer(SegmentRecordAt(i, kEdge)), Word("forward"), Pointer(kLoop),
               BinaryOnly(0), NoPointer()});
    // The bulge is the tangent of a quarter of the angle: a bulge of 1 gives 4 * atan(1), or pi, a
    // half circle. The sign is dropped here and goes into the axis.
    if (piece.isArc()) end = 4.0 * std::atan(std::fabs(piece.bulge()));
    maker.add("edge", {Pointer(SegmentRecordAt(i, kVertex)), Number(0.0),
                       Pointer(SegmentRecordAt(next, kVertex)), Number(end),
                       Pointer(SegmentRecordAt(i, kCoedge)), Pointer(SegmentRecordAt(i, kCurve)),
                       Word("forward"), Text("unknown")});
    // Only the start point is stored. The edge ends at the next segment's vertex, so the outline
    // must be closed, each segment starting where the one before it ends.
    maker.add("vertex", {Pointer(SegmentRecordAt(i, kEdge)), BinaryOnly(1),
                         Pointer(SegmentRecordAt(i, kPoint))});
    if (piece.isArc()) {
        const AcGePoint3d center = maker.world(piece.arc().center());
        const AcGeVector3d axis = piece.bulge() > 0.0 ? maker.normal() : -maker.normal();
        // The vector from the center to the start is not normalised, since its length carries the
        // radius; the ratio of 1 makes the ellipse a circle.
        maker.add("ellipse-curve", {Location(center), Direction(axis), Direction(from - center),
                                    Number(1.0), Word("I"), Word("I")});
    } else {
        maker.add("straight-curve",
                  {Location(from), Direction((to - from).normal()), Word("I"), Word("I")});
    }
    maker.add("point", {Location(from)});
}

std::vector<ModelerRecord> RegionRecords(const std::vector<PlanSegment>& outline,
                                         const AcGeVector3d& normal, double elevation) {
    RecordMaker maker(normal, elevation);
    maker.add("body", {Pointer(kLump), NoPointer(), NoPointer()});
    maker.add("lump", {NoPointer(), Pointer(kShell), Pointer(kBody)});
    maker.add("shell", {NoPointer(), NoPointer(), Pointer(kFace), NoPointer(), Pointer(kLump)});
    maker.add("face", {NoPointer(), Pointer(kLoop), Pointer(kShell), NoPointer(), Pointer(kSurface),
                       Word("forward"), Word("double", true), Word("out")});
    maker.add("loop", {NoPointer(), Pointer(SegmentRecordAt(0, kCoedge)), Pointer(kFace)});
    // The outline must hold at least one segment: its first start point fixes the plane's origin,
    // and the loop points at its first coedge.
    const AcGePoint3d origin = maker.world(outline.front().line().startPoint());
    maker.add("plane-surface",
              {Location(origin), Direction(maker.normal()), Direction(maker.xAxis()),
               Word("forward_v"), Word("I"), Word("I"), Word("I"), Word("I")});
    for (size_t i = 0; i < outline.size(); ++i) AddSegment(maker, outline[i], i, outline.size());
    return maker.records();
}

}  // namespace

std::string RegionSat(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation) {
    return SatOf(RegionRecords(outline, normal, elevation));
}

std::string RegionSab(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation, const std::string& date) {
    return SabOf(RegionRecords(outline, normal, elevation), date);
}

}  // namespace platform::db

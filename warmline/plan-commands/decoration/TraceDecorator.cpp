/*
 * Redraws the decoration of a drawing's traces in one run. The objects of the flagged kinds are
 * matched to segments through a spatial index, each segment's points become a chain of aligned
 * dimensions, and the vertices where segments meet then get angular ones. The matches are kept as
 * places in the collections, so these must not change during a run. Both drawing methods add their
 * dimensions through AddMarked, whose application mark is what EraseOld searches for. Flags are
 * set before Decorate, since the default draws angle notes only.
 */
#include "warmline/plan-commands/decoration/TraceDecorator.h"

#include <memory>
#include <numbers>

#include "options/records/EntOptItem.h"
#include "platform/db/entities/Dimension.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/geometry2d/EqualPoints.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/decoration/DecorationFlags.h"
#include "warmline/plan-commands/decoration/SegmentIndex.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl::plan {

namespace {

using kest::cad::ToAcGe;
using kest::geometry::CPoint2d;
namespace bits = decoration;

constexpr const wchar_t* kOptions = L"trace-decor-opt";

AcGePoint3d Flat(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// The axis as seen in plan: z is dropped, and the rest is brought back to unit length.
AcGeVector2d UcsAxis(const AcGeVector3d& axis) { return AcGeVector2d(axis.x, axis.y).normal(); }

// The style of the option, copied from the decoration template when the drawing lacks it;
// null, the database's own, when it cannot be had.
AcDbObjectId DecorationStyle(const wchar_t* option) {
    AcDbObjectId style;
    const CString file =
        ProjectConfigFile(OptionValue<CString>(kOptions, L"TraceDecorTemplatePath"));
    if (!cmnAcadDB::GetDimStyle(style, file, OptionValue<CString>(kOptions, option)))
        return AcDbObjectId::kNull;
    return style;
}

// Database defaults, then the style when there is one, then the decoration's entity settings.
void Dress(AcDbDimension& dimension, const AcDbObjectId& style) {
    // The defaults come first because they also set a dimension style, which would replace the
    // chosen one if they were applied after it.
    dimension.setDatabaseDefaults(Working());
    if (!style.isNull()) dimension.setDimensionStyle(style);
    OptionValue<CEntOptItem>(kOptions, L"trace-decor-entity-opt")
        .ApplyOptions(&dimension, Working());
}

// For each segment, the kind's objects standing on it, in collection order.
template <class Collection>
std::vector<std::vector<std::size_t>> StandingOn(const CSegmentIndex& index,
                                                 const Collection& collection) {
    // One position for each object and in the same order, so that an index found by Standing is
    // also the object's place in its collection.
    std::vector<CPoint2d> positions;
    positions.reserve(collection.GetObjects().size());
    for (const auto& object : collection.GetObjects())
        positions.push_back(object->GetInfo().GetPos());
    return index.Standing(positions);
}

// The positions of the kind's objects standing on the segment, in collection order.
template <class Collection>
void AppendStanding(const Collection& collection, const std::vector<std::size_t>& standing,
                    std::vector<AcGePoint2d>& points) {
    for (const std::size_t at : standing)
        points.push_back(ToAcGe(collection.GetObjects()[at]->GetInfo().GetPos()));
}

// The traces' segment records, in collection order.
std::vector<const CHeatMainSegment*> Records(const CTraceCollection& traces) {
    // The pointers refer to the records inside the collection's segments, so they hold only while
    // those segments stay in place.
    std::vector<const CHeatMainSegment*> records;
    records.reserve(traces.GetObjects().size());
    for (const auto& segment : traces.GetObjects()) records.push_back(&segment->GetSegment());
    return records;
}

}  // namespace

// For each segment, what stands on it of the kinds the flags draw, in collection order.
struct CTraceDecorator::Standing {
    // In all four tables the outer index is the segment's place and the inner values are places in
    // the kind's own collection. A table whose flag is off stays empty, so it may be indexed only
    // after testing the same flag.
    std::vector<std::vector<std::size_t>> compensators;
    std::vector<std::vector<std::size_t>> fixedSupports;
    std::vector<std::vector<std::size_t>> slidingSupports;
    std::vector<std::vector<std::size_t>> drops;
};

// The collections are held by reference and must outlive the decorator.
CTraceDecorator::CTraceDecorator(CTraceCollection& traces, CCompensatorCollection& compensators,
                                 CFixedSupportCollection& fixedSupports,
                                 CSLSupportCollection& slidingSupports, COverfallCollection& drops,
                                 double scale)
    : m_traces(traces),
      m_compensators(compensators),
      m_fixedSupports(fixedSupports),
      m_slidingSupports(slidingSupports),
      m_drops(drops),
      m_scale(scale) {
    m_created.setGrowLength(8);
}

bool CTraceDecorator::Decorate() {
    // Erasing has to come first: the new dimensions get the same mark, so a later search would
    // take them as well.
    EraseOld();
    // One index serves all the kinds, so the segments are filed only once for the linear
    // dimensions.
    const CSegmentIndex index(Records(m_traces));
    Standing standing;
    if ((m_flags & bits::kCompensators) != 0)
        standing.compensators = StandingOn(index, m_compensators);
    if ((m_flags & bits::kFixedSupports) != 0)
        standing.fixedSupports = StandingOn(index, m_fixedSupports);
    if ((m_flags & bits::kSlidingSupports) != 0)
        standing.slidingSupports = StandingOn(index, m_slidingSupports);
    if ((m_flags & bits::kDrops) != 0) standing.drops = StandingOn(index, m_drops);
    const auto& segments = m_traces.GetObjects();
    for (std::size_t at = 0; at < segments.size(); ++at) {
        std::vector<LeaderPair> pairs;
        if (!CollectLinearLeaders(segments[at].get(), standing, at, pairs)) {
            acutPrintf(L"\nНе удалось собрать линейные выноски для трассы!");
            return false;
        }
        // An object standing on a segment's end, or on another object, gives a pair without
        // length. With ends at 0 and 50 and a support at 50 the pairs are 0-50 and 50-50, and the
        // second is dropped. DrawLinearLeaders relies on this, as it needs a direction from every
        // pair.
        std::erase_if(pairs,
                      [](const LeaderPair& pair) { return pair.from.distanceTo(pair.to) < 1e-6; });
        if (!DrawLinearLeaders(pairs)) {
            acutPrintf(L"\nНе удалось нанести линейные выноски!");
            return false;
        }
    }
    if ((m_flags & bits::kAngleNotes) == 0) return true;
    AcGePoint2dArray vertices;
    std::vector<AngleNote> notes;
    CollectVertices(vertices);
    // Having no angle to note is a normal result, so the run still succeeds.
    if (!CollectAngleNotes(vertices, notes)) return true;
    if (DrawAngleNotes(notes)) return true;
    acutPrintf(L"\nНе удалось нанести угловые выноски!");
    return false;
}

// Searches by mark instead of going through m_created, so it also reaches dimensions that another
// decorator object drew.
void CTraceDecorator::EraseOld() {
    AcDbObjectIdArray old;
    if (cmnAcadDB::getEntities({}, m_application, L"", old)) cmnAcadDB::EraseEntitys(old);
}

bool CTraceDecorator::CollectLinearLeaders(const CTraceSegmentObject* segment,
                                           const Standing& standing, std::size_t at,
                                           std::vector<LeaderPair>& pairs) {
    if (segment == nullptr) return false;
    const CHeatMainSegment& record = segment->GetSegment();
    std::vector<AcGePoint2d> points;
    // The start is put first because the chain begins at the first point. Without this flag it
    // begins at the first object collected, and a segment with fewer than two points gets no
    // dimension.
    if ((m_flags & bits::kSegmentEnds) != 0) {
        points.push_back(ToAcGe(record.GetStart()));
        points.push_back(ToAcGe(record.GetEnd()));
    }
    if ((m_flags & bits::kCompensators) != 0)
        for (const std::size_t compensator : standing.compensators[at]) {
            const CompensatorInfo& info = m_compensators.GetObjects()[compensator]->GetInfo();
            const AcGePoint2d middle = ToAcGe(info.GetPos());
            const CompensatorInfoType::Side side = info.GetSide();
            if (side != CompensatorInfoType::kUp && side != CompensatorInfoType::kDown) {
                points.push_back(middle);
                continue;
            }
            // A loop across the segment takes its width along it.
            const AcGeVector2d half = ToAcGe(record.GetDirection()).normal() *
                                      (info.GetWidth() * 0.5 * (1000.0 / m_scale));
            // The loop is entered by its two edges instead of its middle, so one dimension
            // measures its width. With a width of 4 and a scale of 500 the half is 4 * 0.5 * 1000
            // / 500 = 4, and the points lie 4 units to either side of the middle.
            points.push_back(middle + half);
            points.push_back(middle - half);
        }
    if ((m_flags & bits::kFixedSupports) != 0)
        AppendStanding(m_fixedSupports, standing.fixedSupports[at], points);
    if ((m_flags & bits::kSlidingSupports) != 0)
        AppendStanding(m_slidingSupports, standing.slidingSupports[at], points);
    if ((m_flags & bits::kDrops) != 0) AppendStanding(m_drops, standing.drops[at], points);
    // Each segment is chained by itself, so no dimension runs from one segment into the next.
    pairs = ChainByNearest(points);
    return true;
}

bool CTraceDecorator::DrawLinearLeaders(const std::vector<LeaderPair>& pairs) {
    const AcDbObjectId style = DecorationStyle(L"TraceDecorLineDimStyle");
    const double offset = OptionValue<double>(kOptions, L"trace-decor-dimLine-offset");
    const AcGeVector2d xAxis = UcsAxis(Working()->ucsxdir());
    for (const LeaderPair& pair : pairs) {
        AcGeVector2d side = pair.to - pair.from;
        const double fromX = side.angleTo(xAxis);
        // Picks the perpendicular so that the dimension line falls on the same side whichever way
        // the pair runs. With the UCS X axis at (1, 0), a pair along (1, 0) is turned by +90
        // degrees and one along (-1, 0) by -90 degrees, and both give (0, 1).
        side.rotateBy(fromX < std::numbers::pi / 2 || fromX > 3 * std::numbers::pi / 2
                          ? std::numbers::pi / 2
                          : -std::numbers::pi / 2);
        const AcGePoint2d middle = pair.from + (pair.to - pair.from) / 2.0;
        // The third point sets where the dimension line passes: off the middle of the pair by the
        // option's offset, which is not multiplied by the scale.
        auto dimension = std::make_unique<AcDbAlignedDimension>(
            Flat(pair.from), Flat(pair.to), Flat(middle + side.normal() * offset));
        // A scale of 500 gives a dimension scale of 2.
        dimension->setDimscale(1000.0 / m_scale);
        // The value 1 places the text above the dimension line.
        dimension->setDimtad(1);
        // The property takes the UCS X axis angle with its sign reversed; this makes the text read
        // along the user's axes instead of the world's.
        dimension->setHorizontalRotation(-std::atan2(xAxis.y, xAxis.x));
        Dress(*dimension, style);
        // AddMarked owns the dimension from the call on, whatever it returns. The first failure
        // ends the drawing, and the dimensions already added stay.
        if (!AddMarked(dimension.release())) return false;
    }
    return true;
}

// Appends to what the array holds: segments 0-10 and 10-20 add 0, 10 and 20 to an empty array, and
// a repeated call adds nothing.
bool CTraceDecorator::CollectVertices(AcGePoint2dArray& vertices) const {
    // Every vertex held stays, alike or not, and the ends are told against them.
    ::geometry::EqualPoints kept(AcGeContext::gTol);
    for (const AcGePoint2d& vertex : vertices) kept.Add(vertex);
    for (const auto& segment : m_traces.GetObjects())
        for (const CPoint2d& end :
             {segment->GetSegment().GetStart(), segment->GetSegment().GetEnd()})
            if (kept.AddNew(ToAcGe(end))) vertices.append(ToAcGe(end));
    return true;
}

bool CTraceDecorator::CollectAngleNotes(const AcGePoint2dArray& vertices,
                                        std::vector<AngleNote>& notes) const {
    notes.clear();
    const std::vector<const CHeatMainSegment*> records = Records(m_traces);
    const CSegmentIndex index(records);
    std::vector<std::size_t> holding;
    for (const AcGePoint2d& vertex : vertices) {
        // The same holding test that assigns objects to segments picks the segments meeting here.
        index.Holding(CPoint2d(vertex.x, vertex.y), holding);
        // An angle needs two segments, so the free end of a single one is passed over.
        if (holding.size() < 2) continue;
        std::vector<CHeatMainSegment> meeting;
        meeting.reserve(holding.size());
        // The positions from the index are valid in records because the index was built from that
        // same list. Three segments meeting here are compared as three pairs and can give up to
        // three notes.
        for (const std::size_t at : holding) meeting.push_back(*records[at]);
        const std::vector<AngleNote> here = AngleNotesAt(vertex, meeting);
        notes.insert(notes.end(), here.begin(), here.end());
    }
    // False means that there is nothing to draw, which Decorate does not treat as an error.
    return !notes.empty();
}

bool CTraceDecorator::DrawAngleNotes(const std::vector<AngleNote>& notes) {
    const AcDbObjectId style = DecorationStyle(L"TraceDecorAngleDimStyle");
    // The distance of the text from the vertex in drawing units: an option of 10 puts it 12.5
    // units away along the bisector.
    const double offset = OptionValue<double>(kOptions, L"trace-decor-angLine-offset") + 2.5;
    const AcGeVector2d yAxis = UcsAxis(Working()->ucsydir());
    for (const AngleNote& note : notes) {
        // The last point lies on the dimension's arc, so it both sets a radius of one unit and
        // selects the angle on the bisector's side.
        auto dimension = std::make_unique<AcDb3PointAngularDimension>(
            Flat(note.vertex), Flat(note.first), Flat(note.second), Flat(note.bisector));
        const AcGeVector2d bisector = note.bisector - note.vertex;
        const double turn = std::atan2(bisector.y, bisector.x);
        // The text runs across the bisector, turned so that it is not upside down for the user.
        // With the UCS Y axis at (0, 1), a bisector pointing up has a turn of 90 degrees and loses
        // 90, one pointing down has -90 and gains 90, and both texts come out level.
        dimension->setTextRotation(yAxis.angleTo(bisector) >= std::numbers::pi / 2
                                       ? turn + std::numbers::pi / 2
                                       : turn - std::numbers::pi / 2);
        dimension->setTextPosition(Flat(note.vertex + bisector.normal() * offset));
        Dress(*dimension, style);
        if (!AddMarked(dimension.release())) return false;
    }
    return true;
}

bool CTraceDecorator::AddMarked(AcDbEntity* entity) {
    // Takes ownership at once, so that a dimension the database does not accept is deleted on
    // return.
    std::unique_ptr<AcDbEntity> owned(entity);
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(owned.get(), id, Working()) != Acad::eOk) return false;
    // The database owns the entity from here on, and deleting it through the pointer would destroy
    // an object the drawing still holds.
    owned.release();
    // Recorded before the marking, so the list holds the dimension even when the mark fails.
    m_created.append(id);
    {
        // Its picture, as the CAD program draws one for every dimension it is given.
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForWrite);
        // The cast gives null for another type, so each kind rebuilds its picture through its own
        // class.
        if (auto* aligned = AcDbAlignedDimension::cast(dimension.object()))
            aligned->recomputeDimensionBlock();
        else if (auto* angular = AcDb3PointAngularDimension::cast(dimension.object()))
            angular->recomputeDimensionBlock();
    }
    // Marking goes by id and waits until the scope above has closed the entity, because an object
    // open for write cannot be opened a second time.
    return utlXData::markEntity(id, m_application, CString(L""));
}

}  // namespace wl::plan

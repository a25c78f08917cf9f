/*
 * Adds two kinds of annotation to the diagram's nets: a note listing the pipe lines' labels, and
 * an angular dimension where nets meet at an unusual angle. Each entity drawn is marked with an
 * application name, and the erasing methods find it again by that name. The nets are read from the
 * collection and not changed. Angle marks are worked out in DrawAngleMarks, end by end and pair by
 * pair, and handed to DrawAngleMark for drawing.
 */
#include "warmline/scheme/decoration/SchNetDecorator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "notes/KestNotes/PipesPropertiesNote.h"
#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/entities/Dimension.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanCells.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/net/NetCells.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::scheme {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

// The names under which entities are marked after drawing and searched for when erasing. Drawings
// already marked with one name are not found under another.
constexpr const wchar_t* kAngleMark = L"WL_SCH_NET_ANG_DIM";
constexpr const wchar_t* kNote = L"WL_SCH_NET_NOTE";
// Half a degree in radians, about 0.0087.
constexpr double kSlack = 0.5 * std::numbers::pi / 180.0;
// Beyond what IsEqualPoint takes for one point on either axis.
constexpr double kSameEnd = 2e-6;
// The ends' cells: a node's ends share one, and most cells hold one node.
constexpr double kEndCell = 1.0;

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

AcGePoint3d Flat(const CPoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// Projects the point onto the segment and clamps to its ends. From (0,0) to (10,0) the point (4,3)
// gives (4,0), and (14,3) gives (10,0).
CPoint2d NearestOnSegment(const CPoint2d& point, const CPoint2d& a, const CPoint2d& b) {
    const CVector2d along = b - a;
    const double squared = along.lengthSqrd();
    // A segment of no length would divide by zero below.
    if (squared == 0.0) return a;
    const double t = std::clamp((point - a).dotProduct(along) / squared, 0.0, 1.0);
    return a + along * t;
}

bool Near(double angle, double target) { return std::abs(angle - target) < kSlack; }

// The direction of the net away from the point, normalised.
CVector2d AwayFrom(const SchNetData& net, const CPoint2d& point) {
    // Expects the point to be one of the net's ends: whatever is not the start is treated as the
    // end.
    return (IsEqualPoint(point, net.startPt) ? net.endPt - net.startPt : net.startPt - net.endPt)
        .normal();
}

// Whatever carries the application's mark, of any type, on any layer.
void EraseMarked(const wchar_t* application) {
    AcDbObjectIdArray ids;
    if (cmnAcadDB::getEntities({}, CString(application), CString(), ids))
        cmnAcadDB::EraseEntitys(ids);
}

AcGePoint2d Ge(const CPoint2d& point) { return AcGePoint2d(point.x, point.y); }

}  // namespace

void CSchNetDecorator::EraseAngleMarks() const { EraseMarked(kAngleMark); }

void CSchNetDecorator::EraseNotes() const { EraseMarked(kNote); }

bool CSchNetDecorator::DrawNotes() const {
    // The result for a single net is not passed on, so one failed note does not keep the rest from
    // being drawn.
    for (const auto& net : m_nets.GetObjects()) DrawNote(net->GetInfo());
    return true;
}

// Draws a pointer across the bundle with one label per pipe line. A net without pipe lines counts
// as done, while a text style that cannot be resolved fails before anything is created.
bool CSchNetDecorator::DrawNote(const SchNetData& net) const {
    if (net.netInfoVec.empty()) return true;
    CMTextOptItem text;
    text.styleName = OptionValue<CString>(L"scheme", L"scheme-net-note-text-style-name");
    AcDbObjectId style;
    if (!text.GetTextStyleId(style, Working())) return false;
    // True when the net runs more than 90 degrees away from the positive x axis.
    const bool leftward =
        (net.endPt - net.startPt).angleTo(CVector2d(1.0, 0.0)) > std::numbers::pi / 2;
    // Beside the last pipe line the labels list the lines from the first.
    const bool fromFirst = leftward == net.sectDir;
    const NetInfo& reference = fromFirst ? net.netInfoVec.back() : net.netInfoVec.front();
    const double disp = OptionValue<double>(L"scheme", L"scheme-net-disp");
    const double bundle = static_cast<double>(net.netInfoVec.size()) * disp;
    const CVector2d along = (reference.p2 - reference.p1).normal();
    const CPoint2d pointerStart =
        reference.p1 + along * (OptionValue<double>(L"scheme", L"scheme-add-traceL") / 3.0);
    // Perpendicular to the lines and as long as the bundle, turned the opposite way for leftward
    // nets. For along (1,0) as well as (-1,0) it points to (0,-1), so the note falls below a
    // horizontal net whichever way it was drawn.
    const CVector2d across =
        (leftward ? CVector2d(-along.y, along.x) : CVector2d(along.y, -along.x)) * bundle;
    const CPoint2d pointerEnd = pointerStart + across;
    // Vertical, in the same sense as the pointer: for the downward pointer of a horizontal net
    // this is (0,-1), so the note continues away from the lines.
    const CVector2d up = across.angleTo(CVector2d(0.0, 1.0)) <= std::numbers::pi / 2
                             ? CVector2d(0.0, 1.0)
                             : CVector2d(0.0, -1.0);
    auto note = std::make_unique<CPipesPropertiesNote>(Ge(pointerStart), Ge(pointerEnd),
                                                       Ge(pointerEnd + up * bundle), style);
    const std::size_t count = net.netInfoVec.size();
    for (std::size_t i = 0; i < count; ++i)
        note->AddLabel(static_cast<double>(i) * disp,
                       net.netInfoVec[fromFirst ? i : count - 1 - i].label);
    OptionValue<CEntOptItem>(L"scheme", L"scheme-net-note-opt").ApplyOptions(note.get(), Working());
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(note.get(), id, Working()) != Acad::eOk) return false;
    note.release();
    // Without the mark EraseNotes could not find the note, and it would remain beside its
    // successor.
    return utlXData::markEntity(id, CString(kNote), CString(L""));
}

// Collects the distinct ends of the nets, then examines each pair of nets meeting at an end. Going
// by ends rather than nets keeps a node shared by several nets from being dimensioned once for
// each.
bool CSchNetDecorator::DrawAngleMarks() const {
    // Each end once, in the nets' order: an end is compared only with the ends filed about it.
    std::vector<CPoint2d> ends;
    CPlanCells filed(kEndCell, 2 * m_nets.GetObjects().size());
    std::vector<std::size_t> near;
    const auto add = [&](const CPoint2d& point) {
        // The search reaches a little wider than IsEqualPoint, so no equal end is missed;
        // IsEqualPoint then decides.
        filed.Near(Flat(point), kSameEnd, near);
        for (const std::size_t known : near)
            if (IsEqualPoint(ends[known], point)) return;
        // Filed under the index the point is about to get, so this has to precede push_back.
        filed.Add(ends.size(), Flat(point));
        ends.push_back(point);
    };
    for (const auto& net : m_nets.GetObjects()) {
        add(net->GetInfo().startPt);
        add(net->GetInfo().endPt);
    }
    const CNetCells cells(m_nets);
    const double arm = OptionValue<double>(L"scheme", L"scheme-ang-dim-offset");
    for (const CPoint2d& point : ends) {
        std::vector<SchNetData> meeting;
        cells.GetNetsAt(point, meeting);
        for (std::size_t i = 0; i < meeting.size(); ++i)
            for (std::size_t j = i + 1; j < meeting.size(); ++j) {
                const CVector2d u = AwayFrom(meeting[i], point);
                const CVector2d w = AwayFrom(meeting[j], point);
                const double angle = u.angleTo(w);
                // Right angles, straight runs and overlapping nets get no mark: 90.3 degrees is
                // skipped, 91 degrees is dimensioned.
                if (Near(angle, std::numbers::pi / 2) || Near(angle, std::numbers::pi) ||
                    Near(angle, 0.0))
                    continue;
                // Both directions are unit vectors, so their sum halves the angle between them. It
                // cannot vanish, as opposite directions were skipped above.
                const CVector2d bisector = u + w;
                const NetInfo* widest = nullptr;
                double reach = -1.0;
                for (const NetInfo& line : meeting[i].netInfoVec) {
                    const CVector2d toLine = NearestOnSegment(point, line.p1, line.p2) - point;
                    // Looks for the farthest line of the first net lying inside the corner, that
                    // is, within half the angle of the bisector. If there is none, the pair goes
                    // without a mark.
                    if (toLine.length() > reach && toLine.angleTo(bisector) < angle / 2) {
                        reach = toLine.length();
                        widest = &line;
                    }
                }
                if (widest == nullptr) continue;
                // The mark is centred on that line's end nearer the node, so it sits on the pipe
                // line and not on the axis.
                const CPoint2d centre = point.distanceTo(widest->p1) < point.distanceTo(widest->p2)
                                            ? widest->p1
                                            : widest->p2;
                DrawAngleMark(centre, centre + u * arm, centre + w * arm,
                              centre + bisector.normal() * arm);
            }
    }
    return true;
}

void CSchNetDecorator::DrawAngleMark(const CPoint2d& centre, const CPoint2d& firstArm,
                                     const CPoint2d& secondArm, const CPoint2d& arc) const {
    AcDbObjectId style;
    const CString file =
        plan::ProjectConfigFile(OptionValue<CString>(L"scheme", L"scheme-ang-dim-template-path"));
    // When the style cannot be obtained the dimension is still drawn, with the style it has by
    // default.
    if (!cmnAcadDB::GetDimStyle(style, file,
                                OptionValue<CString>(L"scheme", L"scheme-ang-dim-style-name")))
        style = AcDbObjectId::kNull;
    auto dimension = std::make_unique<AcDb3PointAngularDimension>(Flat(centre), Flat(firstArm),
                                                                  Flat(secondArm), Flat(arc));
    const CVector2d toArc = arc - centre;
    double turn = std::atan2(toArc.y, toArc.x);
    // Brings the direction from atan2's range into 0 to 2 pi for the comparison below.
    if (turn < 0.0) turn += 2.0 * std::numbers::pi;
    // Sets the text square to the bisector and keeps it from standing upside down: an arc towards
    // 90 degrees gives rotation 0, and one towards 270 gives 360, the same reading direction.
    dimension->setTextRotation(turn >= std::numbers::pi ? turn + std::numbers::pi / 2
                                                        : turn - std::numbers::pi / 2);
    const double arm = OptionValue<double>(L"scheme", L"scheme-ang-dim-offset");
    // Just under halfway from the centre to the arc, on the bisector.
    dimension->setTextPosition(Flat(centre + toArc.normal() * (0.45 * arm)));
    // Defaults come first, so that the style and the options applied after them prevail.
    dimension->setDatabaseDefaults(Working());
    if (!style.isNull()) dimension->setDimensionStyle(style);
    OptionValue<CEntOptItem>(L"scheme", L"scheme-ang-dim-opt")
        .ApplyOptions(dimension.get(), Working());
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(dimension.get(), id, Working()) != Acad::eOk) return;
    dimension.release();
    {
        // The dimension's block is rebuilt once it is in the database. The inner scope closes the
        // entity again before markEntity is given its id.
        AcDbObjectPointer<AcDb3PointAngularDimension> drawn(id, AcDb::kForWrite);
        if (drawn.openStatus() == Acad::eOk) drawn->recomputeDimensionBlock();
    }
    utlXData::markEntity(id, CString(kAngleMark), CString(L""));
}

}  // namespace wl::scheme

#include "warmline/scheme/decoration/SchNetDecorator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "options/records/EntOptItem.h"
#include "platform/db/entities/Dimension.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::scheme {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

constexpr const wchar_t* kAngleMark = L"WL_SCH_NET_ANG_DIM";
constexpr double kSlack = 0.5 * std::numbers::pi / 180.0;

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

AcGePoint3d Flat(const CPoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

CPoint2d NearestOnSegment(const CPoint2d& point, const CPoint2d& a, const CPoint2d& b) {
    const CVector2d along = b - a;
    const double squared = along.lengthSqrd();
    if (squared == 0.0) return a;
    const double t = std::clamp((point - a).dotProduct(along) / squared, 0.0, 1.0);
    return a + along * t;
}

bool Near(double angle, double target) { return std::abs(angle - target) < kSlack; }

// The direction of the net away from the point, normalised.
CVector2d AwayFrom(const SchNetData& net, const CPoint2d& point) {
    return (IsEqualPoint(point, net.startPt) ? net.endPt - net.startPt : net.startPt - net.endPt)
        .normal();
}

}  // namespace

void CSchNetDecorator::EraseAngleMarks() const {
    AcDbObjectIdArray ids;
    if (cmnAcadDB::getEntities({}, CString(kAngleMark), CString(), ids))
        cmnAcadDB::EraseEntitys(ids);
}

bool CSchNetDecorator::DrawAngleMarks() const {
    std::vector<CPoint2d> ends;
    const auto add = [&ends](const CPoint2d& point) {
        for (const CPoint2d& known : ends)
            if (IsEqualPoint(known, point)) return;
        ends.push_back(point);
    };
    for (const auto& net : m_nets.GetObjects()) {
        add(net->GetInfo().startPt);
        add(net->GetInfo().endPt);
    }
    const double arm = OptionValue<double>(L"scheme", L"scheme-ang-dim-offset");
    for (const CPoint2d& point : ends) {
        std::vector<SchNetData> meeting;
        m_nets.GetNetsAt(point, meeting);
        for (std::size_t i = 0; i < meeting.size(); ++i)
            for (std::size_t j = i + 1; j < meeting.size(); ++j) {
                const CVector2d u = AwayFrom(meeting[i], point);
                const CVector2d w = AwayFrom(meeting[j], point);
                const double angle = u.angleTo(w);
                if (Near(angle, std::numbers::pi / 2) || Near(angle, std::numbers::pi) ||
                    Near(angle, 0.0))
                    continue;
                const CVector2d bisector = u + w;
                const NetInfo* widest = nullptr;
                double reach = -1.0;
                for (const NetInfo& line : meeting[i].netInfoVec) {
                    const CVector2d toLine = NearestOnSegment(point, line.p1, line.p2) - point;
                    if (toLine.length() > reach && toLine.angleTo(bisector) < angle / 2) {
                        reach = toLine.length();
                        widest = &line;
                    }
                }
                if (widest == nullptr) continue;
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
    if (!cmnAcadDB::GetDimStyle(style, file,
                                OptionValue<CString>(L"scheme", L"scheme-ang-dim-style-name")))
        style = AcDbObjectId::kNull;
    auto dimension = std::make_unique<AcDb3PointAngularDimension>(Flat(centre), Flat(firstArm),
                                                                  Flat(secondArm), Flat(arc));
    const CVector2d toArc = arc - centre;
    double turn = std::atan2(toArc.y, toArc.x);
    if (turn < 0.0) turn += 2.0 * std::numbers::pi;
    dimension->setTextRotation(turn >= std::numbers::pi ? turn + std::numbers::pi / 2
                                                        : turn - std::numbers::pi / 2);
    const double arm = OptionValue<double>(L"scheme", L"scheme-ang-dim-offset");
    dimension->setTextPosition(Flat(centre + toArc.normal() * (0.45 * arm)));
    dimension->setDatabaseDefaults(Working());
    if (!style.isNull()) dimension->setDimensionStyle(style);
    OptionValue<CEntOptItem>(L"scheme", L"scheme-ang-dim-opt")
        .ApplyOptions(dimension.get(), Working());
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(dimension.get(), id, Working()) != Acad::eOk) return;
    dimension.release();
    {
        AcDbObjectPointer<AcDb3PointAngularDimension> drawn(id, AcDb::kForWrite);
        if (drawn.openStatus() == Acad::eOk) drawn->recomputeDimensionBlock();
    }
    utlXData::markEntity(id, CString(kAngleMark), CString(L""));
}

}  // namespace wl::scheme

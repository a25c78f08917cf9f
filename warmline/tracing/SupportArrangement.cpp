// Sliding supports spread over every trace edge at the supports file's spacing for the edge's
// smallest pipe: the edge cut into spans at vertical steps, compensators and fixed supports,
// and the legs of each U-shaped compensator supported on their own.

#include <cmath>
#include <limits>

#include "geometry/polyline3d/SegmentLine3d.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ge/CircArc2d.h"
#include "platform/ge/LinearEnt2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/trace/SupportSpacing.h"
#include "warmline/plan-traces/trace/SupportSpans.h"
#include "warmline/trace-cuts/TraceCutDevice.h"
#include "warmline/tracing/TracingBuilder.h"

namespace wl {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;

using Span = std::pair<AcGePoint2d, AcGePoint2d>;

AcGePoint2d Plan(const CPoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcGePoint2d Interpolated(const AcGePoint2d& first, const AcGePoint2d& second, double t) {
    CPoint2d point;
    return kest::cad::ToAcGe(
        plan::InterpolatePoint(point, kest::cad::ToKest(first), kest::cad::ToKest(second), t));
}

bool EndsAt(const Span& span, const AcGePoint2d& point) {
    return span.first.isEqualTo(point) || span.second.isEqualTo(point);
}

bool Holds(const Span& span, const AcGePoint2d& point) {
    return AcGeLineSeg2d(span.first, span.second).isOn(point);
}

// The spacing of the edge's smallest pipe in drawing units; false when the edge has no pipe
// or the supports file gives none.
bool EdgeSpacing(const CPlanModel& model, const AcGePoint2d& middle, double& spacing) {
    std::map<CString, tracing::PipeInfo> pipes;
    if (!model.GetNetPipesAt(middle, pipes) || pipes.empty()) return false;
    double smallest = std::numeric_limits<double>::max();
    for (const auto& [name, pipe] : pipes) smallest = std::min(smallest, pipe.GetDN());
    double metres = 0.0;
    if (!plan::GetSupportSpacing(smallest, metres)) return false;
    spacing = metres * 1000.0 / model.GetScale();
    return true;
}

// The two legs of a U-shaped loop on the given side, each from its base outwards.
void AddLegs(const AcGePoint2d& b1, const AcGePoint2d& b2, CompensatorInfoType::Side side,
             double height, std::vector<Span>& legs) {
    if (side != CompensatorInfoType::kLeft && side != CompensatorInfoType::kRight) return;
    const AcGeVector2d across = (b2 - b1).perpVector();
    for (const AcGePoint2d& base : {b1, b2}) {
        int count = 0;
        AcGePoint2d first;
        AcGePoint2d second;
        AcGeCircArc2d(base, height).intersectWith(AcGeLine2d(base, across), count, first, second);
        if (count < 2) continue;
        legs.emplace_back(base, side == CompensatorInfoType::kLeft ? first : second);
    }
}

// The edge's ends and, between them, the points where a pipe steps vertically, so that no
// span crosses a step; the first network with steps gives them.
std::vector<AcGePoint2d> StepBreaks(const CTracingBuilder& builder, const CPlanModel& model,
                                    std::size_t edge, const Span& axis) {
    std::vector<AcGePoint2d> breaks{axis.first};
    const AcGeLineSeg2d line(axis.first, axis.second);
    for (const auto& [name, point] :
         builder.GetPipePointsAt(model, Interpolated(axis.first, axis.second, 0.5))) {
        if (breaks.size() > 1) break;
        for (const TracingInput& run : builder.GetRuns().at(name)) {
            if (run.edge != edge || run.points.size() < 4) continue;
            for (std::size_t i = 2; i + 2 <= run.points.size(); ++i) {
                const CPoint3d& before = run.points[i - 1];
                const CPoint3d& after = run.points[i];
                if (before.isEqualTo(after) || !Plan(before).isEqualTo(Plan(after))) continue;
                breaks.push_back(line.closestPointTo(Plan(before)));
            }
        }
    }
    breaks.push_back(axis.second);
    return breaks;
}

// Each compensator cuts the first span it stands inside into three, the middle one its width
// long, and gives its loop's legs.
void SplitAtCompensators(const CPlanModel& model, std::vector<Span>& spans,
                         std::vector<Span>& legs) {
    for (const CompensatorInfo& compensator : model.GetCompensators()) {
        const AcGePoint2d at = kest::cad::ToAcGe(compensator.GetPos());
        for (std::size_t s = 0; s < spans.size(); ++s) {
            const Span span = spans[s];
            if (EndsAt(span, at) || !Holds(span, at)) continue;
            const double halfWidth = compensator.GetWidth() * 0.5;
            const AcGePoint2d b1 =
                Interpolated(span.first, at, 1.0 - halfWidth / span.first.distanceTo(at));
            const AcGePoint2d b2 =
                Interpolated(at, span.second, halfWidth / at.distanceTo(span.second));
            if (b1.isEqualTo(span.first) && b2.isEqualTo(span.second)) continue;
            spans[s].second = b1;
            spans.emplace_back(b1, b2);
            spans.emplace_back(b2, span.second);
            AddLegs(b1, b2, compensator.GetSide(), compensator.GetHeight(), legs);
            break;
        }
    }
}

void SplitAtFixedSupports(const CPlanModel& model, std::vector<Span>& spans) {
    for (const FixedSupportInfo& support : model.GetFixedSupports()) {
        const AcGePoint2d at = kest::cad::ToAcGe(support.GetPos());
        for (std::size_t s = 0; s < spans.size(); ++s) {
            if (!Holds(spans[s], at) || EndsAt(spans[s], at)) continue;
            const AcGePoint2d spanEnd = spans[s].second;
            spans[s].second = at;
            spans.emplace_back(at, spanEnd);
            break;
        }
    }
}

std::vector<CPoint2d> Positions(const Span& span, double spacing) {
    return plan::ArrangeSupportsOnSpan(kest::cad::ToKest(span.first),
                                       kest::cad::ToKest(span.second), spacing);
}

// Every network's pipe on the edge gets the supports of the spans where it passes them.
void SupportSpans(CTracingBuilder& builder, const CPlanModel& model, std::size_t edge,
                  const std::vector<Span>& spans, double spacing, SupportRecords& records) {
    for (const Span& span : spans)
        for (const CPoint2d& position : Positions(span, spacing))
            for (const auto& [name, point] :
                 builder.GetPipePointsAt(model, kest::cad::ToAcGe(position)))
                for (TracingInput& run : builder.GetRuns().at(name))
                    if (run.edge == edge && run.supportDevice != nullptr)
                        run.slidingSupports.emplace_back(kest::cad::ToKest(point),
                                                         &records.Of(*run.supportDevice));
}

// The support where the line across the leg at a position meets a run segment along the leg,
// unless the run has one there already.
void SupportOnLeg(TracingInput& run, const AcGeLine2d& leg, const AcGeLine2d& across,
                  SupportRecords& records) {
    for (std::size_t k = 0; k + 1 < run.points.size(); ++k) {
        const AcGeLineSeg2d stretch(Plan(run.points[k]), Plan(run.points[k + 1]));
        AcGePoint2d crossing;
        if (!stretch.isParallelTo(leg) || !stretch.intersectWith(across, crossing)) continue;
        CPoint3d onRun;
        const CPoint3d ground(crossing.x, crossing.y, 0.0);
        kest::geometry::CSegmentLine3d({run.points[k], run.points[k + 1]})
            .GetClosestPointTo(ground, onRun, false);
        const CPoint3d point(crossing.x, crossing.y, onRun.distanceTo(ground));
        bool known = false;
        for (const auto& [at, info] : run.slidingSupports) known = known || at.isEqualTo(point);
        if (!known) run.slidingSupports.emplace_back(point, &records.Of(*run.supportDevice));
    }
}

void SupportLegs(CTracingBuilder& builder, const CPlanModel& model, const std::vector<Span>& legs,
                 double spacing, SupportRecords& records) {
    for (const Span& leg : legs) {
        const AcGeLine2d legLine(leg.first, leg.second);
        const AcGeVector2d across = (leg.second - leg.first).perpVector();
        const CTracingBuilder::PipePoints atBase = builder.GetPipePointsAt(model, leg.first);
        for (const CPoint2d& position : Positions(leg, spacing)) {
            const AcGeLine2d line(kest::cad::ToAcGe(position), across);
            for (const auto& [name, base] : atBase)
                for (TracingInput& run : builder.GetRuns().at(name))
                    if (run.supportDevice != nullptr) SupportOnLeg(run, legLine, line, records);
        }
    }
}

}  // namespace

void CTracingBuilder::ArrangeSlidingSupports(const CPlanModel& model) {
    const CTraceGraph* graph = model.GetTraceGraph();
    if (graph == nullptr || model.GetScale() <= 0) return;
    for (const auto& [id, edge] : graph->GetEdgeMap()) {
        const Span axis(kest::cad::ToAcGe(edge.GetSegment().GetStart()),
                        kest::cad::ToAcGe(edge.GetSegment().GetEnd()));
        double spacing = 0.0;
        if (!EdgeSpacing(model, Interpolated(axis.first, axis.second, 0.5), spacing)) continue;
        const std::vector<AcGePoint2d> breaks = StepBreaks(*this, model, id, axis);
        std::vector<Span> spans;
        for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
            spans.emplace_back(breaks[i], breaks[i + 1]);
        std::vector<Span> legs;
        SplitAtCompensators(model, spans, legs);
        SplitAtFixedSupports(model, spans);
        SupportSpans(*this, model, id, spans, spacing, m_supportRecords);
        SupportLegs(*this, model, legs, spacing, m_supportRecords);
    }
}

}  // namespace wl

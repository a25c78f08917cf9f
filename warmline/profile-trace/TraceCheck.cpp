// The profile traces' part of the drawing check: traces too short, traces lying over each
// other and ends joined by eye, each a record of the project's error palette. A trace
// reported once is not reported again as the first of a pair.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "geometry/core/Interval.h"
#include "platform/ge/Extents.h"
#include "platform/ge/LinearEnt2d.h"
#include "plinth/geometry2d/PlanRTree.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"

namespace wl::profile {

namespace {

using row_kinds::kError;
using row_kinds::kWarning;

const wchar_t kShortTitle[] = L"Сегмент трассы на профиле очень малой длины";
const wchar_t kShortText[] =
    L"На профиле обнаружен сегмент трассы слишком малой длины, часто такие сегменты являются "
    L"причиной ошибок и проблем синхронизации. Дважды щелкните по ошибке и просмотрите то место, "
    L"где программа нашла проблемный сегмент.";
const wchar_t kOverlapTitle[] = L"Наложившиеся сегменты трассы на профиле";
const wchar_t kOverlapText[] =
    L"На чертеже профиля найдены сегменты трассы, которые накладываются. Наложение сегментов "
    L"будет приводить к ошибкам при построении цифровой модели сетей. Растяните сегменты так "
    L"чтобы они не накладывались или удалите лишний.";
const wchar_t kGapTitle[] = L"Соединение сегментов трассы на профиле без объектной привязки";
const wchar_t kGapText[] =
    L"Для исправления ошибки сделайте двойной щелчок по ошибке в списке выше, и программа "
    L"отцентрирует на чертеже точку некорректного соединения сегментов трассы. Соедините их "
    L"правильно с помощью объектной привязки.";

// Ends nearer than this are joined by snap; ends apart by up to the second, joined by eye.
constexpr double kSnapped = 0.000001;
constexpr double kByEye = 0.001;

struct Checked {
    AcDbObjectId id;
    AcGePoint2d start;
    AcGePoint2d end;
};

AcDbExtents AreaOf(std::initializer_list<AcGePoint2d> points) {
    AcDbExtents area;
    for (const AcGePoint2d& point : points) area.addPoint(AcGePoint3d(point.x, point.y, 0.0));
    return area;
}

// The piece the two share, when they share one longer than a snap: traces joined end to end
// along one line touch at a point, which is no overlap.
bool SharedPiece(const Checked& a, const Checked& b, AcDbExtents& area) {
    AcGeLinearEnt2d* shared = nullptr;
    if (!AcGeLineSeg2d(a.start, a.end).overlap(AcGeLineSeg2d(b.start, b.end), shared)) return false;
    const std::unique_ptr<AcGeLinearEnt2d> owned(shared);
    if (owned == nullptr || !owned->isKindOf(AcGe::kLineSeg2d)) return false;
    const auto* piece = static_cast<const AcGeLineSeg2d*>(owned.get());
    if (piece->length() <= kSnapped) return false;
    area = AreaOf({piece->startPoint(), piece->endPoint()});
    return true;
}

// The end of the first trace that meets an end of the second by eye, not by snap.
bool Gap(const Checked& a, const Checked& b, AcGePoint2d& at) {
    const kest::geometry::CInterval gap(kSnapped, kByEye);
    for (const AcGePoint2d& end : {a.start, a.end})
        if (gap.contains(end.distanceTo(b.start)) || gap.contains(end.distanceTo(b.end))) {
            at = end;
            return true;
        }
    return false;
}

namespace bgi = ::geometry::rtree::bgi;
using ::geometry::rtree::Box;
using ::geometry::rtree::Corner;

// Farther apart than this, two traces neither share a piece nor meet by eye; a few units in
// the last place of survey coordinates are added.
constexpr double kPairReach = 2.0 * kByEye;

std::optional<Box> ReachOf(const Checked& trace) {
    for (const double coordinate : {trace.start.x, trace.start.y, trace.end.x, trace.end.y})
        if (!std::isfinite(coordinate)) return std::nullopt;
    const double reach =
        kPairReach + 1e-9 * std::max({1.0, std::fabs(trace.start.x), std::fabs(trace.start.y),
                                      std::fabs(trace.end.x), std::fabs(trace.end.y)});
    return Box(Corner(std::min(trace.start.x, trace.end.x) - reach,
                      std::min(trace.start.y, trace.end.y) - reach),
               Corner(std::max(trace.start.x, trace.end.x) + reach,
                      std::max(trace.start.y, trace.end.y) + reach));
}

// The pairs worth the finer tests: each trace with the later ones whose reach meets its own,
// in list order, so that the pairs come as a walk over all of them takes them. A trace whose
// coordinates are not numbers meets none.
class NearTraces {
public:
    explicit NearTraces(const std::vector<Checked>& traces) {
        std::vector<std::pair<Box, std::size_t>> filed;
        for (std::size_t at = 0; at < traces.size(); ++at) {
            m_reaches.push_back(ReachOf(traces[at]));
            if (m_reaches.back()) filed.emplace_back(*m_reaches.back(), at);
        }
        m_tree = Tree(filed.begin(), filed.end());
    }

    std::vector<std::size_t> After(std::size_t at) const {
        std::vector<std::size_t> later;
        if (!m_reaches[at]) return later;
        for (auto found = m_tree.qbegin(bgi::intersects(*m_reaches[at])); found != m_tree.qend();
             ++found)
            if (found->second > at) later.push_back(found->second);
        std::sort(later.begin(), later.end());
        return later;
    }

private:
    using Tree = bgi::rtree<std::pair<Box, std::size_t>, bgi::quadratic<16>>;

    std::vector<std::optional<Box>> m_reaches;
    Tree m_tree;
};

}  // namespace

void CProfTraceCollection::CheckTraces() const {
    ISessionHost* host = GetSessionHost();
    if (host == nullptr) return;
    std::vector<Checked> traces;
    for (const auto& trace : GetObjects()) {
        const CHeatMainSegment* segment = trace->GetSegment();
        if (trace->getObjectId().isNull() || segment == nullptr) continue;
        traces.push_back({trace->getObjectId(), kest::cad::ToAcGe(segment->GetStart()),
                          kest::cad::ToAcGe(segment->GetEnd())});
    }
    std::unordered_set<AcDbObjectId> reported;
    const double shortest = OptionValue<double>(L"prof-trace-opt", L"min-trace-length");
    for (const Checked& trace : traces)
        if (trace.start.distanceTo(trace.end) < shortest) {
            host->AddError(kShortTitle, kShortText, trace.id, kWarning);
            reported.insert(trace.id);
        }
    const NearTraces near(traces);
    for (std::size_t i = 0; i < traces.size(); ++i)
        for (const std::size_t j : near.After(i)) {
            AcDbExtents area;
            if (reported.contains(traces[i].id) || !SharedPiece(traces[i], traces[j], area))
                continue;
            host->AddError(kOverlapTitle, kOverlapText, area, kError);
            reported.insert(traces[i].id);
        }
    for (std::size_t i = 0; i < traces.size(); ++i) {
        if (reported.contains(traces[i].id)) continue;
        for (const std::size_t j : near.After(i)) {
            AcGePoint2d at;
            if (Gap(traces[i], traces[j], at))
                host->AddError(kGapTitle, kGapText, AreaOf({at}), kError);
        }
    }
}

}  // namespace wl::profile

// The profile traces' part of the drawing check: traces too short, traces lying over each
// other and ends joined by eye, each a record of the project's error palette. A trace
// reported once is not reported again as the first of a pair.

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/core/Interval.h"
#include "platform/ge/Extents.h"
#include "platform/ge/LinearEnt2d.h"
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

// The piece the two share, when they share one.
bool SharedPiece(const Checked& a, const Checked& b, AcDbExtents& area) {
    AcGeLinearEnt2d* shared = nullptr;
    if (!AcGeLineSeg2d(a.start, a.end).overlap(AcGeLineSeg2d(b.start, b.end), shared)) return false;
    const std::unique_ptr<AcGeLinearEnt2d> owned(shared);
    if (owned == nullptr || !owned->isKindOf(AcGe::kLineSeg2d)) return false;
    const auto* piece = static_cast<const AcGeLineSeg2d*>(owned.get());
    area = AreaOf({piece->startPoint(), piece->endPoint()});
    return true;
}

// The end of the first trace that meets an end of the second by eye, not by snap.
bool Gap(const Checked& a, const Checked& b, AcGePoint2d& at) {
    const kest::geometry::CInterval gap(0.000001, 0.001);
    for (const AcGePoint2d& end : {a.start, a.end})
        if (gap.contains(end.distanceTo(b.start)) || gap.contains(end.distanceTo(b.end))) {
            at = end;
            return true;
        }
    return false;
}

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
    std::vector<AcDbObjectId> reported;
    const auto isReported = [&reported](const AcDbObjectId& id) {
        return std::find(reported.begin(), reported.end(), id) != reported.end();
    };
    const double shortest = OptionValue<double>(L"prof-trace-opt", L"min-trace-length");
    for (const Checked& trace : traces)
        if (trace.start.distanceTo(trace.end) < shortest) {
            host->AddError(kShortTitle, kShortText, trace.id, kWarning);
            reported.push_back(trace.id);
        }
    for (std::size_t i = 0; i < traces.size(); ++i)
        for (std::size_t j = i + 1; j < traces.size(); ++j) {
            AcDbExtents area;
            if (isReported(traces[i].id) || !SharedPiece(traces[i], traces[j], area)) continue;
            host->AddError(kOverlapTitle, kOverlapText, area, kError);
            reported.push_back(traces[i].id);
        }
    for (std::size_t i = 0; i < traces.size(); ++i) {
        if (isReported(traces[i].id)) continue;
        for (std::size_t j = i + 1; j < traces.size(); ++j) {
            AcGePoint2d at;
            if (Gap(traces[i], traces[j], at))
                host->AddError(kGapTitle, kGapText, AreaOf({at}), kError);
        }
    }
}

}  // namespace wl::profile

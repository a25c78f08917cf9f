// The route's self-check: segments of no length and segments lying over each other, each an
// entry of the project's error palette.

#include <algorithm>
#include <memory>

#include "platform/ge/Extents.h"
#include "platform/ge/LinearEnt2d.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"

namespace wl::plan {

namespace {

constexpr double kShortest = CTraceSegmentObject::kShortestLength;

const wchar_t kZeroTitle[] = L"Сегмент траcсы нулевой длины";
const wchar_t kZeroText[] =
    L"На чертеже найден сегмент трассы очень малой длины. Удалите его так как такой сегмент "
    L"будет провоцировать появление других ошибок на профиле и при построении цифровой модели "
    L"сетей";
const wchar_t kOverlapTitle[] = L"Наложившиеся сегменты трассы";
const wchar_t kOverlapText[] =
    L"На чертеже найдены сегменты трассы, которые накладываются. Наложение сегментов будет "
    L"приводить к ошибкам при построении цифровой модели сетей. Растяните сегменты так чтобы "
    L"они не накладывались или удалите лишний.";

struct Run {
    AcGeLineSeg2d line;
    AcGePoint2d low;
    AcGePoint2d high;
};

Run RunOf(const CTraceSegmentObject& segment) {
    AcGePoint2d start, end;
    segment.GetEnds(start, end);
    return {AcGeLineSeg2d(start, end),
            AcGePoint2d(std::min(start.x, end.x), std::min(start.y, end.y)),
            AcGePoint2d(std::max(start.x, end.x), std::max(start.y, end.y))};
}

bool BoxesMeet(const Run& a, const Run& b) {
    return a.low.x <= b.high.x + kShortest && b.low.x <= a.high.x + kShortest &&
           a.low.y <= b.high.y + kShortest && b.low.y <= a.high.y + kShortest;
}

// The stretch the two share, when it has a length.
bool SharedStretch(const Run& a, const Run& b, AcDbExtents& extents) {
    AcGeLinearEnt2d* shared = nullptr;
    if (!a.line.overlap(b.line, shared)) return false;
    const std::unique_ptr<AcGeLinearEnt2d> owned(shared);
    const auto* stretch = static_cast<const AcGeLineSeg2d*>(owned.get());
    if (!owned->isKindOf(AcGe::kLineSeg2d) || stretch->length() <= kShortest) return false;
    extents = AcDbExtents();
    for (const AcGePoint2d& end : {stretch->startPoint(), stretch->endPoint()})
        extents.addPoint(AcGePoint3d(end.x, end.y, 0));
    return true;
}

}  // namespace

void CTraceCollection::CheckSegments() const {
    ISessionHost* host = GetSessionHost();
    if (host == nullptr) return;
    std::vector<Run> runs;
    runs.reserve(m_objects.size());
    for (const Pointer& segment : m_objects) {
        runs.push_back(RunOf(*segment));
        if (segment->GetLength() < kShortest)
            host->AddError(kZeroTitle, kZeroText, segment->getObjectId(), 0);
    }
    // Each pair once, in the order of the segments, among those the index finds about the
    // first: a segment far away shares no stretch with it.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (const std::size_t j : PositionsAbout(runs[i].low, runs[i].high, kShortest)) {
            AcDbExtents extents;
            if (j > i && BoxesMeet(runs[i], runs[j]) && SharedStretch(runs[i], runs[j], extents))
                host->AddError(kOverlapTitle, kOverlapText, extents, 0);
        }
}

}  // namespace wl::plan

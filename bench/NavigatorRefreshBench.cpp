// The navigator tree of a plan of 5 000 trace segments (a grid of 50 rows of 100) and 20 000
// elevation marks (four on each segment), built anew by the palette's Refresh, against a bare
// loop making the same closest-point tests of every mark against every segment. Both sides
// must find each mark on exactly its own segment before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "ElevationMarks.h"
#include "RatioReport.h"
#include "TraceSegments.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/windows/WindowStyles.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/navigator/DraftTree.h"
#include "warmline/navigator/draft/DraftPalette.h"
#include "warmline/navigator/draft/DraftPaletteHolder.h"

namespace {

// Builds one plan of segments and marks, then checks and times two ways of pairing them. The
// constructor of MarkedPlan puts the same positions into the drawing database, from which the
// draft loads, and into m_lines and m_marks, which the bare loop reads. Everything goes through
// the single instance in ThePlan, so both sides work on equal geometry. main calls SamePlacing
// first, which fills the tree and compares the counts, and the timed Refresh therefore rebuilds a
// tree that already has its items.
constexpr int kRows = 50;
constexpr int kSegmentsPerRow = 100;
constexpr double kLength = 100.0;
// Distances from a segment's start, all strictly inside 0 to 100. A mark on a joint would touch
// both neighbouring segments and be counted twice by PlainCounts.
constexpr double kStations[] = {10.0, 35.0, 60.0, 85.0};
constexpr int kSegments = kRows * kSegmentsPerRow;
constexpr int kMarks = kSegments * static_cast<int>(std::size(kStations));

// Row by row, with integer division and remainder: i = 250 is column 50 of row 2, which starts at
// (5000, 200).
AcGePoint2d SegmentStart(int i) {
    return {(i % kSegmentsPerRow) * kLength, (i / kSegmentsPerRow) * kLength};
}

class MarkedPlan {
public:
    MarkedPlan() {
        auto owned = std::make_unique<AcDbDatabase>();
        // Kept as a plain pointer because ownership moves to the document manager two lines below.
        m_db = owned.get();
        AcApDocument* document = acDocManager->addDocument(std::move(owned), L"c:\\plan.dwg");
        acDocManager->setCurDocument(document);
        acDocManager->lockDocument(document);
        const AcDbObjectId block = bench::AddMarkBlock(m_db);
        CoreMap trace;
        wl::plan::CTraceSegmentObject().Data2Map(trace, CKestObject::eXData);
        {
            // The scope ends the write access to model space before the draft loads the drawing.
            AcDbObjectPointer<AcDbBlockTableRecord> space(m_db->modelSpaceId(), AcDb::kForWrite);
            for (int i = 0; i < kSegments; ++i) {
                const AcGePoint2d start = SegmentStart(i);
                bench::AppendTraceSegment(*space, m_db, AcGePoint3d(start.x, start.y, 0),
                                          AcGePoint3d(start.x + kLength, start.y, 0), trace);
                AcGePoint2dArray ends;
                ends.append(start);
                ends.append(AcGePoint2d(start.x + kLength, start.y));
                // Segment i is at index i here, the same order in which it enters the block table
                // record, so the counts of both sides can be compared by position.
                m_lines.emplace_back(ends);
                for (const double station : kStations) {
                    m_marks.emplace_back(start.x + station, start.y);
                    AppendMark(*space, block, m_marks.back());
                }
            }
        }
        m_draft = std::make_unique<wl::CWLDraft>(L"c:\\plan.dwg");
        m_session.host.draft = m_draft.get();
        m_draft->Load();
        m_set.Create(L"Проект", WS_POPUP | WS_VISIBLE, CRect(0, 0, 280, 600), acedGetAcadFrame());
        // Linked both ways: the refresh is asked of the holder, while the result is read from the
        // palette's tree.
        m_palette.SetHolder(&m_holder);
        m_holder.SetPalette(&m_palette);
        m_set.AddPalette(&m_palette);
    }
    // Windows go first, the palette before the set that holds it, and only then the draft behind
    // the tree.
    ~MarkedPlan() {
        m_palette.DestroyWindow();
        m_set.DestroyWindow();
        m_draft->Close();
        m_draft.reset();
    }

    bool Refresh() { return m_holder.Refresh(); }
    // The marks under each segment's item, in table order.
    std::vector<int> TreeCounts() {
        std::vector<int> counts;
        CTreeCtrl& tree = *m_palette.GetTree();
        // Segments are read two levels below the root item, under its first child only.
        const HTREEITEM plan = tree.GetChildItem(tree.GetRootItem());
        for (HTREEITEM segment = tree.GetChildItem(plan); segment != nullptr;
             segment = tree.GetNextSiblingItem(segment)) {
            int marks = 0;
            for (HTREEITEM mark = tree.GetChildItem(segment); mark != nullptr;
                 mark = tree.GetNextSiblingItem(mark))
                ++marks;
            counts.push_back(marks);
        }
        return counts;
    }
    // The same tests without a tree: each mark against every segment.
    std::vector<int> PlainCounts() const {
        // No early exit: 20 000 marks against 5 000 segments make 100 million tests, and a mark
        // touching two segments would show up in both counts.
        std::vector<int> counts(m_lines.size(), 0);
        for (const AcGePoint2d& mark : m_marks)
            for (std::size_t s = 0; s < m_lines.size(); ++s) {
                AcGePoint2d closest;
                // A mark lies on its own segment and at least 10 units from any other, so the
                // small tolerance only absorbs rounding.
                if (m_lines[s].getClosestPointTo(mark, closest) && closest.distanceTo(mark) < 1e-6)
                    ++counts[s];
            }
        return counts;
    }

private:
    void AppendMark(AcDbBlockTableRecord& space, const AcDbObjectId& block, const AcGePoint2d& at) {
        AcDbObjectPointer<AcDbEntity> entity;
        AcDbEntity* made = new AcDbBlockReference(AcGePoint3d(at.x, at.y, 100.0), block);
        entity.acquire(made);
        AcDbObjectId id;
        // A mark that fails here stays in m_marks but is missing from the drawing, so SamePlacing
        // sees different counts.
        if (space.appendAcDbEntity(id, entity.object()) != Acad::eOk) return;
        bench::StampMark(entity.object(), m_db, L"Земля");
    }

    kest::bench::BenchSession m_session;
    AcDbDatabase* m_db = nullptr;
    std::vector<geometry::polyline2d> m_lines;
    std::vector<AcGePoint2d> m_marks;
    std::unique_ptr<wl::CWLDraft> m_draft;
    CAdUiPaletteSet m_set;
    wl::CDraftPalette m_palette;
    wl::CDraftPaletteHolder m_holder;
};

// Built at the first call, which comes from SamePlacing, so the setup is not part of any measured
// time.
MarkedPlan& ThePlan() {
    static MarkedPlan plan;
    return plan;
}

void RefreshTheTree(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ThePlan().Refresh());
    state.counters["objects"] = kMarks;
}

void PlainClosestPoints(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ThePlan().PlainCounts());
}

// The fixed iteration count becomes part of the benchmark's name, which is why main looks the
// times up with "/iterations:1".
BENCHMARK(RefreshTheTree)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlainClosestPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

// Four marks under each segment on both sides, or the times mean nothing.
bool SamePlacing() {
    // The tree has to be filled before TreeCounts reads it. Comparing whole vectors also checks
    // the number of segments, and a mark under the wrong segment cannot hide in a correct total.
    if (!ThePlan().Refresh()) return false;
    const std::vector<int> expected(kSegments, static_cast<int>(std::size(kStations)));
    return ThePlan().TreeCounts() == expected && ThePlan().PlainCounts() == expected;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SamePlacing()) {
        std::fprintf(stderr, "the tree and the plain loop place the marks differently\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios("the tree of 5 000 segments and 20 000 marks (aim: within 3x)", "ms",
                             "plain closest-point loop",
                             {{"Refresh", collector.Time("RefreshTheTree/iterations:1"),
                               collector.Time("PlainClosestPoints/iterations:1")}});
    benchmark::Shutdown();
    return 0;
}

// Splitting profiles over one street trace at their mutual crossings, against one GEOS noding
// pass over the same profiles (as lines of distance along the trace and height) in the same
// program, and beside it GEOSNode_r, which nodes until nothing changes. Two shapes:
// street-like pieces of a trace that never doubles back, and profiles stacked over one
// stretch. Before any time is printed, our crossing set is compared equal to each GEOS side's.
// Our split runs on one thread beside every threaded row; the tables end with growth
// exponents.

#include <benchmark/benchmark.h>
#include <geos/algorithm/LineIntersector.h>
#include <geos/geom/CoordinateArraySequence.h>
#include <geos/noding/IntersectionAdder.h>
#include <geos/noding/MCIndexNoder.h>
#include <geos/noding/NodedSegmentString.h>
#include <geos_c.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/RatioReport.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"

namespace {

using kest::geometry::CContext;
using kest::geometry::CPoint2d;
using kest::geometry::CPolyline3d;
using kest::geometry::CSegmentLine2d;
using kest::geometry::DistMark;

// A fixed sequence of numbers in [0, 1).
class Sequence {
public:
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state = 2024;
};

// A block of the street grid is 100 m with a survey vertex every 25 m.
constexpr int kVerticesPerBlock = 4;
constexpr double kVertexSpacing = 25.0;
// About this many street profiles lie over any point of the trace, as a street carries its
// ground line, supply and return pipes and their casings.
constexpr int kProfilesPerPoint = 12;
// A street piece covers this many blocks.
constexpr int kBlocksPerPiece = 30;
// Stacked profiles all lie over one stretch of this many blocks, this far apart in height.
constexpr int kStackedBlocks = 30;
constexpr double kStackSpacing = 0.25;

const std::vector<int> kSizes{1000, 10000, 100000, 1000000};

// GEOSNode_r nodes until nothing changes (two passes or more) and drops duplicate pieces: more
// work than our one pass, so its rows stand beside the single pass's.
const char* const kIteratedPeer = "GEOSNode_r: 2+ noding passes";

struct Plan {
    std::vector<CPoint2d> trace;
    std::vector<CPolyline3d> lines;
    std::size_t segments = 0;
};

// The ground along the trace, in metres.
double Ground(double dist) {
    return 100.0 + 5.0 * std::sin(dist / 300.0) + 2.0 * std::sin(dist / 71.0);
}

// A trace through a street grid: mostly east, turning north or south at some corners, never
// straight back the way it came.
std::vector<CPoint2d> MakeTrace(int blocks, Sequence& random) {
    std::vector<CPoint2d> trace{CPoint2d(0, 0)};
    CPoint2d step(kVertexSpacing, 0);
    for (int b = 0; b < blocks; ++b) {
        const double turn = random.next();
        CPoint2d next = turn < 0.6   ? CPoint2d(kVertexSpacing, 0)
                        : turn < 0.8 ? CPoint2d(0, kVertexSpacing)
                                     : CPoint2d(0, -kVertexSpacing);
        if (next.x == -step.x && next.y == -step.y) next = CPoint2d(kVertexSpacing, 0);
        step = next;
        for (int v = 0; v < kVerticesPerBlock; ++v) {
            const CPoint2d& at = trace.back();
            trace.emplace_back(at.x + step.x, at.y + step.y);
        }
    }
    return trace;
}

// A profile over trace vertices from..to: marks `step()` apart at `depth()` below the ground.
template <class Step, class Depth>
CPolyline3d MakeProfile(const std::vector<CPoint2d>& trace, int from, int to, Step step,
                        Depth depth) {
    const CSegmentLine2d piece(std::vector<CPoint2d>(trace.begin() + from, trace.begin() + to + 1));
    const double start = kVertexSpacing * from;
    const double length = piece.GetLength();
    CPolyline3d line(piece);
    for (double d = 0.0;; d += step()) {
        const double dist = std::min(d, length);
        line.Append(DistMark(dist, Ground(start + dist) - depth()));
        if (dist == length) break;
    }
    return line;
}

// Profiles over pieces of a long trace: the ground itself, taken at the survey vertices, so that
// ground lines over the same stretch overlap, and pipes at wandering depths below it, marked
// every 20 to 60 m, which now and then cross each other.
Plan MakeStreet(std::size_t segments) {
    Sequence random;
    Plan plan;
    const int span = kBlocksPerPiece * kVerticesPerBlock;
    // A piece holds about 55 segments.
    const int count = std::max(4, static_cast<int>(segments / 55));
    plan.trace = MakeTrace(
        std::max(2 * kBlocksPerPiece, count * kBlocksPerPiece / kProfilesPerPoint), random);
    const int vertices = static_cast<int>(plan.trace.size());
    for (int k = 0; plan.segments < segments; ++k) {
        const int from = static_cast<int>(random.next() * (vertices - span - 1));
        const int to = from + span / 2 + static_cast<int>(random.next() * span / 2);
        const bool ground = k % 5 == 0;
        double depth = ground ? 0.0 : 1.0 + 2.0 * random.next();
        const auto step = [&] { return ground ? kVertexSpacing : 20.0 + 40.0 * random.next(); };
        plan.lines.push_back(MakeProfile(plan.trace, from, to, step, [&] {
            const double now = depth;
            if (!ground) depth = std::clamp(depth + 0.6 * (random.next() - 0.5), 0.8, 3.5);
            return now;
        }));
        plan.segments += plan.lines.back().GetDistMarkVec().size() - 1;
    }
    return plan;
}

// Profiles piled over one stretch, each wandering about its own depth so that it crosses its
// neighbours above and below now and then.
Plan MakeStacked(std::size_t segments) {
    Sequence random;
    Plan plan;
    plan.trace = MakeTrace(kStackedBlocks, random);
    const int last = static_cast<int>(plan.trace.size()) - 1;
    for (int k = 0; plan.segments < segments; ++k) {
        const double base = 1.0 + kStackSpacing * k;
        const auto step = [&] { return 20.0 + 40.0 * random.next(); };
        plan.lines.push_back(MakeProfile(plan.trace, 0, last, step, [&] {
            return base + 1.5 * kStackSpacing * (random.next() - 0.5);
        }));
        plan.segments += plan.lines.back().GetDistMarkVec().size() - 1;
    }
    return plan;
}

// A polyline's vertices as points of the profile plane: distance along the trace and height.
std::vector<CPoint2d> ProfilePoints(const CPolyline3d& line, const CSegmentLine2d& trace) {
    CPoint2d start;
    double shift = 0.0;
    line.GetPoly()->GetStartPoint(start);
    trace.GetDistAtPoint(start, shift, CContext::gTol);
    std::vector<CPoint2d> points;
    for (const DistMark& m : line.GetDistMarkVec()) points.emplace_back(m.dist + shift, m.value);
    return points;
}

// Points compared within a window: cells of a grid, a point found in its own cell or a
// neighbour.
class PointSet {
public:
    PointSet(double cellX, double cellY) : m_cellX(cellX), m_cellY(cellY) {}

    void add(const CPoint2d& p) { m_cells.insert(cellOf(p)); }
    bool holds(const CPoint2d& p) const {
        const Cell c = cellOf(p);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                if (m_cells.count({c.x + dx, c.y + dy})) return true;
            }
        }
        return false;
    }

private:
    struct Cell {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::hash<std::int64_t>()(c.x * 0x9E3779B97F4A7C15LL ^ c.y);
        }
    };
    Cell cellOf(const CPoint2d& p) const {
        return {std::llround(p.x / m_cellX), std::llround(p.y / m_cellY)};
    }

    double m_cellX;
    double m_cellY;
    std::unordered_set<Cell, CellHash> m_cells;
};

// The same point: within a micrometre.
PointSet Exact() { return PointSet(1e-6, 1e-6); }
// The same crossing: within 0.1 m along the trace and 2 mm in height. Where two profiles
// graze each other, our split takes a vertex that lies within its tolerance of the other
// profile for the crossing that GEOS computes centimetres before it.
PointSet Grazing() { return PointSet(0.1, 2e-3); }

// The points a side added: those of `after` that no input vertex is near.
std::vector<CPoint2d> Added(const std::vector<std::vector<CPoint2d>>& before,
                            const std::vector<std::vector<CPoint2d>>& after) {
    PointSet input = Exact();
    for (const auto& line : before) {
        for (const CPoint2d& p : line) input.add(p);
    }
    PointSet seen = Exact();
    std::vector<CPoint2d> added;
    for (const auto& line : after) {
        for (const CPoint2d& p : line) {
            if (input.holds(p) || seen.holds(p)) continue;
            seen.add(p);
            added.push_back(p);
        }
    }
    return added;
}

// The points of `some` for which `all` holds no point of the same crossing. A crossing the
// other side put at an input vertex is matched by that vertex.
std::vector<CPoint2d> Unmatched(const std::vector<std::vector<CPoint2d>>& input,
                                const std::vector<CPoint2d>& all,
                                const std::vector<CPoint2d>& some) {
    PointSet set = Grazing();
    for (const CPoint2d& p : all) set.add(p);
    for (const auto& line : input) {
        for (const CPoint2d& p : line) set.add(p);
    }
    std::vector<CPoint2d> unmatched;
    std::copy_if(some.begin(), some.end(), std::back_inserter(unmatched),
                 [&](const CPoint2d& p) { return !set.holds(p); });
    return unmatched;
}

// Whether two or more profiles pass the point within our split's tolerance, which grows with
// the distance along the trace (a part in 10^9, as our segment tests take it): a touch that our
// split counts and GEOS's exact arithmetic does not.
bool TouchWithinOurTolerance(const std::vector<std::vector<CPoint2d>>& input, const CPoint2d& p) {
    const double reach = 2e-9 * (1.0 + std::fabs(p.x)) + 1e-6;
    int passing = 0;
    for (const auto& line : input) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const CPoint2d& a = line[i - 1];
            const CPoint2d& b = line[i];
            if (p.x < std::min(a.x, b.x) - reach || p.x > std::max(a.x, b.x) + reach) continue;
            const double at = a.x == b.x ? a.y : a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
            if (std::fabs(at - p.y) <= reach) {
                ++passing;
                break;
            }
        }
    }
    return passing >= 2;
}

void PrintSome(const char* side, const std::vector<CPoint2d>& points) {
    for (std::size_t i = 0; i < points.size() && i < 5; ++i) {
        std::fprintf(stderr, "  only %s: %.9f %.9f\n", side, points[i].x, points[i].y);
    }
}

// The GEOS side: the profiles as one multi-line string, built once.
class GeosProfiles {
public:
    explicit GeosProfiles(const std::vector<std::vector<CPoint2d>>& profiles)
        : m_geos(GEOS_init_r()) {
        std::vector<GEOSGeometry*> lines;
        for (const std::vector<CPoint2d>& profile : profiles) {
            GEOSCoordSequence* coords =
                GEOSCoordSeq_create_r(m_geos, static_cast<unsigned>(profile.size()), 2);
            for (unsigned i = 0; i < profile.size(); ++i) {
                GEOSCoordSeq_setXY_r(m_geos, coords, i, profile[i].x, profile[i].y);
            }
            lines.push_back(GEOSGeom_createLineString_r(m_geos, coords));
        }
        m_all = GEOSGeom_createCollection_r(m_geos, GEOS_MULTILINESTRING, lines.data(),
                                            static_cast<unsigned>(lines.size()));
    }
    ~GeosProfiles() {
        GEOSGeom_destroy_r(m_geos, m_all);
        GEOS_finish_r(m_geos);
    }
    GeosProfiles(const GeosProfiles&) = delete;
    GeosProfiles& operator=(const GeosProfiles&) = delete;

    // The noded pieces, owned by the caller's deleter.
    std::unique_ptr<GEOSGeometry, std::function<void(GEOSGeometry*)>> node() const {
        return {GEOSNode_r(m_geos, m_all), [geos = m_geos](GEOSGeometry* g) {
                    if (g) GEOSGeom_destroy_r(geos, g);
                }};
    }

    std::vector<std::vector<CPoint2d>> pieces(const GEOSGeometry* noded) const {
        std::vector<std::vector<CPoint2d>> all;
        const int count = GEOSGetNumGeometries_r(m_geos, noded);
        for (int i = 0; i < count; ++i) {
            const GEOSCoordSequence* coords =
                GEOSGeom_getCoordSeq_r(m_geos, GEOSGetGeometryN_r(m_geos, noded, i));
            unsigned size = 0;
            GEOSCoordSeq_getSize_r(m_geos, coords, &size);
            std::vector<CPoint2d>& piece = all.emplace_back(size);
            for (unsigned k = 0; k < size; ++k) {
                GEOSCoordSeq_getXY_r(m_geos, coords, k, &piece[k].x, &piece[k].y);
            }
        }
        return all;
    }

private:
    GEOSContextHandle_t m_geos;
    GEOSGeometry* m_all = nullptr;
};

// One noding pass as GEOS's C++ noders make it: the segments' monotone chains indexed, every
// two chains that may meet intersected, each crossing added to both lines, which are then
// split there. Only the pass is timed, not copying the profiles in or the pieces out.
class GeosNodingPass {
public:
    explicit GeosNodingPass(const std::vector<std::vector<CPoint2d>>& profiles) {
        for (const std::vector<CPoint2d>& profile : profiles) {
            std::vector<geos::geom::Coordinate>& line = m_lines.emplace_back();
            for (const CPoint2d& p : profile) line.emplace_back(p.x, p.y);
        }
    }

    std::vector<std::vector<CPoint2d>> pieces(std::chrono::duration<double>* took = nullptr) const {
        using geos::noding::NodedSegmentString;
        using geos::noding::SegmentString;
        std::vector<std::unique_ptr<NodedSegmentString>> lines;
        std::vector<SegmentString*> input;
        for (const std::vector<geos::geom::Coordinate>& line : m_lines) {
            lines.push_back(std::make_unique<NodedSegmentString>(
                new geos::geom::CoordinateArraySequence(std::vector(line), 2), nullptr));
            input.push_back(lines.back().get());
        }
        geos::algorithm::LineIntersector intersector;
        geos::noding::IntersectionAdder adder(intersector);
        geos::noding::MCIndexNoder noder(&adder);
        const auto start = std::chrono::steady_clock::now();
        noder.computeNodes(&input);
        const std::unique_ptr<std::vector<SegmentString*>> noded(noder.getNodedSubstrings());
        if (took) *took = std::chrono::steady_clock::now() - start;
        std::vector<std::vector<CPoint2d>> all;
        for (SegmentString* piece : *noded) {
            const std::unique_ptr<SegmentString> owned(piece);
            std::vector<CPoint2d>& points = all.emplace_back();
            for (std::size_t k = 0; k < piece->size(); ++k) {
                const geos::geom::Coordinate& at = piece->getCoordinate(k);
                points.emplace_back(at.x, at.y);
            }
        }
        return all;
    }

private:
    std::vector<std::vector<geos::geom::Coordinate>> m_lines;
};

struct Case {
    std::string name;
    Plan plan;
    std::unique_ptr<CSegmentLine2d> trace;
    std::vector<std::vector<CPoint2d>> profiles;
    std::unique_ptr<GeosProfiles> geos;
    std::unique_ptr<GeosNodingPass> pass;
};

std::unique_ptr<Case> MakeCase(const std::string& shape, int size) {
    auto c = std::make_unique<Case>();
    c->name = shape + "/" + std::to_string(size);
    c->plan = shape == "street" ? MakeStreet(static_cast<std::size_t>(size))
                                : MakeStacked(static_cast<std::size_t>(size));
    c->trace = std::make_unique<CSegmentLine2d>(c->plan.trace);
    for (const CPolyline3d& line : c->plan.lines) {
        c->profiles.push_back(ProfilePoints(line, *c->trace));
    }
    c->geos = std::make_unique<GeosProfiles>(c->profiles);
    c->pass = std::make_unique<GeosNodingPass>(c->profiles);
    return c;
}

// Our split of a fresh copy of the case's polylines.
std::vector<CPolyline3d> SplitOurs(const Case& c, std::chrono::duration<double>* took = nullptr) {
    std::vector<CPolyline3d> lines = c.plan.lines;
    std::vector<CPolyline3d*> pointers;
    for (CPolyline3d& line : lines) pointers.push_back(&line);
    std::vector<CPolyline3d*> changed;
    const auto start = std::chrono::steady_clock::now();
    kest::geometry::UpdateByIntersection(pointers, changed, c.trace.get());
    if (took) *took = std::chrono::steady_clock::now() - start;
    return lines;
}

// Our added points compared with those a GEOS side added; their number, or -1 when they differ.
long CompareCrossings(const Case& c, const std::vector<std::vector<CPoint2d>>& ours,
                      const char* side, const std::vector<std::vector<CPoint2d>>& pieces) {
    const std::vector<CPoint2d> mine = Added(c.profiles, ours);
    const std::vector<CPoint2d> theirs = Added(c.profiles, pieces);
    std::printf("%-16s %9zu segments %8zu profiles: %zu crossings ours, %zu %s\n", c.name.c_str(),
                c.plan.segments, c.plan.lines.size(), mine.size(), theirs.size(), side);
    std::vector<CPoint2d> onlyOurs = Unmatched(c.profiles, theirs, mine);
    const auto touch = std::remove_if(onlyOurs.begin(), onlyOurs.end(), [&](const CPoint2d& p) {
        return TouchWithinOurTolerance(c.profiles, p);
    });
    if (touch != onlyOurs.end()) {
        std::printf("%-16s %zu of ours are touches within our tolerance\n", c.name.c_str(),
                    static_cast<std::size_t>(onlyOurs.end() - touch));
    }
    onlyOurs.erase(touch, onlyOurs.end());
    const std::vector<CPoint2d> onlyGeos = Unmatched(c.profiles, mine, theirs);
    PrintSome("ours", onlyOurs);
    PrintSome(side, onlyGeos);
    return onlyOurs.empty() && onlyGeos.empty() ? static_cast<long>(mine.size()) : -1;
}

// Our crossings compared with both GEOS sides'.
bool CrossingsAgree(const Case& c) {
    omp_set_num_threads(1);
    std::vector<std::vector<CPoint2d>> ours;
    for (const CPolyline3d& line : SplitOurs(c)) ours.push_back(ProfilePoints(line, *c.trace));
    const auto noded = c.geos->node();
    return CompareCrossings(c, ours, "MCIndexNoder", c.pass->pieces()) >= 0 &&
           CompareCrossings(c, ours, "GEOSNode_r", c.geos->pieces(noded.get())) >= 0;
}

void SplitBench(benchmark::State& state, const Case* c, int threads) {
    omp_set_num_threads(threads);
    for (auto _ : state) {
        std::chrono::duration<double> took{};
        benchmark::DoNotOptimize(SplitOurs(*c, &took));
        state.SetIterationTime(took.count());
    }
}

void GeosPassBench(benchmark::State& state, const Case* c) {
    for (auto _ : state) {
        std::chrono::duration<double> took{};
        benchmark::DoNotOptimize(c->pass->pieces(&took));
        state.SetIterationTime(took.count());
    }
}

void GeosBench(benchmark::State& state, const Case* c) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto noded = c->geos->node();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(noded.get());
        state.SetIterationTime(took.count());
    }
}

std::string SizeText(int size) {
    return "10^" + std::to_string(static_cast<int>(std::lround(std::log10(size))));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const int threads = omp_get_num_procs();
    std::vector<std::unique_ptr<Case>> cases;
    for (const std::string shape : {"street", "stacked"}) {
        for (const int size : kSizes) {
            cases.push_back(MakeCase(shape, size));
            if (!CrossingsAgree(*cases.back())) {
                std::fprintf(stderr, "%s: the crossing sets differ\n", cases.back()->name.c_str());
                return 1;
            }
        }
    }
    for (const auto& c : cases) {
        benchmark::RegisterBenchmark(("ours_1_thread/" + c->name).c_str(), SplitBench, c.get(), 1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ours_threads/" + c->name).c_str(), SplitBench, c.get(),
                                     threads)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("geos_pass/" + c->name).c_str(), GeosPassBench, c.get())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("geos/" + c->name).c_str(), GeosBench, c.get())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ms = [&](const std::string& name) { return reporter.Time(name + "/manual_time"); };
    for (const std::string shape : {"street", "stacked"}) {
        std::vector<kest::bench::RatioRow> rows;
        std::vector<kest::bench::RatioRow> others;
        for (const int size : kSizes) {
            const std::string name = shape + "/" + std::to_string(size);
            const std::string what = shape + " " + SizeText(size) + " segments";
            rows.push_back(
                {what + ", 1 thread", ms("ours_1_thread/" + name), ms("geos_pass/" + name)});
            others.push_back({what + ", 1 thread", ms("ours_1_thread/" + name), ms("geos/" + name),
                              kIteratedPeer});
            others.push_back({what + ", " + std::to_string(threads) + " threads",
                              ms("ours_threads/" + name), ms("geos_pass/" + name)});
        }
        std::vector<kest::bench::RatioRow> table = rows;
        table.insert(table.end(), others.begin(), others.end());
        kest::bench::PrintRatios(
            ("Splitting " + shape +
             " profiles against one GEOS noding pass (MCIndexNoder, one thread, crossing sets "
             "equal)")
                .c_str(),
            "ms", "GEOS", table);
        for (std::size_t i = 0; i + 1 < kSizes.size(); ++i) {
            kest::bench::PrintGrowth(
                (shape + " growth " + SizeText(kSizes[i]) + " to " + SizeText(kSizes[i + 1]))
                    .c_str(),
                "GEOS", kSizes[i], kSizes[i + 1], rows[i], rows[i + 1]);
        }
        kest::bench::PrintGrowth((shape + " growth 10^3 to 10^6").c_str(), "GEOS", kSizes.front(),
                                 kSizes.back(), rows.front(), rows.back());
    }
    benchmark::Shutdown();
    return 0;
}

// The fast polyline against CPolyline on the same trace-like lines of 100 to 100 000 vertices
// far from the origin (straight runs and bends of small bulge): building the line, and the
// queries by distance and by point that the fast one exists for; the build counts the tables
// a line fills on first use. Both sides answer the same
// queries; the largest difference of their answers is printed before the times, and the
// ratio of the times after them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench/RatioReport.h"
#include "geometry/polyline2d/FastPolyline.h"
#include "geometry/polyline2d/Polyline.h"

namespace {

using kest::geometry::CContext;
using kest::geometry::CFastPolyline;
using kest::geometry::CPoint2d;
using kest::geometry::CPolyline;
using kest::geometry::CVector2d;

constexpr int kQueries = 16;
const std::vector<long> kSizes = {100, 1000, 10000, 100000};

struct Vertex {
    CPoint2d point;
    double bulge;
};

// A trace that wanders on: steps of 5 to 40 units, the heading turning a little at each
// vertex, every third segment a bend.
std::vector<Vertex> traceVertices(long count) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> step(5.0, 40.0);
    std::uniform_real_distribution<double> turn(-0.4, 0.4);
    std::uniform_real_distribution<double> bend(-0.3, 0.3);
    std::vector<Vertex> vertices;
    CPoint2d at(4312345.5, 6543210.25);
    double heading = 0.3;
    for (long i = 0; i < count; ++i) {
        vertices.push_back({at, i % 3 == 2 ? bend(random) : 0.0});
        heading += turn(random);
        const double length = step(random);
        at = at + CVector2d(std::cos(heading), std::sin(heading)) * length;
    }
    return vertices;
}

template <class Line>
Line build(const std::vector<Vertex>& vertices) {
    Line line;
    for (const Vertex& v : vertices) line.AddVertex(v.point, v.bulge, false);
    line.Recalc();
    return line;
}

// One size's line on both sides, with the queries spread evenly along it.
struct Workload {
    std::vector<Vertex> vertices;
    CPolyline slow;
    CFastPolyline fast;
    std::vector<double> distances;
    std::vector<CPoint2d> onLine;
    std::vector<CPoint2d> nearLine;
};

const Workload& workload(long size) {
    static std::map<long, Workload> cache;
    auto found = cache.find(size);
    if (found != cache.end()) return found->second;
    Workload w;
    w.vertices = traceVertices(size);
    w.slow = build<CPolyline>(w.vertices);
    w.fast = build<CFastPolyline>(w.vertices);
    const double length = w.slow.GetLength();
    for (int k = 0; k < kQueries; ++k) {
        const double d = length * (k + 0.5) / kQueries;
        CPoint2d point;
        w.slow.GetPointAtDist(d, point);
        w.distances.push_back(d);
        w.onLine.push_back(point);
        w.nearLine.push_back(point + CVector2d(3.0, -2.0));
    }
    return cache.emplace(size, std::move(w)).first->second;
}

template <class Line>
const Line& sideOf(const Workload& w) {
    if constexpr (std::is_same_v<Line, CPolyline>) {
        return w.slow;
    } else {
        return w.fast;
    }
}

// Each operation puts the answers of its queries into `answers` (emptied first, its storage
// kept), so that nothing is left out by the optimiser and the two sides can be compared.
using Answers = std::vector<double>;

template <class Line>
void pointAtDist(const Line& line, const Workload& w, Answers& answers) {
    answers.clear();
    for (const double d : w.distances) {
        CPoint2d point;
        line.GetPointAtDist(d, point);
        answers.insert(answers.end(), {point.x, point.y});
    }
}

template <class Line>
void paramAtDist(const Line& line, const Workload& w, Answers& answers) {
    answers.clear();
    for (const double d : w.distances) {
        double param = 0.0;
        line.GetParamAtDist(d, param);
        answers.push_back(param);
    }
}

template <class Line>
void distAtPoint(const Line& line, const Workload& w, Answers& answers) {
    answers.clear();
    for (const CPoint2d& point : w.onLine) {
        double d = 0.0;
        line.GetDistAtPoint(point, d, CContext::gTol);
        answers.push_back(d);
    }
}

template <class Line>
void closestPoint(const Line& line, const Workload& w, Answers& answers) {
    answers.clear();
    for (const CPoint2d& point : w.nearLine) {
        CPoint2d closest;
        line.GetClosestPointTo(point, closest, false);
        answers.insert(answers.end(), {closest.x, closest.y});
    }
}

// The whole build a user pays for: the line, and the tables it builds on first use (running
// lengths and segment boxes), which one query by point fills.
template <class Line>
void recalculated(const Line&, const Workload& w, Answers& answers) {
    const Line line = build<Line>(w.vertices);
    double d = 0.0;
    line.GetDistAtPoint(w.onLine.front(), d, CContext::gTol);
    answers.assign({line.GetLength(), d});
}

struct OperationKind {
    const char* name;
    void (*slow)(const CPolyline&, const Workload&, Answers&);
    void (*fast)(const CFastPolyline&, const Workload&, Answers&);
};

const std::vector<OperationKind> kOperations = {
    {"Build", recalculated<CPolyline>, recalculated<CFastPolyline>},
    {"PointAtDist", pointAtDist<CPolyline>, pointAtDist<CFastPolyline>},
    {"ParamAtDist", paramAtDist<CPolyline>, paramAtDist<CFastPolyline>},
    {"DistAtPoint", distAtPoint<CPolyline>, distAtPoint<CFastPolyline>},
    {"ClosestPoint", closestPoint<CPolyline>, closestPoint<CFastPolyline>},
};

std::string benchName(const OperationKind& op, const char* side, long size) {
    return std::string(op.name) + "/" + side + "/" + std::to_string(size);
}

template <class Line>
void registerSide(const OperationKind& op, const char* side,
                  void (*run)(const Line&, const Workload&, Answers&), long size) {
    const auto timed = [run, size](benchmark::State& state) {
        const Workload& w = workload(size);
        const Line& line = sideOf<Line>(w);
        Answers answers;
        for (auto _ : state) {
            run(line, w, answers);
            benchmark::DoNotOptimize(answers.data());
        }
    };
    benchmark::RegisterBenchmark(benchName(op, side, size).c_str(), timed)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const long size : kSizes) {
        const Workload& w = workload(size);
        for (const OperationKind& op : kOperations) {
            Answers slow, fast;
            op.slow(w.slow, w, slow);
            op.fast(w.fast, w, fast);
            double difference = 0.0;
            for (std::size_t i = 0; i < slow.size(); ++i)
                difference = std::max(difference, std::fabs(slow[i] - fast[i]));
            std::printf("%-12s %6ld vertices: answers differ by %.3g\n", op.name, size, difference);
            registerSide(op, "Polyline", op.slow, size);
            registerSide(op, "Fast", op.fast, size);
        }
    }

    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<kest::bench::RatioRow> rows;
    for (const OperationKind& op : kOperations) {
        for (const long size : kSizes) {
            rows.push_back({std::string(op.name) + ", " + std::to_string(size) + " vertices",
                            reporter.Time(benchName(op, "Fast", size)),
                            reporter.Time(benchName(op, "Polyline", size))});
        }
    }
    kest::bench::PrintRatios(
        ("Fast polyline against the plain one, per " + std::to_string(kQueries) +
         " queries (Build: one line with its lengths and segment boxes)")
            .c_str(),
        "us", "polyline", rows);
    benchmark::Shutdown();
    return 0;
}

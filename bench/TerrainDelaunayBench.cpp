// The plan triangulation of a survey against CGAL's 2D Delaunay triangulation of the same
// points, with scipy's (Qhull) as a second peer: 10^5 and 10^6 points spread evenly and along
// 1000 survey lines, all on one thread. The surveys are new each run (KEST_DELAUNAY_SEED
// repeats a run's); each side's triangles (as sets of point indices) are compared with CGAL's
// before any ratio is printed, and the run fails where ours differ.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/RatioReport.h"
#include "platform/testing/RunProgram.h"
#include "terrain/delaunay/Delaunay.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalVertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using CgalData = CGAL::Triangulation_data_structure_2<CgalVertexBase>;
using CgalDelaunay = CGAL::Delaunay_triangulation_2<Kernel, CgalData>;

// A triangle as its three point indices, smallest first.
using Corners = std::array<int, 3>;
using CornerSet = std::set<Corners>;

// The numeric values matter: they go to the benchmarks as the first argument, appear in the row
// names and are added to the seed. Swapping the two would change which points a given seed
// produces for each spread.
enum class Spread { Uniform, SurveyLines };

// Divides the point count into points per line: 100 each for 100000 points, 1000 each for 1000000.
constexpr int kSurveyLines = 1000;
// The survey area is this many metres across, whatever the number of points.
constexpr double kExtent = 10000.0;

// The seed of this run's surveys: the one KEST_DELAUNAY_SEED names, else a fresh one.
std::uint64_t RunSeed() {
    // Drawn once and kept, so that each survey and the seed printed by main agree within a run.
    static const std::uint64_t seed = []() -> std::uint64_t {
        const char* named = std::getenv("KEST_DELAUNAY_SEED");
        // An empty variable counts as unset. Text that does not start with a number parses as 0,
        // which is then used as the seed.
        if (named != nullptr && *named != '\0') return std::strtoull(named, nullptr, 10);
        std::random_device device;
        // Two 32-bit draws fill the high and low halves. The cast comes before the shift, since
        // shifting a 32-bit value by 32 is undefined.
        return static_cast<std::uint64_t>(device()) << 32 | device();
    }();
    return seed;
}

// Each library lists a triangle's corners in its own order, so sorting makes equal triangles
// compare equal: (7, 2, 5) and (5, 7, 2) both become (2, 5, 7).
Corners Sorted(int a, int b, int c) {
    Corners corners{a, b, c};
    std::sort(corners.begin(), corners.end());
    return corners;
}

// Points along straight survey lines of random direction through the area, a little off
// the line as a rod is held, evenly spaced along each.
std::vector<std::array<double, 2>> SurveyLinePoints(int count, std::mt19937_64& random) {
    std::uniform_real_distribution<double> across(0.0, kExtent);
    std::uniform_real_distribution<double> turn(0.0, 3.141592653589793);
    std::normal_distribution<double> off(0.0, 0.05);
    std::vector<std::array<double, 2>> points;
    // Whole division: a remainder is dropped, and a count below kSurveyLines gives no points at
    // all.
    const int perLine = count / kSurveyLines;
    for (int line = 0; line < kSurveyLines; ++line) {
        const double x = across(random), y = across(random), angle = turn(random);
        // A line spans about a quarter of the extent whatever the count: 100 points stand 25 m
        // apart, 1000 points 2.5 m.
        const double spacing = kExtent / 4.0 / perLine;
        for (int i = 0; i < perLine; ++i) {
            // Centres the line on (x, y): with 100 points, i runs from -50 to 49 steps, so from
            // -1250 m to 1225 m. A line centred near the border can therefore reach outside the
            // area.
            const double along = (i - perLine / 2) * spacing;
            // The braces fix the order of the draws, x offset before y offset, which a repeatable
            // survey depends on.
            points.push_back({x + along * std::cos(angle) + off(random),
                              y + along * std::sin(angle) + off(random)});
        }
    }
    return points;
}

// The survey in the sweep's order (x, then y) without repeated plan positions.
struct Survey {
    // Triangles refer to these vertices by address, so the set must stay in place and unchanged
    // while a triangleSet made from it is in use.
    vertexSet vertices;
    std::vector<std::array<double, 2>> points;
};

// Surveys are made on first use and kept, so all sides work on the same points. A std::map keeps
// its elements in place, so returned references stay valid when another survey is added. The
// benchmarks call this before their timed loops to keep the making out of the times.
const Survey& TheSurvey(Spread spread, int count) {
    static std::map<std::pair<Spread, int>, Survey> surveys;
    Survey& survey = surveys[{spread, count}];
    if (!survey.vertices.empty()) return survey;
    // The two spreads start from different seeds, but both counts of one spread start from the
    // same one. The even survey of 100000 is thus drawn from the first 100000 plan positions of
    // the larger one.
    std::mt19937_64 random(RunSeed() + static_cast<std::uint64_t>(spread));
    std::vector<std::array<double, 2>> points;
    if (spread == Spread::Uniform) {
        std::uniform_real_distribution<double> across(0.0, kExtent);
        for (int i = 0; i < count; ++i) points.push_back({across(random), across(random)});
    } else {
        points = SurveyLinePoints(count, random);
    }
    std::uniform_real_distribution<double> height(100.0, 150.0);
    for (const auto& p : points) survey.vertices.insert(vertex(p[0], p[1], height(random)));
    // Filled from the set, not from the drawn list, so that points[i] is the plan position of the
    // set's i-th vertex. That shared numbering is what makes the sides' triangles comparable.
    for (const vertex& v : survey.vertices) survey.points.push_back({v.GetX(), v.GetY()});
    return survey;
}

// Turns vertex addresses into indices by walking the set in the order that filled survey.points.
// The triangles must come from this very survey: a vertex from elsewhere makes at() throw.
CornerSet OurCorners(const Survey& survey, const triangleSet& triangles) {
    std::unordered_map<const vertex*, int> index;
    int next = 0;
    for (const vertex& v : survey.vertices) index[&v] = next++;
    CornerSet corners;
    for (const triangle& t : triangles)
        corners.insert(
            Sorted(index.at(t.GetVertex(0)), index.at(t.GetVertex(1)), index.at(t.GetVertex(2))));
    return corners;
}

// Each point carries its survey index as the vertex's info, so the index survives whatever order
// CGAL inserts the points in.
void CgalTriangulate(const Survey& survey, CgalDelaunay& triangulation) {
    std::vector<std::pair<Kernel::Point_2, int>> points;
    points.reserve(survey.points.size());
    for (std::size_t i = 0; i < survey.points.size(); ++i)
        points.emplace_back(Kernel::Point_2(survey.points[i][0], survey.points[i][1]),
                            static_cast<int>(i));
    triangulation.insert(points.begin(), points.end());
}

// The reference result, computed once per survey and shared by the checks of Ours and Scipy, both
// of which ask for it after their timed loops.
const CornerSet& CgalCorners(Spread spread, int count) {
    static std::map<std::pair<Spread, int>, CornerSet> found;
    CornerSet& corners = found[{spread, count}];
    if (!corners.empty()) return corners;
    CgalDelaunay triangulation;
    CgalTriangulate(TheSurvey(spread, count), triangulation);
    // Only finite faces count: the others touch CGAL's infinite vertex, which stands for no survey
    // point.
    for (auto face = triangulation.finite_faces_begin(); face != triangulation.finite_faces_end();
         ++face)
        corners.insert(
            Sorted(face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()));
    return corners;
}

// Triangles one side has and the other lacks, both ways.
double Differing(const CornerSet& ours, const CornerSet& peer) {
    std::vector<Corners> differing;
    // Needs both ranges sorted, which std::set provides. One quadrilateral split along the other
    // diagonal counts as 4: two triangles on each side.
    std::set_symmetric_difference(ours.begin(), ours.end(), peer.begin(), peer.end(),
                                  std::back_inserter(differing));
    return static_cast<double>(differing.size());
}

// The argument positions follow Sizes, which passes the spread first and the count second.
Spread SpreadOf(const benchmark::State& state) { return static_cast<Spread>(state.range(0)); }
int CountOf(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

void Ours(benchmark::State& state) {
    const Survey& survey = TheSurvey(SpreadOf(state), CountOf(state));
    // Declared outside the loop so that the last result is still there for the untimed comparison
    // below.
    triangleSet triangles;
    for (auto _ : state) {
        triangles.clear();
        Delaunay().Triangulate(survey.vertices, triangles);
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles.size());
    state.counters["differing"] =
        Differing(OurCorners(survey, triangles), CgalCorners(SpreadOf(state), CountOf(state)));
}

// The time covers pairing the points with their indices, the insertion and the triangulation's
// destruction.
void Cgal(benchmark::State& state) {
    const Survey& survey = TheSurvey(SpreadOf(state), CountOf(state));
    for (auto _ : state) {
        CgalDelaunay triangulation;
        CgalTriangulate(survey, triangulation);
        benchmark::DoNotOptimize(triangulation.number_of_faces());
    }
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "kest-bench-delaunay";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// scipy times its own triangulation of the points written to a file and writes back the
// triangles as index triples.
void Scipy(benchmark::State& state) {
    const Survey& survey = TheSurvey(SpreadOf(state), CountOf(state));
    const std::string pointsFile = (Folder() / "points.f64").string();
    const std::string trianglesFile = (Folder() / "triangles.i32").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // peer starts. It holds raw doubles, x then y, 16 bytes a point in index order.
    std::ofstream(pointsFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(survey.points.data()),
               static_cast<std::streamsize>(survey.points.size() * sizeof survey.points[0]));
    CornerSet corners;
    for (auto _ : state) {
        const auto peer = kest::testing::RunProgram(
            {"/usr/bin/python3", KEST_DELAUNAY_PEER, pointsFile, trianglesFile},
            std::chrono::seconds(600));
        double seconds = 0.0;
        // A run counts only if the program exits with 0 and its output starts with a number, the
        // seconds it measured.
        if (peer.exitCode != 0 || std::sscanf(peer.output.c_str(), "%lf", &seconds) != 1) {
            state.SkipWithError("scipy did not triangulate the points");
            return;
        }
        state.SetIterationTime(seconds);
    }
    std::ifstream in(trianglesFile, std::ios::binary);
    // Reads 12-byte index triples until a full one is no longer available. A file that cannot be
    // opened yields none, and every CGAL triangle then counts as differing.
    for (std::array<std::int32_t, 3> t; in.read(reinterpret_cast<char*>(t.data()), sizeof t);)
        corners.insert(Sorted(t[0], t[1], t[2]));
    state.counters["differing"] = Differing(corners, CgalCorners(SpreadOf(state), CountOf(state)));
}

// Shared by Sizes and main, so the rows looked up are the ones registered.
const std::vector<int> kCounts{100000, 1000000};

void Sizes(benchmark::internal::Benchmark* bench) {
    for (const Spread spread : {Spread::Uniform, Spread::SurveyLines})
        for (const int count : kCounts) bench->Args({static_cast<int>(spread), count});
    // The fixed iteration count becomes part of each benchmark's name, which RowName has to
    // repeat.
    bench->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(Ours)->Apply(Sizes);
BENCHMARK(Cgal)->Apply(Sizes);
// Manual time takes the seconds Scipy passes to SetIterationTime in place of the whole child
// process's duration, and adds the "/manual_time" ending to the name.
BENCHMARK(Scipy)->Apply(Sizes)->UseManualTime();

// Must spell names as the benchmark library does, such as "Ours/0/100000/iterations:1", or the
// reporter's results are not found. A change to the arguments or settings in Sizes needs the same
// change here.
std::string RowName(const char* side, Spread spread, int count, const char* suffix = "") {
    return std::string(side) + "/" + std::to_string(static_cast<int>(spread)) + "/" +
           std::to_string(count) + "/iterations:1" + suffix;
}

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    std::vector<kest::bench::RatioRow> cgalRows;
    std::vector<kest::bench::RatioRow> scipyRows;
    bool oursDiffer = false;
    std::printf("\nsurveys of seed %llu (KEST_DELAUNAY_SEED repeats them)\n",
                static_cast<unsigned long long>(RunSeed()));
    std::printf("triangles differing from CGAL's        ours      scipy\n");
    for (const Spread spread : {Spread::Uniform, Spread::SurveyLines}) {
        for (const int count : kCounts) {
            const std::string what =
                std::to_string(count) +
                (spread == Spread::Uniform ? " points, even" : " points, lines");
            const std::string ours = RowName("Ours", spread, count);
            const std::string scipy = RowName("Scipy", spread, count, "/manual_time");
            // Only our own differences decide the exit code; scipy's are just printed.
            oursDiffer = oursDiffer || reporter.Counter(ours, "differing") != 0.0;
            if (reporter.Time(ours) > 0.0 || reporter.Time(scipy) > 0.0)
                std::printf("%-36s %9.0f  %9.0f\n", what.c_str(),
                            reporter.Counter(ours, "differing"),
                            reporter.Counter(scipy, "differing"));
            cgalRows.push_back(
                {what, reporter.Time(ours), reporter.Time(RowName("Cgal", spread, count))});
            scipyRows.push_back({what, reporter.Time(ours), reporter.Time(scipy)});
        }
    }
    kest::bench::PrintRatios("Plan triangulation against CGAL (one thread)", "ms", "CGAL",
                             cgalRows);
    kest::bench::PrintRatios("Plan triangulation against scipy (Qhull, one thread)", "ms", "scipy",
                             scipyRows);
    benchmark::Shutdown();
    std::error_code ignored;
    // The error_code overload does not throw on a failed removal, so leftover files cannot change
    // the result of the run.
    std::filesystem::remove_all(Folder(), ignored);
    if (oursDiffer) std::printf("\nour triangles differ from CGAL's\n");
    return oursDiffer ? 1 : 0;
}

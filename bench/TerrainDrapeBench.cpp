// The ground marks along a plan path (face crossings, path vertices and a mark every metre)
// against a GEOS drape of the same path over the same faces: an STRtree of the face polygons,
// the intersection of each path segment with the faces it finds and the plane height of the
// face under every point. Both sides' index builds are timed apart from the drapes. Rows: a 5 km
// path over 2.5·10^5 to 10^6 faces, and paths of 1.25 to 5 km over 10^6 faces; ours on all
// threads and on one. Before the ratios, both sides' marks are compared point by point.

#include <benchmark/benchmark.h>
#include <geos_c.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "terrain/marks/MarkPoint.h"
#include "terrain/path/PathMarks.h"
#include "terrain/surface/Surface.h"
#include "terrain/task/DtmTask.h"

namespace {

constexpr double kCell = 4.0;
constexpr double kStep = 1.0;
constexpr double kTolerance = 1e-6;
// The zigzag path: long legs east and west joined by short steps north, slanted a little so
// that no leg runs along the grid.
constexpr double kLeg = 1000.0;
constexpr double kTurn = 100.0;
constexpr double kSlant = 0.037;

const std::vector<int> kFaceCounts{250000, 500000, 1000000};
const std::vector<double> kPathLengths{1250.0, 2500.0, 5000.0};
constexpr int kMostFaces = 1000000;
constexpr double kLongestPath = 5000.0;

// The ground at a grid node: a gentle swell and a node's own small offset, so that every
// face has a plane of its own.
double NodeHeight(int i, int j) {
    const unsigned hash =
        static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(j) * 19349663u;
    return 100.0 + 5.0 * std::sin(i * kCell / 300.0) + 3.0 * std::cos(j * kCell / 170.0) +
           (hash % 1000) / 2000.0;
}

// A square grid of cells, two faces each, in rows; about `faces` faces.
dtm::Surface MakeSurface(int faces) {
    const int cells = static_cast<int>(std::lround(std::sqrt(faces / 2.0)));
    dtm::SurfaceLayer layer{CString(L"TIN"), {}, {}};
    layer.faces.reserve(2 * static_cast<std::size_t>(cells) * cells);
    const auto node = [](int i, int j) {
        return AcGePoint3d(i * kCell, j * kCell, NodeHeight(i, j));
    };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            layer.faces.push_back({{node(i, j), node(i + 1, j), node(i + 1, j + 1)}});
            layer.faces.push_back({{node(i, j), node(i + 1, j + 1), node(i, j + 1)}});
        }
    }
    return dtm::Surface{std::move(layer)};
}

// One surface at a time, with its grid as a load builds it: the largest ones do not all fit
// beside the peer's index.
dtm::Surface& TheSurface(int faces) {
    static int madeFor = 0;
    static dtm::Surface surface;
    if (madeFor != faces) {
        surface = MakeSurface(faces);
        dtm::IndexSurface(surface);
        madeFor = faces;
    }
    return surface;
}

AcGePoint2dArray PathVertices(double length) {
    const AcGePoint2d moves[] = {
        AcGePoint2d(kLeg, kLeg * kSlant), AcGePoint2d(kTurn * kSlant, kTurn),
        AcGePoint2d(-kLeg, kLeg * kSlant), AcGePoint2d(kTurn * kSlant, kTurn)};
    AcGePoint2dArray vertices;
    AcGePoint2d at(150.3, 170.7);
    vertices.append(at);
    double left = length;
    for (int k = 0; left > 0.0; ++k) {
        const AcGePoint2d& move = moves[k % 4];
        const double full = std::hypot(move.x, move.y);
        const double part = std::min(1.0, left / full);
        at = AcGePoint2d(at.x + move.x * part, at.y + move.y * part);
        vertices.append(at);
        left -= full;
    }
    return vertices;
}

dtm::CDTMTask StepTask() {
    dtm::CDTMTask task;
    task.SetStep(kStep);
    return task;
}

std::vector<AcGePoint3d> OurMarks(const dtm::Surface& surface, double length) {
    const geometry::polyline2d path(PathVertices(length));
    std::vector<dtm::MarkPoint> marks;
    dtm::MarksAlongPath(surface, StepTask(), path, marks, false, true);
    std::vector<AcGePoint3d> points;
    for (const dtm::MarkPoint& mark : marks) points.push_back(mark.point);
    return points;
}

// The plane through the face's corners at a plan point, by Cramer's rule.
double PlaneHeight(const dtm::FaceTriangle& face, double x, double y) {
    const AcGePoint3d& a = face.corners[0];
    const AcGePoint3d& b = face.corners[1];
    const AcGePoint3d& c = face.corners[2];
    const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const double u = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / det;
    const double v = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / det;
    return a.z + u * (b.z - a.z) + v * (c.z - a.z);
}

// GEOS's side: the face polygons in an STRtree, and the drape of a path over them.
class GeosDrape {
public:
    explicit GeosDrape(const dtm::Surface& surface) : m_geos(GEOS_init_r()) {
        m_tree = GEOSSTRtree_create_r(m_geos, 10);
        for (const dtm::SurfaceLayer& layer : surface) {
            for (const dtm::FaceTriangle& face : layer.faces) {
                GEOSCoordSequence* ring = GEOSCoordSeq_create_r(m_geos, 4, 2);
                for (unsigned k = 0; k < 4; ++k)
                    GEOSCoordSeq_setXY_r(m_geos, ring, k, face.corners[k % 3].x,
                                         face.corners[k % 3].y);
                GEOSGeometry* polygon = GEOSGeom_createPolygon_r(
                    m_geos, GEOSGeom_createLinearRing_r(m_geos, ring), nullptr, 0);
                m_polygons.push_back(polygon);
                m_faces.push_back(&face);
                GEOSSTRtree_insert_r(m_geos, m_tree, polygon,
                                     reinterpret_cast<void*>(m_faces.size() - 1));
            }
        }
        // The tree builds itself at its first query.
        GEOSGeometry* far = Point(-1e9, -1e9);
        Candidates(far);
        GEOSGeom_destroy_r(m_geos, far);
    }
    ~GeosDrape() {
        GEOSSTRtree_destroy_r(m_geos, m_tree);
        for (GEOSGeometry* polygon : m_polygons) GEOSGeom_destroy_r(m_geos, polygon);
        GEOS_finish_r(m_geos);
    }
    GeosDrape(const GeosDrape&) = delete;
    GeosDrape& operator=(const GeosDrape&) = delete;

    // The ends of every piece of a segment inside a face, and a point every step along the
    // path, each at the height of a face under it.
    std::vector<AcGePoint3d> Drape(const AcGePoint2dArray& vertices, double step) {
        std::vector<AcGePoint3d> points;
        for (int s = 0; s + 1 < vertices.length(); ++s) {
            GEOSGeometry* segment = Segment(vertices[s], vertices[s + 1]);
            for (const std::size_t index : Candidates(segment)) {
                GEOSGeometry* piece = GEOSIntersection_r(m_geos, segment, m_polygons[index]);
                AppendCorners(piece, *m_faces[index], points);
                GEOSGeom_destroy_r(m_geos, piece);
            }
            GEOSGeom_destroy_r(m_geos, segment);
        }
        for (const AcGePoint2d& at : PointsEvery(vertices, step)) {
            GEOSGeometry* point = Point(at.x, at.y);
            std::vector<std::size_t> candidates = Candidates(point);
            std::sort(candidates.begin(), candidates.end());
            for (const std::size_t index : candidates) {
                if (GEOSCovers_r(m_geos, m_polygons[index], point) != 1) continue;
                points.emplace_back(at.x, at.y, PlaneHeight(*m_faces[index], at.x, at.y));
                break;
            }
            GEOSGeom_destroy_r(m_geos, point);
        }
        return points;
    }

private:
    GEOSGeometry* Point(double x, double y) { return GEOSGeom_createPointFromXY_r(m_geos, x, y); }
    GEOSGeometry* Segment(const AcGePoint2d& from, const AcGePoint2d& to) {
        GEOSCoordSequence* line = GEOSCoordSeq_create_r(m_geos, 2, 2);
        GEOSCoordSeq_setXY_r(m_geos, line, 0, from.x, from.y);
        GEOSCoordSeq_setXY_r(m_geos, line, 1, to.x, to.y);
        return GEOSGeom_createLineString_r(m_geos, line);
    }

    std::vector<std::size_t> Candidates(const GEOSGeometry* geometry) {
        std::vector<std::size_t> found;
        GEOSSTRtree_query_r(
            m_geos, m_tree, geometry,
            [](void* item, void* into) {
                static_cast<std::vector<std::size_t>*>(into)->push_back(
                    reinterpret_cast<std::size_t>(item));
            },
            &found);
        return found;
    }
    void AppendCorners(const GEOSGeometry* piece, const dtm::FaceTriangle& face,
                       std::vector<AcGePoint3d>& points) {
        const int parts = GEOSGetNumGeometries_r(m_geos, piece);
        if (parts > 1 || GEOSGeomTypeId_r(m_geos, piece) >= GEOS_MULTIPOINT) {
            for (int k = 0; k < parts; ++k)
                AppendCorners(GEOSGetGeometryN_r(m_geos, piece, k), face, points);
            return;
        }
        if (GEOSisEmpty_r(m_geos, piece) == 1) return;
        const GEOSCoordSequence* coordinates = GEOSGeom_getCoordSeq_r(m_geos, piece);
        unsigned size = 0;
        GEOSCoordSeq_getSize_r(m_geos, coordinates, &size);
        for (unsigned k = 0; k < size; ++k) {
            double x = 0.0, y = 0.0;
            GEOSCoordSeq_getXY_r(m_geos, coordinates, k, &x, &y);
            points.emplace_back(x, y, PlaneHeight(face, x, y));
        }
    }

    static std::vector<AcGePoint2d> PointsEvery(const AcGePoint2dArray& vertices, double step) {
        std::vector<AcGePoint2d> points;
        double start = 0.0;
        double next = 0.0;
        for (int s = 0; s + 1 < vertices.length(); ++s) {
            const AcGePoint2d& a = vertices[s];
            const AcGePoint2d& b = vertices[s + 1];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            for (; next <= start + length; next += step) {
                const double t = (next - start) / length;
                points.emplace_back(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            }
            start += length;
        }
        return points;
    }

    GEOSContextHandle_t m_geos;
    GEOSSTRtree* m_tree = nullptr;
    std::vector<GEOSGeometry*> m_polygons;
    std::vector<const dtm::FaceTriangle*> m_faces;
};

// One index at a time, as with the surfaces.
std::unique_ptr<GeosDrape>& TheDrape() {
    static std::unique_ptr<GeosDrape> drape;
    return drape;
}
int& TheDrapeFaces() {
    static int faces = 0;
    return faces;
}

GeosDrape& DrapeFor(int faces) {
    if (TheDrapeFaces() != faces || !TheDrape()) {
        TheDrape().reset();
        TheDrape() = std::make_unique<GeosDrape>(TheSurface(faces));
        TheDrapeFaces() = faces;
    }
    return *TheDrape();
}

// Points of `from` that no point of `to` matches within the tolerance in x, y and z.
double Unmatched(const std::vector<AcGePoint3d>& from, std::vector<AcGePoint3d> to) {
    const auto byX = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x < b.x; };
    std::sort(to.begin(), to.end(), byX);
    double unmatched = 0.0;
    for (const AcGePoint3d& point : from) {
        auto it = std::lower_bound(to.begin(), to.end(),
                                   AcGePoint3d(point.x - kTolerance, 0.0, 0.0), byX);
        bool found = false;
        for (; !found && it != to.end() && it->x <= point.x + kTolerance; ++it)
            found = std::fabs(it->y - point.y) <= kTolerance &&
                    std::fabs(it->z - point.z) <= kTolerance;
        unmatched += found ? 0.0 : 1.0;
    }
    return unmatched;
}

struct Case {
    int faces;
    double length;
};

std::string CaseName(const Case& c) {
    return std::to_string(c.faces) + "/" + std::to_string(static_cast<int>(c.length));
}

// Ours on as many threads as asked (0: all); the marks are compared with the drape's.
void Ours(benchmark::State& state, Case c, int threads) {
    const dtm::Surface& surface = TheSurface(c.faces);
    const int all = omp_get_max_threads();
    omp_set_num_threads(threads > 0 ? threads : all);
    std::vector<AcGePoint3d> marks;
    for (auto _ : state) {
        marks = OurMarks(surface, c.length);
        benchmark::DoNotOptimize(marks);
    }
    omp_set_num_threads(all);
    const std::vector<AcGePoint3d> draped = DrapeFor(c.faces).Drape(PathVertices(c.length), kStep);
    state.counters["marks"] = static_cast<double>(marks.size());
    state.counters["ours_unmatched"] = Unmatched(marks, draped);
    state.counters["peer_unmatched"] = Unmatched(draped, marks);
}

void OursIndex(benchmark::State& state, int faces) {
    dtm::Surface& surface = TheSurface(faces);
    for (auto _ : state) dtm::IndexSurface(surface);
}

void GeosIndex(benchmark::State& state, int faces) {
    const dtm::Surface& surface = TheSurface(faces);
    for (auto _ : state) {
        TheDrape().reset();
        TheDrape() = std::make_unique<GeosDrape>(surface);
        TheDrapeFaces() = faces;
    }
}

void GeosDrapeRun(benchmark::State& state, Case c) {
    GeosDrape& drape = DrapeFor(c.faces);
    const AcGePoint2dArray vertices = PathVertices(c.length);
    for (auto _ : state) benchmark::DoNotOptimize(drape.Drape(vertices, kStep));
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const int faces : kFaceCounts) cases.push_back({faces, kLongestPath});
    for (const double length : kPathLengths)
        if (length != kLongestPath) cases.push_back({kMostFaces, length});
    return cases;
}

// Grouped by face count, so that one surface and one index at a time serve every row.
void Register() {
    std::vector<Case> cases = Cases();
    std::stable_sort(cases.begin(), cases.end(),
                     [](const Case& a, const Case& b) { return a.faces < b.faces; });
    int indexed = 0;
    for (const Case& c : cases) {
        if (c.faces != indexed) {
            benchmark::RegisterBenchmark(("OursIndex/" + std::to_string(c.faces)).c_str(),
                                         OursIndex, c.faces)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark(("GeosIndex/" + std::to_string(c.faces)).c_str(),
                                         GeosIndex, c.faces)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            indexed = c.faces;
        }
        benchmark::RegisterBenchmark(("GeosDrape/" + CaseName(c)).c_str(), GeosDrapeRun, c)
            ->Unit(benchmark::kMillisecond);
        for (const int threads : {0, 1})
            benchmark::RegisterBenchmark(
                ("Ours" + std::to_string(threads) + "/" + CaseName(c)).c_str(), Ours, c, threads)
                ->Unit(benchmark::kMillisecond);
    }
}

std::string Row(const char* side, const Case& c, const char* suffix) {
    return std::string(side) + "/" + CaseName(c) + suffix;
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    kest::bench::TimesReporter reporter;
    if (!kest::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    std::printf("\n%-36s %10s %14s %14s\n", "marks compared with the drape", "ours",
                "ours unmatched", "peer unmatched");
    std::vector<kest::bench::RatioRow> all;
    std::vector<kest::bench::RatioRow> one;
    for (const Case& c : Cases()) {
        const std::string what = std::to_string(c.faces) + " faces, " +
                                 std::to_string(static_cast<int>(c.length)) + " m";
        const std::string ours = Row("Ours0", c, "");
        if (reporter.Time(ours) > 0.0)
            std::printf("%-36s %10.0f %14.0f %14.0f\n", what.c_str(),
                        reporter.Counter(ours, "marks"), reporter.Counter(ours, "ours_unmatched"),
                        reporter.Counter(ours, "peer_unmatched"));
        const double peer = reporter.Time(Row("GeosDrape", c, ""));
        all.push_back({what, reporter.Time(ours), peer, "ours on all threads"});
        one.push_back({what, reporter.Time(Row("Ours1", c, "")), peer});
    }
    std::printf("\n%-36s %14s %14s\n", "index builds, apart (ms)", "ours", "GEOS");
    for (const int faces : kFaceCounts) {
        const auto built = [&](const char* side) {
            return reporter.Time(side + std::string("Index/") + std::to_string(faces) +
                                 "/iterations:1");
        };
        if (built("Ours") > 0.0 || built("Geos") > 0.0)
            std::printf("%-36d %14.3f %14.3f\n", faces, built("Ours"), built("Geos"));
    }
    kest::bench::PrintRatios("Marks along a path against a GEOS drape", "ms", "GEOS", all);
    kest::bench::PrintRatios("Marks along a path against a GEOS drape (one thread)", "ms", "GEOS",
                             one);
    const auto growth = [](const char* what, const std::vector<kest::bench::RatioRow>& rows,
                           std::size_t from, std::size_t to, double fromSize, double toSize) {
        kest::bench::PrintGrowth(what, "GEOS", fromSize, toSize, rows[from], rows[to]);
    };
    std::printf("\n%-36s %14s %14s\n", "growth exponents (one thread)", "ours", "GEOS");
    // Rows 0..2: the faces at 5 km; rows 3, 4: the shorter paths over the most faces.
    growth("in faces, 2.5e5 -> 1e6", one, 0, 2, kFaceCounts.front(), kFaceCounts.back());
    growth("in path length, 1.25 -> 5 km", one, 3, 2, kPathLengths.front(), kPathLengths.back());
    benchmark::Shutdown();
    return 0;
}

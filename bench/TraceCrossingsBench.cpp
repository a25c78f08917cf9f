// WL_TRACE drawing one long zigzag of n segments (n = 2 000, 4 000 and 8 000) across a route of
// n / 10 upright lines, each through a vertex of the zigzag: the segments made as the command
// makes them, then the Apply at the command's end, which tests each new segment for crossings
// and splits every upright line at its vertex. The other side is GEOS noding the same lines.
// Both sides must leave the same pieces before the times are printed.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "warmline/plan-commands/traces/NewSegments.h"

namespace {

constexpr int kSizes[] = {2000, 4000, 8000};
constexpr int kUprightEvery = 10;

using Piece = std::tuple<double, double, double, double>;

AcGePoint2d Vertex(int at) { return {at * 3.0, (at % 2) * 2.0}; }

std::vector<bench::TraceLine> Uprights(int segments) {
    std::vector<bench::TraceLine> lines;
    for (int at = kUprightEvery / 2; at < segments; at += kUprightEvery)
        lines.push_back({{at * 3.0, -1, 0}, {at * 3.0, 3, 0}});
    return lines;
}

AcGePoint2dArray Zigzag(int segments) {
    AcGePoint2dArray points;
    for (int at = 0; at <= segments; ++at) points.append(Vertex(at));
    return points;
}

// Ends rounded to micrometres, the lower end first, in order.
Piece Normal(double x0, double y0, double x1, double y1) {
    const auto round = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
    Piece a{round(x0), round(y0), round(x1), round(y1)};
    Piece b{round(x1), round(y1), round(x0), round(y0)};
    return std::min(a, b);
}

std::vector<Piece> Sorted(std::vector<Piece> pieces) {
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

std::vector<Piece> g_geos;

// The command's segments and its Apply, on a route of the upright lines alone.
bool DrawAcross(bench::TraceRoute& route, int segments) {
    wl::CHeatMainSegment record;
    record.SetLaying(wl::HeatingMainType::kChannelless);
    if (!wl::plan::CreateSegmentsAlong(route.Draft().GetTraceCollection(), record, {0.0, 0.0},
                                       Zigzag(segments)))
        return false;
    route.Draft().Apply(L"WL_TRACE");
    return true;
}

std::vector<Piece> Pieces(bench::TraceRoute& route) {
    std::vector<Piece> pieces;
    for (const auto& segment : route.Draft().GetTraceCollection().GetObjects()) {
        AcGePoint2d start, end;
        segment->GetEnds(start, end);
        pieces.push_back(Normal(start.x, start.y, end.x, end.y));
    }
    return Sorted(std::move(pieces));
}

std::vector<Piece> DrawnAcross(int segments) {
    bench::TraceRoute route(Uprights(segments));
    return DrawAcross(route, segments) ? Pieces(route) : std::vector<Piece>{};
}

std::vector<Piece> GeosNoding(int segments) {
    GEOSContextHandle_t geos = GEOS_init_r();
    std::vector<GEOSGeometry*> lines;
    const auto add = [&](const AcGePoint2d& a, const AcGePoint2d& b) {
        GEOSCoordSequence* ends = GEOSCoordSeq_create_r(geos, 2, 2);
        GEOSCoordSeq_setXY_r(geos, ends, 0, a.x, a.y);
        GEOSCoordSeq_setXY_r(geos, ends, 1, b.x, b.y);
        lines.push_back(GEOSGeom_createLineString_r(geos, ends));
    };
    for (const bench::TraceLine& line : Uprights(segments))
        add({line.start.x, line.start.y}, {line.end.x, line.end.y});
    for (int at = 1; at <= segments; ++at) add(Vertex(at - 1), Vertex(at));
    GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, lines.data(),
                                                    static_cast<unsigned>(lines.size()));
    GEOSGeometry* noded = GEOSNode_r(geos, all);
    std::vector<Piece> pieces;
    for (int at = 0; noded != nullptr && at < GEOSGetNumGeometries_r(geos, noded); ++at) {
        const GEOSCoordSequence* ends =
            GEOSGeom_getCoordSeq_r(geos, GEOSGetGeometryN_r(geos, noded, at));
        unsigned size = 0;
        GEOSCoordSeq_getSize_r(geos, ends, &size);
        // A noded line keeps its inner vertices: each span is one piece.
        for (unsigned k = 1; k < size; ++k) {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            GEOSCoordSeq_getXY_r(geos, ends, k - 1, &x0, &y0);
            GEOSCoordSeq_getXY_r(geos, ends, k, &x1, &y1);
            pieces.push_back(Normal(x0, y0, x1, y1));
        }
    }
    if (noded != nullptr) GEOSGeom_destroy_r(geos, noded);
    GEOSGeom_destroy_r(geos, all);
    GEOS_finish_r(geos);
    return Sorted(std::move(pieces));
}

void DrawTraceAcross(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    bench::TimeOnFreshRoutes(
        state, Uprights(segments),
        [segments](bench::TraceRoute& route) { return DrawAcross(route, segments); },
        "the trace was not made");
}

void GeosNode(benchmark::State& state) {
    for (auto _ : state) {
        g_geos = GeosNoding(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(g_geos.data());
    }
}

BENCHMARK(DrawTraceAcross)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(GeosNode)->Apply(kest::bench::AtSizes<kSizes>);

bool SamePieces() {
    return kest::bench::SameAt(
        {kSizes[0], kSizes[1]},
        [](int segments) {
            const std::vector<Piece> ours = DrawnAcross(segments);
            return ours.size() == segments + 2 * Uprights(segments).size() &&
                   ours == GeosNoding(segments);
        },
        "segments: the trace and GEOS leave different pieces");
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SamePieces,
        {"WL_TRACE across a route: a zigzag's crossings split", "GEOS", "zigzag", "segments",
         "DrawTraceAcross", "GeosNode", "", "lower bound: the noding alone"},
        kSizes);
}

// Crossings of two long vertex chains around the point where the work is split over threads
// (product of the point counts 2^22): 2047 points each run on the calling thread, 2048 each
// in parallel; the parallel way is also timed on one thread, on the same input.

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>
#include <vector>

#include "geometry/core/Tol.h"
#include "geometry/polyline2d/imp/VertexChains.h"

namespace {

using kest::geometry::CContext;
using kest::geometry::CPoint2d;

// A saw along the X axis and a wave across it: about one crossing per segment.
std::vector<CPoint2d> saw(int count) {
    std::vector<CPoint2d> points;
    for (int i = 0; i < count; ++i) points.emplace_back(i, i % 2 == 0 ? -1.0 : 1.0);
    return points;
}

std::vector<CPoint2d> wave(int count) {
    std::vector<CPoint2d> points;
    for (int i = 0; i < count; ++i) points.emplace_back(i + 0.25, std::sin(i * 0.7) * 0.5);
    return points;
}

// Arguments: points per chain, threads (0 for the run time's default).
void BM_ChainIntersection(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto threads = static_cast<int>(state.range(1));
    const std::vector<CPoint2d> first = saw(count);
    const std::vector<CPoint2d> second = wave(count);
    const int before = omp_get_max_threads();
    if (threads > 0) omp_set_num_threads(threads);
    std::size_t crossings = 0;
    for (auto _ : state) {
        std::vector<CPoint2d> out;
        kest::geometry::IntersectVertexChains(first, second, out, CContext::gTol);
        crossings = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    omp_set_num_threads(before);
    state.counters["crossings"] = static_cast<double>(crossings);
    state.counters["threads"] = threads > 0 ? threads : before;
}

BENCHMARK(BM_ChainIntersection)
    ->Args({2047, 0})
    ->Args({2048, 1})
    ->Args({2048, 0})
    ->Args({4096, 1})
    ->Args({4096, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Times the triangulation of polyline rings of growing size: a polyline read from a file
// may hold thousands of vertices, and every Update (a read, a copy, a move) triangulates it
// again. The time should grow about as n log n.
#include <benchmark/benchmark.h>

#include <cmath>

#include "drawing/PolyLine.h"

namespace {

// A shear-force line over its base: n − 2 points of a wave, closed along the base.
PolyLine ShearLine(int n) {
  PolyLine p;
  p.Vertices.Add(Pt(0, 0, 0));
  for (int i = 0; i < n - 2; ++i) {
    const double x = i * 0.01;
    p.Vertices.Add(Pt(x, 0.5 + 0.3 * std::sin(x * 3.0), 0));
  }
  p.Vertices.Add(Pt((n - 3) * 0.01, 0, 0));
  return p;
}

// A convex ring: every cut is an ear at the first corner, a fan from the first point.
PolyLine Circle(int n) {
  PolyLine p;
  for (int i = 0; i < n; ++i) p.Vertices.Add(Pt(std::cos(kTwoPi * i / n), std::sin(kTwoPi * i / n), 0));
  return p;
}

// A star whose points alternate between two radii, with one point lifted off the plan and
// one far out: neither may make the search look at every point.
PolyLine StrayStar(int n) {
  PolyLine p;
  for (int i = 0; i < n; ++i) {
    const double r = i % 2 == 0 ? 1.0 : 0.6;
    p.Vertices.Add(Pt(r * std::cos(kTwoPi * i / n), r * std::sin(kTwoPi * i / n), 0));
  }
  p.Vertices[n / 3].z = 1e-6;
  p.Vertices[n / 2] = Pt(-1e6, 1e6, 0);
  return p;
}

// Triangulates the ring that make builds of state.range(0) points.
void BM_Triangulate(benchmark::State& state, PolyLine (*make)(int)) {
  PolyLine p = make(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    p.Triangulate();
    benchmark::DoNotOptimize(p.Triangles.GetCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_Triangulate, ShearLine, ShearLine)->RangeMultiplier(4)->Range(32, 8192)->Complexity();
BENCHMARK_CAPTURE(BM_Triangulate, Circle, Circle)->RangeMultiplier(4)->Range(32, 8192)->Complexity();
BENCHMARK_CAPTURE(BM_Triangulate, StrayStar, StrayStar)->RangeMultiplier(4)->Range(32, 8192)->Complexity();

}  // namespace

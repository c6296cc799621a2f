#include "document/Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/RecordValues.h"
#include "base/TextFile.h"
#include "drawing/DrawDevice.h"
#include "drawing/DrawView.h"

namespace {

// Spacings below this make no grid (regular grid).
constexpr double kMinSpacing = 0.01;

// Number of grid lines at lower, lower + s, … up to upper; 0 when upper < lower. Not a
// number or beyond the int range counts as "too many" (the caller's limit refuses it).
double LineCount(double lower, double upper, double s) {
  const double span = upper - lower;
  if (span < 0.0) return 0.0;
  const double n = std::floor(span / s) + 1.0;
  return std::isfinite(n) ? n : std::numeric_limits<double>::max();
}

// The value of the list nearer to v of the two that enclose it (the largest not above v
// and the smallest not below it); a tie goes to the lower one. v lies within the list's range.
double NearestOfList(const Matrix& list, double v) {
  double below = -std::numeric_limits<double>::infinity();
  double above = std::numeric_limits<double>::infinity();
  for (int i = 0; i < Grid::Count(list); ++i) {
    const double g = list.Get(0, i);
    if (g <= v) below = std::max(below, g);
    if (g >= v) above = std::min(above, g);
  }
  return above - v < v - below ? above : below;
}

// lower + k·s for the nearer of the two multiples that enclose v; a tie goes to the lower.
double NearestMultiple(double lower, double s, double v) {
  const double a = lower + std::floor((v - lower) / s) * s;
  const double b = a + s;
  return b - v < v - a ? b : a;
}

bool InRangeOfList(const Matrix& list, double v) {
  const int n = Grid::Count(list);
  if (n == 0) return false;
  double lo = list.Get(0, 0), hi = lo;
  for (int i = 1; i < n; ++i) {
    lo = std::min(lo, list.Get(0, i));
    hi = std::max(hi, list.Get(0, i));
  }
  return v >= lo && v <= hi;
}

// One position list: a matrix of one row. Other sizes are refused before the matrix reads
// them (so a negative size never reaches the allocation).
bool ReadList(TextStream& in, Matrix& list) {
  const std::size_t start = in.Position();
  int rows = 0, cols = 0;
  if (!in.Integer(rows) || !in.Integer(cols) || rows != 1 || cols < 0) return false;
  in.Seek(start);
  list.ReadText(in);
  return !in.Failed() && list.GetRows() == 1 && list.GetCols() == cols;
}

}  // namespace

Grid::Grid() {
  GridX.Allocate(1, 1);
  GridY.Allocate(1, 1);
  GridZ.Allocate(1, 1);
}

void Grid::Insert(Matrix& list, int i, double value) {
  const int n = Count(list);
  if (i < 0 || i > n || n == std::numeric_limits<int>::max()) return;
  Matrix grown;
  if (!grown.Allocate(1, n + 1)) return;
  double* row = grown.GetRow(0);
  for (int k = 0; k < i; ++k) row[k] = list.Get(0, k);
  row[i] = value;
  for (int k = i; k < n; ++k) row[k + 1] = list.Get(0, k);
  list = grown;
}

void Grid::Remove(Matrix& list, int i) {
  const int n = Count(list);
  if (i < 0 || i >= n) return;
  Matrix shrunk;
  if (!shrunk.Allocate(1, n - 1)) return;
  for (int k = 0, j = 0; k < n; ++k)
    if (k != i) shrunk.GetRow(0)[j++] = list.Get(0, k);
  list = shrunk;
}

void Grid::Set(Matrix& list, int i, double value) {
  if (i >= 0 && i < Count(list)) list.GetRow(0)[i] = value;
}

void Grid::Draw(DrawView& view, DrawDevice& device) const {
  if (!On || !document) return;
  // Grid points lie in the plane z = 0 and are shown in the current coordinate system.
  const auto toDevice = [&](double x, double y) { return view.WorldToScreen(document->WorldToCurrentRcs(Pt(x, y, 0.0))); };
  const auto line = [&](double x1, double y1, double x2, double y2) {
    device.DrawLine(toDevice(x1, y1), toDevice(x2, y2));
  };
  const auto cross = [&](double x, double y) {
    const DevicePoint c = toDevice(x, y);
    device.DrawLine({ClampDevice(static_cast<long long>(c.x) - Size), c.y}, {ClampDevice(static_cast<long long>(c.x) + Size), c.y});
    device.DrawLine({c.x, ClampDevice(static_cast<long long>(c.y) - Size)}, {c.x, ClampDevice(static_cast<long long>(c.y) + Size)});
  };

  const Pen previous = device.GetPen();
  Pen pen;
  pen.width = 0;
  pen.colour = Color;
  device.SetPen(pen);
  if (!Regular) {
    const int nx = Count(GridX), ny = Count(GridY);
    if (Rays) {
      if (nx > 0 && ny > 0 && nx <= kMaxGridLines && ny <= kMaxGridLines) {
        const double y0 = GetGridY(0), y1 = GetGridY(ny - 1);
        const double x0 = GetGridX(0), x1 = GetGridX(nx - 1);
        for (int i = 0; i < nx; ++i) line(GetGridX(i), y0, GetGridX(i), y1);
        for (int j = 0; j < ny; ++j) line(x0, GetGridY(j), x1, GetGridY(j));
      }
    } else if (static_cast<long long>(nx) * ny <= kMaxGridNodes) {
      for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) cross(GetGridX(i), GetGridY(j));
    }
  } else if (X >= kMinSpacing && Y >= kMinSpacing) {
    const Pt lo = document->GetStoredLowerExtent();
    const Pt hi = document->GetStoredUpperExtent();
    const double cx = LineCount(lo.x, hi.x, X), cy = LineCount(lo.y, hi.y, Y);
    if (cx <= kMaxGridLines && cy <= kMaxGridLines) {
      const int nx = static_cast<int>(cx), ny = static_cast<int>(cy);
      if (Rays) {
        for (int i = 0; i < nx; ++i) line(lo.x + i * X, lo.y, lo.x + i * X, hi.y);
        for (int j = 0; j < ny; ++j) line(lo.x, lo.y + j * Y, hi.x, lo.y + j * Y);
      } else if (static_cast<long long>(nx) * ny <= kMaxGridNodes) {
        for (int i = 0; i < nx; ++i)
          for (int j = 0; j < ny; ++j) cross(lo.x + i * X, lo.y + j * Y);
      }
    }
  }
  device.SetPen(previous);
}

Pt Grid::Snap(const Pt& p) const {
  Pt q = p;
  if (!Regular) {
    if (!InRangeOfList(GridX, p.x) || !InRangeOfList(GridY, p.y)) return p;
    q.x = NearestOfList(GridX, p.x);
    q.y = NearestOfList(GridY, p.y);
    return q;
  }
  if (X < kMinSpacing || Y < kMinSpacing || !document) return p;
  const Pt lo = document->GetStoredLowerExtent();
  const Pt hi = document->GetStoredUpperExtent();
  if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y) return p;
  q.x = NearestMultiple(lo.x, X, p.x);
  q.y = NearestMultiple(lo.y, Y, p.y);
  return q;
}

void Grid::WriteText(TextWriter& out) const {
  out << On << "  " << Regular << "  " << Rays << "  " << Size << "  " << Color << "  " << X << "  " << Y << "  " << Z
      << "\r\n";
  GridX.WriteText(out);
  GridY.WriteText(out);
  GridZ.WriteText(out);
}

bool Grid::ReadText(TextStream& in) {
  Grid read = *this;
  if (!ReadSwitch(in, read.On) || !ReadSwitch(in, read.Regular) || !ReadSwitch(in, read.Rays)) return false;
  if (!in.Integer(read.Size) || !in.Integer(read.Color)) return false;
  if (!in.Number(read.X) || !in.Number(read.Y) || !in.Number(read.Z)) return false;
  if (!ReadList(in, read.GridX) || !ReadList(in, read.GridY) || !ReadList(in, read.GridZ)) return false;
  *this = read;
  return true;
}

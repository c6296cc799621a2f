#include "model/JointLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/NumberFormat.h"

namespace {
struct Row {
  double below;  // the row holds for a rest below this bound
  double piece;
};

double FirstRow(const Row* rows, int count, double b) {
  for (int i = 0; i < count; ++i)
    if (b < rows[i].below) return rows[i].piece;
  return rows[count - 1].piece;
}

// Pieces of the given length that cover at least L − 0.0499 m:
// n = 1 − trunc((L − 0.0499) / −piece), cut toward zero.
int StandardPieceCount(double L, double piece) {
  const double n = 1.0 - std::trunc((L - 0.0499) / -piece);
  return std::clamp(ClampToInt(n), 0, kMaxElementPieces);
}

void Append(std::vector<double>& pieces, int n, double piece) {
  for (int i = 0; i < n && static_cast<int>(pieces.size()) < kMaxElementPieces; ++i)
    pieces.push_back(piece);
}
}  // namespace

double SingleFittingPiece(double b) {
  static const Row rows[] = {
      {0.6499, 0.6},  {0.6999, 0.65}, {0.7499, 0.7},  {0.7999, 0.75}, {0.8499, 0.8},
      {0.8999, 0.85}, {0.9499, 0.9},  {0.9999, 0.95}, {1.0499, 1.0},  {1.0999, 1.05},
      {1.1499, 1.1},  {1.1999, 1.15}, {1.2499, 1.2}};
  return FirstRow(rows, static_cast<int>(std::size(rows)), b);
}

double DoubleFittingPiece(double b) {
  static const Row rows[] = {
      {1.3999, 0.65}, {1.4999, 0.7}, {1.5999, 0.75}, {1.6999, 0.8}, {1.7999, 0.85}, {1.8999, 0.9},
      {1.9999, 0.95}, {2.0999, 1.0}, {2.1999, 1.05}, {2.2999, 1.1}, {2.3999, 1.15}, {2.4999, 1.2}};
  return FirstRow(rows, static_cast<int>(std::size(rows)), b);
}

double TripleFittingPiece(double b) {
  static const Row rows[] = {{2.6999, 0.85}, {2.8499, 0.9}, {2.9999, 0.95}, {3.1499, 1.0},
                             {3.2999, 1.05}, {3.4499, 1.1}, {3.5999, 1.15}, {3.7499, 1.2}};
  return FirstRow(rows, static_cast<int>(std::size(rows)), b);
}

std::vector<double> LayoutElementLengths(double L, bool sl800, bool standard1200) {
  std::vector<double> pieces;
  if (!std::isfinite(L)) return pieces;
  if (sl800) {
    Append(pieces, StandardPieceCount(L, 0.8), 0.8);
    return pieces;
  }
  if (standard1200) {
    Append(pieces, StandardPieceCount(L, 1.2), 1.2);
    return pieces;
  }
  double b = L;
  if (b >= 3.7499) {
    // 1.2 m pieces until the rest lies between 2.4001 and 3.6001 m
    const int n = std::clamp(ClampToInt(1.0 - std::trunc((b - 3.6001) / -1.2)), 0, kMaxElementPieces);
    Append(pieces, n, 1.2);
    b -= 1.2 * n;
    if (n >= kMaxElementPieces) return pieces;
  }
  if (b < 1.2499) {
    Append(pieces, 1, SingleFittingPiece(b));
  } else if (b < 2.4999) {
    Append(pieces, 2, DoubleFittingPiece(b));
  } else {
    Append(pieces, 3, TripleFittingPiece(b));
  }
  return pieces;
}

// ---------------------------------------------------------------------------------------
// The pieces of a joint

void JointElementLayout::LayoutElements(double L) {
  ElementLengths.Clear();
  for (double piece : LayoutElementLengths(L, SL800, StandardLength1200))
    if (!ElementLengths.Add(piece)) break;
}

int JointElementLayout::CountStandardElements() const {
  double least = 0.0;
  if (StandardLength1200)
    least = 1.1999;
  else if (SL800)
    least = 0.7999;
  else
    return 0;
  int n = 0;
  while (n < ElementLengths.GetCount() && ElementLengths[n] >= least) ++n;
  return n;
}

int JointElementLayout::CountFittingElements() const { return ElementLengths.GetCount() - CountStandardElements(); }

double JointElementLayout::GetLastElementLength() const {
  const int n = ElementLengths.GetCount();
  return n > 0 ? ElementLengths[n - 1] : 0.0;
}

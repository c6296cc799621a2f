/*
 * A dense matrix of doubles with a row-order record, pivot_, that Allocate sets to 0, 1, 2 and
 * Eliminate permutes. Eliminate's Gaussian elimination serves Triangulate, DiagonalProduct,
 * IsSingular and Solve; Invert, SolveUpward and SolveFlagged eliminate on their own copies. Wrong
 * shapes, singular systems and failed allocation give false or a zero or empty result, and only
 * Allocate shows a warning. WriteText and ReadText keep the two sizes followed by the values, row
 * by row.
 */
#include "base/Matrix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <new>
#include <numeric>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "base/Pt.h"
#include "base/TextFile.h"

// Empties the matrix first, so a failure leaves it 0×0, never half sized. A negative size, a size
// the vector cannot hold and a failed allocation all land in the catch, which shows the
// exception's text cut to 255 characters.
bool Matrix::Allocate(int rows, int cols) {
  values_.clear();
  values_.shrink_to_fit();
  pivot_.clear();
  pivot_.shrink_to_fit();
  nRows_ = nCols_ = 0;
  try {
    if (rows < 0 || cols < 0) throw std::bad_array_new_length();
    values_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0);
    // A matrix without columns has no rows to order: a record of a few bytes may give
    // two billion such rows.
    if (cols > 0) pivot_.resize(static_cast<std::size_t>(rows));
  } catch (const std::exception& e) {
    values_.clear();
    pivot_.clear();
    ShowWarning(std::string(e.what()).substr(0, 255));
    return false;
  }
  nRows_ = rows;
  nCols_ = cols;
  std::iota(pivot_.begin(), pivot_.end(), 0);
  return true;
}

// A row's values lie together from Index(i, 0); null for a row out of range or a matrix without
// columns.
double* Matrix::GetRow(int i) {
  return i >= 0 && i < nRows_ && nCols_ > 0 ? values_.data() + Index(i, 0) : nullptr;
}

const double* Matrix::GetRow(int i) const {
  return i >= 0 && i < nRows_ && nCols_ > 0 ? values_.data() + Index(i, 0) : nullptr;
}

// Null only when there are no values; an index outside the matrix gives the first element.
double* Matrix::ElementPtr(int r, int c) {
  if (values_.empty()) return nullptr;
  return values_.data() + (IsValidIndex(r, c) ? Index(r, c) : 0);
}

void Matrix::Reset() {
  std::fill(values_.begin(), values_.end(), 0.0);
  std::iota(pivot_.begin(), pivot_.end(), 0);
}

// Assign never resizes: any size mismatch returns false with nothing changed. The pivot is taken
// only when there are columns, as Allocate leaves pivot_ empty without them.
bool Matrix::Assign(std::vector<std::vector<double>> rows, std::vector<int> pivot) {
  // Both arrays are this function's own: they are released on return whatever happens.
  if (static_cast<int>(rows.size()) != nRows_ || static_cast<int>(pivot.size()) != nRows_)
    return false;
  for (const auto& row : rows)
    if (static_cast<int>(row.size()) != nCols_) return false;
  for (int i = 0; i < nRows_; ++i)
    std::copy(rows[i].begin(), rows[i].end(), values_.begin() + static_cast<std::ptrdiff_t>(Index(i, 0)));
  if (nCols_ > 0) pivot_ = std::move(pivot);
  return true;
}

// The pivot record is not compared, only sizes and values.
bool Matrix::operator==(const Matrix& b) const {
  return nRows_ == b.nRows_ && nCols_ == b.nCols_ && values_ == b.values_;
}

Matrix Matrix::Multiply(const Matrix& b) const {
  Matrix r(nRows_, b.nCols_);
  if (nCols_ != b.nRows_ || r.GetRows() != nRows_) return r;
  for (int i = 0; i < nRows_; ++i)
    for (int k = 0; k < b.nCols_; ++k) {
      double sum = 0.0;
      for (int j = 0; j < nCols_; ++j) sum += values_[Index(i, j)] * b.values_[b.Index(j, k)];
      r.values_[r.Index(i, k)] = sum;
    }
  return r;
}

Matrix Matrix::Transpose() const {
  Matrix t(nCols_, nRows_);
  if (t.GetRows() != nCols_) return t;
  for (int i = 0; i < nRows_; ++i)
    for (int j = 0; j < nCols_; ++j) t.values_[t.Index(j, i)] = values_[Index(i, j)];
  return t;
}

Matrix Matrix::Invert() const {
  const int n = nRows_;
  // Gauss-Jordan exchange steps in place on an n×n copy; columns of this beyond n are not copied.
  Matrix a(n, n);
  if (a.GetRows() != n) return a;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n && j < nCols_; ++j) a.values_[a.Index(i, j)] = values_[Index(i, j)];
  auto at = [&a](int i, int j) -> double& { return a.values_[a.Index(i, j)]; };
  std::vector<std::pair<int, int>> swaps;
  for (int p = 0; p < n; ++p) {
    // Only an exact 0 leads to an exchange. Example: [[0,1],[1,0]] swaps rows 0 and 1, inverts as
    // the identity, and the closing column swap gives [[0,1],[1,0]], its own inverse.
    if (at(p, p) == 0.0) {
      // Exchange with the first row below that has a value in this column; the columns
      // of the result are exchanged back at the end.
      int r = p + 1;
      while (r < n && at(r, p) == 0.0) ++r;
      // Singular: a fresh n×n matrix comes back, not an error.
      if (r == n) return Matrix(n, n);  // singular: no inverse
      for (int j = 0; j < n; ++j) std::swap(at(p, j), at(r, j));
      swaps.emplace_back(p, r);
    }
    // The pivot row is divided by the pivot and negated, each other element gains its pivot-column
    // entry times that, then the pivot becomes its reciprocal and scales its column. Example:
    // [[2,0],[0,4]] ends as [[0.5,0],[0,0.25]].
    for (int j = 0; j < n; ++j) {
      if (j == p) continue;
      at(p, j) = -at(p, j) / at(p, p);
      for (int i = 0; i < n; ++i)
        if (i != p) at(i, j) = at(i, j) + at(p, j) * at(i, p);
    }
    at(p, p) = 1.0 / at(p, p);
    for (int i = 0; i < n; ++i)
      if (i != p) at(i, p) = at(p, p) * at(i, p);
  }
  // Row exchanges of the input become column exchanges of the inverse, undone last first.
  for (auto s = swaps.rbegin(); s != swaps.rend(); ++s)
    for (int i = 0; i < n; ++i) std::swap(at(i, s->first), at(i, s->second));
  return a;
}

Matrix Matrix::operator+(const Matrix& b) const {
  Matrix r(*this);
  r += b;
  return r;
}

Matrix Matrix::operator-(const Matrix& b) const {
  Matrix r(*this);
  for (int i = 0; i < nRows_; ++i)
    for (int j = 0; j < nCols_; ++j) r.values_[Index(i, j)] -= b.Get(i, j);
  return r;
}

Matrix& Matrix::operator+=(const Matrix& b) {
  for (int i = 0; i < nRows_; ++i)
    for (int j = 0; j < nCols_; ++j) values_[Index(i, j)] += b.Get(i, j);
  return *this;
}

Matrix Matrix::operator*(double f) const {
  Matrix r(*this);
  for (double& v : r.values_) v *= f;
  return r;
}

Matrix Matrix::operator/(double f) const {
  Matrix r(*this);
  // Dividing by 0 gives a zero matrix with the row order reset.
  if (f == 0.0) r.Reset();
  else
    for (double& v : r.values_) v /= f;
  return r;
}

std::vector<double> Matrix::MultiplyVector(const std::vector<double>& v) const {
  std::vector<double> r(static_cast<std::size_t>(nRows_), 0.0);
  if (static_cast<int>(v.size()) != nCols_) return r;
  for (int i = 0; i < nRows_; ++i) {
    double sum = 0.0;
    for (int j = 0; j < nCols_; ++j) sum += values_[Index(i, j)] * v[j];
    r[i] = sum;
  }
  return r;
}

Pt Matrix::TransformPoint(const Pt& p) const {
  // Only the upper-left 3×3 block is used; a smaller matrix returns the point unchanged.
  if (nRows_ < 3 || nCols_ < 3) return p;
  const double v[3] = {p.x, p.y, p.z};
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = Get(i, 0) * v[0] + Get(i, 1) * v[1] + Get(i, 2) * v[2];
  return Pt(out[0], out[1], out[2]);
}

// An invalid or empty range gives 0 at col 0; ties keep the first column, as only a strictly
// better value wins.
double Matrix::RangeExtreme(int row, int first, int last, int& col, bool largest) const {
  col = 0;
  if (first > last || !IsValidIndex(row, first) || !IsValidIndex(row, last)) return 0.0;
  const double* r = values_.data() + Index(row, 0);
  double best = r[first];
  col = first;
  for (int j = first + 1; j <= last; ++j)
    if (largest ? r[j] > best : r[j] < best) { best = r[j]; col = j; }
  return best;
}

double Matrix::ColExtreme(int col, int& row, bool largest) const {
  row = 0;
  if (!IsValidIndex(0, col)) return 0.0;
  double best = values_[Index(0, col)];
  for (int i = 1; i < nRows_; ++i) {
    const double v = values_[Index(i, col)];
    if (largest ? v > best : v < best) { best = v; row = i; }
  }
  return best;
}

double Matrix::GetRowMax(int row, int& col) const {
  return RangeExtreme(row, 0, nCols_ - 1, col, true);
}
double Matrix::GetRowMin(int row, int& col) const {
  return RangeExtreme(row, 0, nCols_ - 1, col, false);
}
double Matrix::GetRangeMax(int row, int first, int last, int& col) const {
  return RangeExtreme(row, first, last, col, true);
}
double Matrix::GetRangeMin(int row, int first, int last, int& col) const {
  return RangeExtreme(row, first, last, col, false);
}
double Matrix::GetColMax(int col, int& row) const { return ColExtreme(col, row, true); }
double Matrix::GetColMin(int col, int& row) const { return ColExtreme(col, row, false); }

double Matrix::GetMax() const {
  return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end());
}

double Matrix::GetMin() const {
  return values_.empty() ? 0.0 : *std::min_element(values_.begin(), values_.end());
}

// The non-zero value of least magnitude, with its sign, or 0 when all are 0: {0, 2, -0.5, 0.5}
// gives -0.5, as 0.5 is not strictly smaller.
double Matrix::GetMinMagnitude() const {
  double best = 0.0;
  for (double v : values_)
    if (v != 0.0 && (best == 0.0 || std::fabs(v) < std::fabs(best))) best = v;
  return best;
}

// Forward elimination of a square matrix to upper triangular form, with the same row operations on
// rhs. A row swap is made only for an exact 0 pivot and recorded in pivot_. Returns the swap
// count, or -1 for a column without a pivot, the matrix then left partly eliminated.
int Matrix::Eliminate(Matrix* rhs) {
  const int n = nRows_;
  std::iota(pivot_.begin(), pivot_.end(), 0);
  int exchanges = 0;
  for (int p = 0; p < n; ++p) {
    if (values_[Index(p, p)] == 0.0) {
      int r = p + 1;
      while (r < n && values_[Index(r, p)] == 0.0) ++r;
      if (r == n) return -1;  // no pivot in this column: singular
      for (int j = 0; j < n; ++j) std::swap(values_[Index(p, j)], values_[Index(r, j)]);
      if (rhs)
        for (int j = 0; j < rhs->nCols_; ++j)
          std::swap(rhs->values_[rhs->Index(p, j)], rhs->values_[rhs->Index(r, j)]);
      std::swap(pivot_[p], pivot_[r]);
      ++exchanges;
    }
    for (int i = p + 1; i < n; ++i) {
      const double f = values_[Index(i, p)] / values_[Index(p, p)];
      if (f == 0.0) continue;
      for (int j = p; j < n; ++j) values_[Index(i, j)] -= f * values_[Index(p, j)];
      if (rhs)
        for (int j = 0; j < rhs->nCols_; ++j)
          rhs->values_[rhs->Index(i, j)] -= f * rhs->values_[rhs->Index(p, j)];
    }
  }
  return exchanges;
}

bool Matrix::Triangulate(Matrix& out) const {
  out = *this;
  if (nRows_ != nCols_) return false;
  return out.Eliminate(nullptr) >= 0;
}

// The determinant, its sign flipped for an odd swap count. Example: [[0,2],[3,0]] swaps once to
// [[3,0],[0,2]], 3·2 = 6, giving -6. Singular or non-square gives 0.
double Matrix::DiagonalProduct() const {
  if (nRows_ != nCols_) return 0.0;
  Matrix u(*this);
  const int exchanges = u.Eliminate(nullptr);
  if (exchanges < 0) return 0.0;
  double product = exchanges % 2 == 0 ? 1.0 : -1.0;
  for (int i = 0; i < nRows_; ++i) product *= u.values_[Index(i, i)];
  return product;
}

bool Matrix::IsSingular() const {
  if (nRows_ != nCols_) return true;
  // Each row divided by its largest magnitude first, so that the bound is relative.
  Matrix scaled(*this);
  for (int i = 0; i < nRows_; ++i) {
    double largest = 0.0;
    for (int j = 0; j < nCols_; ++j) largest = std::max(largest, std::fabs(Get(i, j)));
    // A row of zeros is singular before any division.
    if (largest == 0.0) return true;
    for (int j = 0; j < nCols_; ++j) scaled.values_[Index(i, j)] /= largest;
  }
  Matrix u;
  if (!scaled.Triangulate(u)) return true;
  for (int i = 0; i < nRows_; ++i)
    if (std::fabs(u.Get(i, i)) <= 2.220446049250313e-16) return true;
  return false;
}

// Solves for every column of b at once; x is set only on success. Example: [[2,1],[0,4]] with b =
// [3,8] gives 8/4 = 2, then (3 − 1·2)/2 = 0.5.
bool Matrix::Solve(const Matrix& b, Matrix& x) const {
  const int n = nRows_;
  if (nCols_ != n || b.nRows_ != n) return false;
  Matrix a(*this);
  Matrix r(b);
  if (a.Eliminate(&r) < 0) return false;
  // Back substitution, column by column of the right-hand side.
  for (int k = 0; k < r.nCols_; ++k)
    for (int i = n - 1; i >= 0; --i) {
      double sum = r.values_[r.Index(i, k)];
      for (int j = i + 1; j < n; ++j) sum -= a.values_[a.Index(i, j)] * r.values_[r.Index(j, k)];
      r.values_[r.Index(i, k)] = sum / a.values_[a.Index(i, i)];
    }
  x = r;
  return true;
}

// Eliminates from the last column upward, clearing the entries above the diagonal so the matrix
// turns lower triangular; a zero pivot swaps with the nearest row above holding a value.
bool Matrix::SolveUpward(const std::vector<double>& b, std::vector<double>& x) const {
  const int n = nRows_;
  if (nCols_ != n || static_cast<int>(b.size()) != n) return false;
  Matrix a(*this);
  std::vector<double> r(b);
  auto at = [&a](int i, int j) -> double& { return a.values_[a.Index(i, j)]; };
  for (int p = n - 1; p >= 0; --p) {
    if (at(p, p) == 0.0) {
      int q = p - 1;
      while (q >= 0 && at(q, p) == 0.0) --q;
      if (q < 0) return false;  // singular
      for (int j = 0; j < n; ++j) std::swap(at(p, j), at(q, j));
      std::swap(r[p], r[q]);
    }
    for (int i = p - 1; i >= 0; --i) {
      const double f = at(i, p) / at(p, p);
      // j stops at p: columns right of p are already 0 in row p.
      for (int j = 0; j <= p; ++j) at(i, j) -= f * at(p, j);
      r[i] -= f * r[p];
    }
  }
  // Forward substitution through the lower triangle.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) r[i] -= at(i, j) * r[j];
    r[i] /= at(i, i);
  }
  x = std::move(r);
  return true;
}

// No row swaps: a pivot below 1e-12 in magnitude is skipped, its unknown set to 0 and its flag
// false. Example: [[1,1],[0,0]] with b = [2,0] gives x = [2,0] and solved = {true,false}.
bool Matrix::SolveFlagged(const std::vector<double>& b, std::vector<double>& x,
                          std::vector<bool>& solved) const {
  const int n = nRows_;
  if (nCols_ != n || static_cast<int>(b.size()) != n) return false;
  Matrix a(*this);
  std::vector<double> r(b);
  std::vector<bool> flags(static_cast<std::size_t>(n), true);
  auto at = [&a](int i, int j) -> double& { return a.values_[a.Index(i, j)]; };
  for (int p = 0; p < n; ++p) {
    if (std::fabs(at(p, p)) < 1e-12) {
      flags[p] = false;
      continue;
    }
    for (int i = p + 1; i < n; ++i) {
      const double f = at(i, p) / at(p, p);
      for (int j = p; j < n; ++j) at(i, j) -= f * at(p, j);
      r[i] -= f * r[p];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    if (!flags[i]) {
      r[i] = 0.0;
      continue;
    }
    for (int j = i + 1; j < n; ++j) r[i] -= at(i, j) * r[j];
    r[i] /= at(i, i);
  }
  x = std::move(r);
  solved = std::move(flags);
  return true;
}

// Sizes first, then one line per row, values two spaces apart, lines ending CR LF; a matrix
// without rows or columns writes its sizes only.
void Matrix::WriteText(TextWriter& out) const {
  out << nRows_ << "  " << nCols_ << "\r\n";
  if (nRows_ <= 0 || nCols_ <= 0) return;
  for (int i = 0; i < nRows_; ++i)
    for (int j = 0; j < nCols_; ++j) out << values_[Index(i, j)] << (j + 1 < nCols_ ? "  " : "\r\n");
}

void Matrix::ReadText(TextStream& in) {
  int rows = 0, cols = 0;
  if (!in.Integer(rows) || !in.Integer(cols)) return;
  // The values are gathered before the storage is made, so sizes larger than the file
  // never allocate more than the file holds; a record cut short leaves the matrix as it was
  // and the stream failed.
  std::vector<double> read;
  // A negative size reads no values and reaches Allocate, which warns and empties the matrix; a
  // product of two ints fits in long long.
  if (rows > 0 && cols > 0) {
    const long long count = static_cast<long long>(rows) * cols;
    double v = 0.0;
    for (long long k = 0; k < count; ++k) {
      if (!in.Number(v)) return;
      read.push_back(v);
    }
  }
  if (!Allocate(rows, cols)) return;
  std::copy(read.begin(), read.end(), values_.begin());
}

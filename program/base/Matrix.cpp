#include "base/Matrix.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "base/Pt.h"
#include "base/TextFile.h"

bool Matrix::Allocate(int rows, int cols) {
  values_.clear();
  values_.shrink_to_fit();
  nRows_ = nCols_ = 0;
  try {
    if (rows < 0 || cols < 0) throw std::bad_array_new_length();
    values_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0);
  } catch (const std::exception& e) {
    values_.clear();
    ShowWarning(std::string(e.what()).substr(0, 255));
    return false;
  }
  nRows_ = rows;
  nCols_ = cols;
  return true;
}

double* Matrix::GetRow(int i) {
  return i >= 0 && i < nRows_ && nCols_ > 0 ? values_.data() + Index(i, 0) : nullptr;
}

const double* Matrix::GetRow(int i) const {
  return i >= 0 && i < nRows_ && nCols_ > 0 ? values_.data() + Index(i, 0) : nullptr;
}

void Matrix::Reset() { std::fill(values_.begin(), values_.end(), 0.0); }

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
  Matrix a(n, n);
  if (a.GetRows() != n) return a;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n && j < nCols_; ++j) a.values_[a.Index(i, j)] = values_[Index(i, j)];
  auto at = [&a](int i, int j) -> double& { return a.values_[a.Index(i, j)]; };
  std::vector<std::pair<int, int>> swaps;
  for (int p = 0; p < n; ++p) {
    if (at(p, p) == 0.0) {
      // Exchange with the first row below that has a value in this column; the columns
      // of the result are exchanged back at the end.
      int r = p + 1;
      while (r < n && at(r, p) == 0.0) ++r;
      if (r == n) return Matrix(n, n);  // singular: no inverse
      for (int j = 0; j < n; ++j) std::swap(at(p, j), at(r, j));
      swaps.emplace_back(p, r);
    }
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
  if (f == 0.0) r.Reset();
  else
    for (double& v : r.values_) v /= f;
  return r;
}

Pt Matrix::TransformPoint(const Pt& p) const {
  if (nRows_ < 3 || nCols_ < 3) return p;
  const double v[3] = {p.x, p.y, p.z};
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = Get(i, 0) * v[0] + Get(i, 1) * v[1] + Get(i, 2) * v[2];
  return Pt(out[0], out[1], out[2]);
}

double Matrix::RowExtreme(int row, int& col, bool largest) const {
  col = 0;
  const double* r = GetRow(row);
  if (!r) return 0.0;
  double best = r[0];
  for (int j = 1; j < nCols_; ++j)
    if (largest ? r[j] > best : r[j] < best) { best = r[j]; col = j; }
  return best;
}

double Matrix::GetRowMax(int row, int& col) const { return RowExtreme(row, col, true); }
double Matrix::GetRowMin(int row, int& col) const { return RowExtreme(row, col, false); }

double Matrix::GetMax() const {
  return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end());
}

double Matrix::GetMin() const {
  return values_.empty() ? 0.0 : *std::min_element(values_.begin(), values_.end());
}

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

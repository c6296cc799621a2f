#pragma once
// Dense matrix of doubles, addressed row then column from 0: the frames of the reference
// coordinate systems, the homogeneous transforms of Pt::Mirror, the 3-D view transforms
// and the grid's axis matrices. Copies are deep.
#include <vector>

class Pt;
class TextStream;
class TextWriter;

class Matrix {
public:
  Matrix() = default;
  Matrix(int rows, int cols) { Allocate(rows, cols); }

  // Replaces the storage by a rows × cols matrix of zeros.
  // 0 × 0 gives the empty matrix. Negative sizes or storage that cannot be had: a warning,
  // false, and the matrix is left empty (0 × 0), so no later read finds sizes without values.
  bool Allocate(int rows, int cols);

  int GetRows() const { return nRows_; }
  int GetCols() const { return nCols_; }
  bool IsValidIndex(int r, int c) const { return r >= 0 && r < nRows_ && c >= 0 && c < nCols_; }
  // The values of row i, or null when i lies outside the matrix.
  double* GetRow(int i);
  const double* GetRow(int i) const;
  // The value at (r, c), 0 outside the matrix.
  double Get(int r, int c) const { return IsValidIndex(r, c) ? values_[Index(r, c)] : 0.0; }
  // All values 0, sizes kept.
  void Reset();

  // Same sizes and every value exactly equal.
  bool operator==(const Matrix& b) const;
  // this × b; the zero matrix of the outer sizes when the inner sizes differ.
  Matrix Multiply(const Matrix& b) const;
  Matrix operator*(const Matrix& b) const { return Multiply(b); }
  Matrix Transpose() const;
  // Gauss–Jordan inverse of the leading n × n block, n = rows. Rows are exchanged only where
  // a pivot is exactly zero; a singular block gives the n × n zero matrix.
  Matrix Invert() const;
  // Element-wise sum / difference over this matrix's size (missing values of b count 0).
  Matrix operator+(const Matrix& b) const;
  Matrix operator-(const Matrix& b) const;
  Matrix& operator+=(const Matrix& b);
  Matrix operator*(double f) const;
  // Division by exactly 0 gives the zero matrix of the same size.
  Matrix operator/(double f) const;
  // The upper-left 3 × 3 block times (x, y, z); the point unchanged for a smaller matrix.
  Pt TransformPoint(const Pt& p) const;

  // Extremes of a row and their column (the first column wins a tie);
  // 0 and column 0 for an empty matrix or a row outside it.
  double GetRowMax(int row, int& col) const;
  double GetRowMin(int row, int& col) const;
  // Extremes of the whole matrix; 0 when empty.
  double GetMax() const;
  double GetMin() const;

  // Record: rows, two blanks, columns, CR LF; then one line per row, values separated by two
  // blanks. Reading allocates only after every value was read; a record cut short leaves
  // the matrix unchanged (the stream is then failed).
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

private:
  std::size_t Index(int r, int c) const { return static_cast<std::size_t>(r) * nCols_ + c; }
  double RowExtreme(int row, int& col, bool largest) const;

  std::vector<double> values_;  // row after row
  int nRows_ = 0;
  int nCols_ = 0;
};

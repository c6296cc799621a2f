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

  // Replaces the storage by a rows × cols matrix of zeros and sets the row order to identity.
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
  // Address of the element (r, c); the start of row 0 outside the matrix (null when empty).
  double* ElementPtr(int r, int c);
  // All values 0, row order identity, sizes kept.
  void Reset();
  // The row order the last elimination recorded (row k of the result came from row
  // GetPivot()[k]); identity after every allocation, empty for a matrix without columns.
  const std::vector<int>& GetPivot() const { return pivot_; }
  // Takes the values row after row and the row order. Copied only when the sizes are this
  // matrix's (rows × columns, one order entry a row); the arrays are taken over and
  // released in any case. True when copied.
  bool Assign(std::vector<std::vector<double>> rows, std::vector<int> pivot);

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
  // this × b⁻¹ (Invert).
  Matrix operator/(const Matrix& b) const { return Multiply(b.Invert()); }
  // this × v for a vector of GetCols() values; GetRows() zeros for a vector of another length.
  std::vector<double> MultiplyVector(const std::vector<double>& v) const;
  // The upper-left 3 × 3 block times (x, y, z); the point unchanged for a smaller matrix.
  Pt TransformPoint(const Pt& p) const;

  // Extremes of a row and their column (the first column wins a tie);
  // 0 and column 0 for an empty matrix or a row outside it.
  double GetRowMax(int row, int& col) const;
  double GetRowMin(int row, int& col) const;
  // Extremes of row values between two columns inclusive and their column (the first wins a
  // tie); 0 and column 0 for a bad row or column, or first > last.
  double GetRangeMax(int row, int first, int last, int& col) const;
  double GetRangeMin(int row, int first, int last, int& col) const;
  // Extremes of a column and their row (the first wins a tie); 0 and row 0 outside.
  double GetColMax(int col, int& row) const;
  double GetColMin(int col, int& row) const;
  // Extremes of the whole matrix; 0 when empty.
  double GetMax() const;
  double GetMin() const;
  // The non-zero element of smallest magnitude (the first of equal ones); 0 when none.
  double GetMinMagnitude() const;

  // Gaussian elimination to an upper triangle: out receives the eliminated copy and its row
  // order. A row is exchanged with the first row below only where the pivot is exactly 0.
  // False (out a plain copy) when not square; false also when a column has no non-zero
  // pivot left, which makes the matrix singular.
  bool Triangulate(Matrix& out) const;
  // The determinant: the product of the diagonal after Triangulate, its sign changed for
  // each exchange of rows; 0 when not square or singular.
  double DiagonalProduct() const;
  // Not square, or, with each row divided by its largest magnitude, an eliminated diagonal
  // element of magnitude 2.220446049250313e-16 or less (an exactly singular matrix included).
  bool IsSingular() const;
  // Solves this · x = b for an n × n matrix and an n × m right-hand side by Gaussian
  // elimination (rows exchanged only for an exactly zero pivot) and back substitution.
  // False, x unchanged, for unequal sizes or a singular matrix.
  bool Solve(const Matrix& b, Matrix& x) const;
  // The same for one right-hand column, eliminating from the last row upward (to a lower
  // triangle) and substituting forward.
  bool SolveUpward(const std::vector<double>& b, std::vector<double>& x) const;
  // One right-hand column without exchanges: a pivot below 1e-12 in magnitude is skipped,
  // its unknown set to 0 and its flag cleared; every other flag is set. False, x and
  // flags unchanged, for unequal sizes.
  bool SolveFlagged(const std::vector<double>& b, std::vector<double>& x,
                    std::vector<bool>& solved) const;

  // Record: rows, two blanks, columns, CR LF; then one line per row, values separated by two
  // blanks. Reading allocates only after every value was read; a record cut short leaves
  // the matrix unchanged (the stream is then failed).
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

private:
  std::size_t Index(int r, int c) const { return static_cast<std::size_t>(r) * nCols_ + c; }
  double RangeExtreme(int row, int first, int last, int& col, bool largest) const;
  double ColExtreme(int col, int& row, bool largest) const;
  // Triangulate's elimination; the number of row exchanges, -1 for a singular matrix.
  int Eliminate(Matrix* rhs);

  std::vector<double> values_;  // row after row
  std::vector<int> pivot_;      // row order, one entry a row
  int nRows_ = 0;
  int nCols_ = 0;
};

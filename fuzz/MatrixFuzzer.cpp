// Fuzz target: the matrix record (rows, columns, then the values row by row). The matrix
// read is written back and put through the operations the program applies to its matrices.
#include "FuzzSupport.h"
#include "base/TextFile.h"
#include "base/Matrix.h"
#include "base/Pt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Matrix m = fuzz::ReadRecord<Matrix>(data, size);

  const long long rows = m.GetRows(), cols = m.GetCols();
  FUZZ_CHECK(rows >= 0 && cols >= 0);
  int col = 0;
  (void)m.GetMax();
  (void)m.GetMin();
  // A record of a few bytes may give 2,000,000,000 rows without columns: a few rows suffice.
  for (int r = -1; r <= rows && r <= 100; ++r) {
    (void)m.GetRowMax(r, col);
    FUZZ_CHECK(col >= 0 && (cols == 0 || col < cols));
    (void)m.GetRowMin(r, col);
    (void)m.GetRow(r);
  }
  (void)m.TransformPoint(Pt(1, 2, 3));
  // The operations run through every row even without columns; the program's matrices are
  // small, and the products and the inverse are formed only of small ones here too.
  if (rows > 100000 || cols > 100000) return 0;
  const Matrix t = m.Transpose();
  FUZZ_CHECK(t.GetRows() == cols && t.GetCols() == rows);
  if (rows * rows * (cols + 1) <= 1000000) (void)(m * t);
  if (rows == cols && rows <= 64) (void)m.Invert();
  (void)(m + t);
  (void)(m - m);
  (void)(m * 2.5);
  (void)(m / 0.0);
  return 0;
}

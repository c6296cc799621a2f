#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Matrix.h"
#include "base/TextFile.h"
#include "WarningCapture.h"

namespace {

Matrix Make(std::initializer_list<std::initializer_list<double>> rows) {
  Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
  int i = 0;
  for (const auto& row : rows) {
    int j = 0;
    for (double v : row) m.GetRow(i)[j++] = v;
    ++i;
  }
  return m;
}

void ExpectNear(const Matrix& actual, const Matrix& expected, double tol) {
  ASSERT_EQ(actual.GetRows(), expected.GetRows());
  ASSERT_EQ(actual.GetCols(), expected.GetCols());
  for (int i = 0; i < expected.GetRows(); ++i)
    for (int j = 0; j < expected.GetCols(); ++j)
      EXPECT_NEAR(actual.Get(i, j), expected.Get(i, j), tol) << "(" << i << ", " << j << ")";
}

}  // namespace

TEST(Matrix, FailedAllocationLeavesAnEmptyMatrix) {
  WarningCapture capture;
  Matrix m(2, 2);
  m.GetRow(1)[1] = 5;
  struct Case { const char* name; int rows, cols; };
  const Case cases[] = {
      {"rows -1", -1, 3}, {"rows 3", 3, -1}, {"rows 1 << 30", 1 << 30, 1 << 30},
  };  // negative; 2^60 values
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(m.Allocate(c.rows, c.cols));
    EXPECT_EQ(m.GetRows(), 0);
    EXPECT_EQ(m.GetCols(), 0);
    EXPECT_EQ(m.GetRow(0), nullptr);
    EXPECT_EQ(m.Get(0, 0), 0.0);
  }
  EXPECT_EQ(capture.warnings.size(), 3u);
  ASSERT_TRUE(m.Allocate(2, 3));  // usable again
  EXPECT_EQ(m.Get(1, 2), 0.0);
}

TEST(Matrix, ProductTransposeAndRowExtremes) {
  // (1 2; 3 4)(5 6; 7 8) = (1·5 + 2·7, 1·6 + 2·8; 3·5 + 4·7, 3·6 + 4·8)
  EXPECT_EQ(Make({{1, 2}, {3, 4}}) * Make({{5, 6}, {7, 8}}), Make({{19, 22}, {43, 50}}));
  // Inner sizes differ: the zero matrix of the outer sizes.
  EXPECT_EQ(Matrix(2, 3) * Make({{1, 2}, {3, 4}}), Matrix(2, 2));
  const Matrix column = Make({{1}, {2}, {3}, {4}});
  EXPECT_EQ(column.Transpose(), Make({{1, 2, 3, 4}}));

  const Matrix m = Make({{3, 7, 7}, {3, 1, 1}});
  int col = -1;
  EXPECT_EQ(m.GetRowMax(0, col), 7.0);
  EXPECT_EQ(col, 1);  // the first of the tied columns
  EXPECT_EQ(m.GetRowMin(1, col), 1.0);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(m.GetRowMax(2, col), 0.0);
  EXPECT_EQ(col, 0);

  Matrix assigned(5, 5);
  assigned = m;
  EXPECT_EQ(assigned, m);
}

TEST(Matrix, Inverse) {
  struct Case { const char* name; Matrix a, inverse; };
  const Case cases[] = {
      {"diagonal", Make({{2, 0}, {0, 4}}), Make({{0.5, 0}, {0, 0.25}})},
      {"1/det · (d −b; −c a), det = 1·4 − 2·3 = −2", Make({{1, 2}, {3, 4}}), Make({{-2, 1}, {1.5, -0.5}})},
      {"Zero first pivot: rows are exchanged; the exchange is its own inverse.",
       Make({{0, 1}, {1, 0}}), Make({{0, 1}, {1, 0}})},
      // Pivot 1 becomes 4 − 2·2 = 0 after the first step. det = −1, inverse = −adj:
      {"symmetric 3 × 3", Make({{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}), Make({{1, -3, 2}, {-3, 3, -1}, {2, -1, 0}})},
      {"Only the leading 3 × 3 block of a 3 × 4 matrix counts.",
       Make({{2, 0, 0, 9}, {0, 4, 0, 9}, {0, 0, 5, 9}}), Make({{0.5, 0, 0}, {0, 0.25, 0}, {0, 0, 0.2}})},
      {"Singular: no inverse, the zero matrix rather than infinities.", Make({{1, 2}, {2, 4}}), Matrix(2, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(c.a.Invert(), c.inverse, 1e-12);
  }
}

TEST(Matrix, InverseOfARotationIsItsTranspose) {
  // A view rotation, whose pivots are never zero: R⁻¹ = Rᵀ up to rounding.
  const double c = std::cos(0.3), s = std::sin(0.3);
  const Matrix r = Make({{c, -s, 0}, {s, c, 0}, {0, 0, 1}});
  ExpectNear(r.Invert(), r.Transpose(), 1e-15);
  ExpectNear(r * r.Invert(), Make({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 1e-15);
}

TEST(Matrix, TextRecord) {
  TextWriter empty;
  Matrix().WriteText(empty);
  EXPECT_EQ(empty.Text(), "0  0\r\n");

  const Matrix m = Make({{1, 2.5, -3}, {4, 5, 6}});
  TextWriter out;
  m.WriteText(out);
  EXPECT_EQ(out.Text(), "2  3\r\n1.000000  2.500000  -3.000000\r\n4.000000  5.000000  6.000000\r\n");

  TextStream in;
  in.OpenText(out.Text());
  Matrix back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back, m);
}

TEST(Matrix, DamagedRecordStoresNothingOutsideTheMatrix) {
  WarningCapture capture;
  // Cut short: the matrix keeps its values and the stream reports the failure.
  Matrix m = Make({{7}});
  TextStream shortRecord;
  shortRecord.OpenText("2  2\r\n1  2\r\n3\r\n");
  m.ReadText(shortRecord);
  EXPECT_TRUE(shortRecord.Failed());
  EXPECT_EQ(m, Make({{7}}));

  // Sizes far beyond the file: nothing is allocated for them.
  TextStream huge;
  huge.OpenText("100000000  100000000\r\n1  2\r\n");
  m.ReadText(huge);
  EXPECT_EQ(m, Make({{7}}));

  // Negative sizes: a warning and an empty matrix.
  TextStream negative;
  negative.OpenText("-1  3\r\n");
  m.ReadText(negative);
  EXPECT_EQ(m.GetRows(), 0);
  EXPECT_EQ(capture.warnings.size(), 1u);
}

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

TEST(Matrix, SolveGaussianElimination) {
  // 2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3 has x = (2, 3, −1):
  // 2·2 + 3 + 1 = 8; −6 − 3 − 2 = −11; −4 + 3 − 2 = −3. The second right-hand column is the
  // first column of A, solved by (1, 0, 0).
  const Matrix a = Make({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}});
  Matrix x;
  ASSERT_TRUE(a.Solve(Make({{8, 2}, {-11, -3}, {-3, -2}}), x));
  ExpectNear(x, Make({{2, 1}, {3, 0}, {-1, 0}}), 1e-12);

  // A zero first pivot: rows 0 and 1 are exchanged. x = (1, 2, 3): b = (2 + 3, 1 + 3, 1 + 2).
  ASSERT_TRUE(Make({{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}).Solve(Make({{5}, {4}, {3}}), x));
  ExpectNear(x, Make({{1}, {2}, {3}}), 1e-12);

  struct Case { const char* name; Matrix a, b; };
  const Case refused[] = {
      // Row 1 = 2 · row 0: eliminated to zero; no row left with a pivot in the last column.
      {"singular", Make({{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}), Make({{1}, {2}, {3}})},
      {"not square", Matrix(2, 3), Make({{1}, {2}})},
      {"right-hand side of other height", Make({{1, 0}, {0, 1}}), Make({{1}, {2}, {3}})},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    Matrix kept = Make({{7}});
    EXPECT_FALSE(c.a.Solve(c.b, kept));
    EXPECT_EQ(kept, Make({{7}}));
  }
}

TEST(Matrix, SolveOneColumnUpwardAndFlagged) {
  const Matrix a = Make({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}});  // solved by (2, 3, −1), above
  const std::vector<double> b = {8, -11, -3};
  std::vector<double> x;
  ASSERT_TRUE(a.SolveUpward(b, x));
  ASSERT_EQ(x.size(), 3u);
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_NEAR(x[1], 3, 1e-12);
  EXPECT_NEAR(x[2], -1, 1e-12);
  // The last pivot is 0: row 1 is exchanged with row 0. x + y = 5, x = 2 → (2, 3).
  ASSERT_TRUE(Make({{1, 1}, {1, 0}}).SolveUpward({5, 2}, x));
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_NEAR(x[1], 3, 1e-12);
  // Singular: row 0 − ½ row 1 leaves a zero row.
  EXPECT_FALSE(Make({{1, 2}, {2, 4}}).SolveUpward({1, 2}, x));
  EXPECT_FALSE(a.SolveUpward({1, 2}, x));

  std::vector<bool> solved;
  ASSERT_TRUE(a.SolveFlagged(b, x, solved));
  EXPECT_EQ(solved, std::vector<bool>({true, true, true}));
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_NEAR(x[1], 3, 1e-12);
  EXPECT_NEAR(x[2], -1, 1e-12);
  // The zero pivot of row 1 is skipped: its unknown is 0 and flagged; 2x = 2, 4z = 8.
  ASSERT_TRUE(Make({{2, 0, 0}, {0, 0, 0}, {0, 0, 4}}).SolveFlagged({2, 0, 8}, x, solved));
  EXPECT_EQ(solved, std::vector<bool>({true, false, true}));
  EXPECT_EQ(x, std::vector<double>({1, 0, 2}));
  EXPECT_FALSE(a.SolveFlagged({1}, x, solved));
}

TEST(Matrix, DeterminantAndSingularity) {
  struct Case { const char* name; Matrix a; double det; bool singular; };
  const Case cases[] = {
      // 2(−1·2 − 2·1) − 1(−3·2 − 2·(−2)) − 1(−3·1 − (−1)(−2)) = −8 + 2 + 5
      {"3 × 3 by cofactors", Make({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}), -1, false},
      {"diagonal 2 · 3", Make({{2, 0}, {0, 3}}), 6, false},
      // The exchange matrix: one row exchange, diagonal 1 · 1, sign changed.
      {"zero diagonal, regular", Make({{0, 1}, {1, 0}}), -1, false},
      // One exchange; diagonal 1, 1, −2 after elimination: −(1 · 1 · −2).
      {"zero first pivot 3 × 3", Make({{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}), 2, false},
      {"row 1 = 2 · row 0", Make({{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}), 0, true},
      {"not square", Matrix(2, 3), 0, true},
      // One unit in the last place from row 0: 1 + 2^-52 − 1 = 2.2e-16 is left on the diagonal,
      // within the bound: singular, though the product is not 0.
      {"one ulp from singular", Make({{1, 1}, {1, 1 + 0x1p-52}}), 0x1p-52, true},
      {"two ulps", Make({{1, 1}, {1, 1 + 0x1p-51}}), 0x1p-51, false},
      // Rows are measured by their own size: a small row is no sign of singularity.
      {"1e-20 beside 1", Make({{1e-20, 0}, {0, 1}}), 1e-20, false},
      {"zero row", Make({{1, 2}, {0, 0}}), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.a.DiagonalProduct(), c.det, 1e-12 * std::fabs(c.det));
    EXPECT_EQ(c.a.IsSingular(), c.singular);
  }

  Matrix u;
  ASSERT_TRUE(Make({{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}).Triangulate(u));
  // Rows 0 and 1 exchanged; row 2 − row 0 = (0, 1, −1); minus row 1 = (0, 0, −2).
  EXPECT_EQ(u, Make({{1, 0, 1}, {0, 1, 1}, {0, 0, -2}}));
  EXPECT_EQ(u.GetPivot(), std::vector<int>({1, 0, 2}));
  const Matrix wide = Make({{1, 2, 3}});
  EXPECT_FALSE(wide.Triangulate(u));
  EXPECT_EQ(u, wide);
  EXPECT_EQ(u.GetPivot(), std::vector<int>({0}));
}

TEST(Matrix, VectorProductQuotientAndAggregates) {
  const Matrix m = Make({{3, 7, 7, -1}, {5, -2, 9, -2}});
  // Row 0 · (1, 0, 0, −1) = 3 + (−1)(−1) = 4; row 1: 5 + (−2)(−1) = 7.
  EXPECT_EQ(m.MultiplyVector({1, 0, 0, -1}), std::vector<double>({4, 7}));
  EXPECT_EQ(m.MultiplyVector({1, 2}), std::vector<double>({0, 0}));
  // (1 2; 3 4) · (2 0; 0 4)⁻¹ = (1/2 2/4; 3/2 4/4)
  ExpectNear(Make({{1, 2}, {3, 4}}) / Make({{2, 0}, {0, 4}}), Make({{0.5, 0.5}, {1.5, 1}}), 1e-15);

  struct Case { const char* name; double value; int index; double expected; int expectedIndex; };
  int i[8] = {};
  const Case cases[] = {
      {"row 0, columns 2..3, max", m.GetRangeMax(0, 2, 3, i[0]), i[0], 7, 2},
      {"row 1, columns 1..3, min, first of a tie", m.GetRangeMin(1, 1, 3, i[1]), i[1], -2, 1},
      {"first after last", m.GetRangeMax(0, 3, 2, i[2]), i[2], 0, 0},
      {"column outside", m.GetRangeMin(0, 0, 4, i[3]), i[3], 0, 0},
      {"column 0 max", m.GetColMax(0, i[4]), i[4], 5, 1},
      {"column 3 min", m.GetColMin(3, i[5]), i[5], -2, 1},
      {"column 4 outside", m.GetColMax(4, i[6]), i[6], 0, 0},
      {"column 1 max, row 0", m.GetColMax(1, i[7]), i[7], 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
    EXPECT_EQ(c.index, c.expectedIndex);
  }
  EXPECT_EQ(m.GetMinMagnitude(), -1.0);
  EXPECT_EQ(Make({{0, -0.5}, {2, 0}}).GetMinMagnitude(), -0.5);
  EXPECT_EQ(Matrix(2, 2).GetMinMagnitude(), 0.0);
}

TEST(Matrix, ElementAddressAndAssign) {
  Matrix m = Make({{3, 7, 7}, {5, -2, 9}});
  EXPECT_EQ(*m.ElementPtr(1, 2), 9.0);
  EXPECT_EQ(m.ElementPtr(5, 5), m.GetRow(0));  // out of range: the start of row 0
  EXPECT_EQ(Matrix().ElementPtr(0, 0), nullptr);

  EXPECT_EQ(Matrix(3, 3).GetPivot(), std::vector<int>({0, 1, 2}));
  Matrix a(2, 2);
  EXPECT_TRUE(a.Assign({{1, 2}, {3, 4}}, {1, 0}));
  EXPECT_EQ(a, Make({{1, 2}, {3, 4}}));
  EXPECT_EQ(a.GetPivot(), std::vector<int>({1, 0}));
  struct Case { const char* name; std::vector<std::vector<double>> rows; std::vector<int> pivot; };
  const Case refused[] = {
      {"three rows", {{1, 2}, {3, 4}, {5, 6}}, {0, 1, 2}},
      {"short row", {{1, 2}, {3}}, {0, 1}},
      {"short row order", {{1, 2}, {3, 4}}, {0}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(a.Assign(c.rows, c.pivot));
    EXPECT_EQ(a, Make({{1, 2}, {3, 4}}));
    EXPECT_EQ(a.GetPivot(), std::vector<int>({1, 0}));
  }
  a.Reset();
  EXPECT_EQ(a.GetPivot(), std::vector<int>({0, 1}));
}

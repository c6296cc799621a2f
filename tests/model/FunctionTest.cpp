#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/TextFile.h"
#include "model/Function.h"
#include "WarningCapture.h"

namespace {

Function Points(std::initializer_list<std::pair<double, double>> points) {
  Function f;
  f.Type = Function::kPoints;
  for (const auto& [x, v] : points) {
    f.PointX.Add(x);
    f.PointValue.Add(v);
  }
  return f;
}

std::vector<double> Xs(const Function& f) { return f.PointX.Items(); }

}  // namespace

TEST(Function, LengthAboveForEachKind) {
  Function value;
  value.Type = Function::kValue;
  Function constant;  // the defaults: 10 kN/m over 0.5 m
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 40.0;
  linear.RValue = 10.0;
  linear.Length = 2.0;
  const Function jump = Points({{0, 40}, {1, 40}, {1, 10}, {2, 10}});
  const Function slope = Points({{0, 40}, {1, 40}, {2, 10}});

  struct Case { const char* what; const Function& f; double v, expected; };
  const Case cases[] = {
      {"one value", value, 5.0, 0.0},
      {"constant below", constant, 5.0, 0.5},
      {"constant equal", constant, 10.0, 0.0},
      {"linear", linear, 20.0, 1.333333333},  // (40 − 20) / 30 · 2
      {"linear, negative value", linear, -20.0, 1.333333333},
      {"linear below both", linear, 5.0, 2.0},
      {"linear above both", linear, 50.0, 0.0},
      {"points, jump", jump, 20.0, 1.0},
      {"points, slope", slope, 20.0, 1.666666667},  // 1 + (40 − 20) / 30 · 1
      {"points, last", slope, 5.0, 2.0},
      {"points, above all", slope, 50.0, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.f.GetLengthAbove(c.v), c.expected, 1e-9) << c.what;

  EXPECT_EQ(constant.GetMaxValue(), 10.0);
  EXPECT_EQ(Points({{0, 30}, {1, -40}}).GetMaxValue(), -40.0);
  EXPECT_EQ(Points({}).GetLengthAbove(1.0), 0.0);
}

TEST(Function, AddPointKeepsOrderAndRefusesTriples) {
  Function f = Points({{0, 40}, {2, 10}});
  EXPECT_FALSE(f.AddPoint(-0.1, 5));
  EXPECT_FALSE(f.AddPoint(0.0, 5));  // the first point cannot be doubled
  EXPECT_TRUE(f.AddPoint(1.0, 30));
  EXPECT_TRUE(f.AddPoint(1.0, 20));  // a jump: goes after the existing point
  EXPECT_FALSE(f.AddPoint(1.0, 25)); // a third point at the same position
  EXPECT_TRUE(f.AddPoint(3.0, 5));
  EXPECT_EQ(Xs(f), (std::vector<double>{0, 1, 1, 2, 3}));
  EXPECT_EQ(f.PointValue.Items(), (std::vector<double>{40, 30, 20, 10, 5}));
}

TEST(Function, EditingKeepsPositionsAscending) {
  Function f = Points({{0, 40}, {1, 30}, {2, 10}});
  EXPECT_FALSE(f.SetPointX(1, 2.5));  // would pass its neighbour
  EXPECT_FALSE(f.SetPointX(2, 0.5));
  EXPECT_FALSE(f.SetPointX(0, 1.5));
  EXPECT_FALSE(f.SetPointX(1, 0.0));  // onto the first point
  EXPECT_TRUE(f.SetPointX(1, 1.5));
  EXPECT_TRUE(f.SetPointX(2, 1.5));   // a jump with its neighbour
  EXPECT_EQ(Xs(f), (std::vector<double>{0, 1.5, 1.5}));

  Function g = Points({{0, 40}, {1, 30}, {2, 10}});
  g.MovePointUp(2);  // the value moves, the positions stay
  EXPECT_EQ(Xs(g), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(g.PointValue.Items(), (std::vector<double>{40, 10, 30}));
  g.MovePointDown(0);
  EXPECT_EQ(g.PointValue.Items(), (std::vector<double>{10, 40, 30}));
  g.MovePointUp(0);
  g.MovePointDown(2);
  EXPECT_EQ(g.PointValue.Items(), (std::vector<double>{10, 40, 30}));
  g.RemovePoint(1);
  EXPECT_EQ(Xs(g), (std::vector<double>{0, 2}));
}

TEST(Function, RecordRoundTrip) {
  Function f;
  f.Type = Function::kPoints;
  for (int i = 0; i < 12; ++i) f.AddPoint(i * 0.25, 50.0 - i);
  TextWriter out;
  f.WriteText(out, 0);
  const std::string& text = out.Text();
  // head line, then ten positions on the first line and two on the next
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "3  10.000000 10.000000 10.000000 0.500000 1");
  const std::size_t lists = text.find("\r\n") + 2;
  EXPECT_EQ(text.substr(lists, text.find("\r\n", lists) - lists),
            "12  0.000000 0.250000 0.500000 0.750000 1.000000 1.250000 1.500000 1.750000 2.000000 2.250000");

  TextStream in;
  in.OpenText(text);
  Function back;
  ASSERT_TRUE(back.ReadText(in, 0, 2021.025));
  EXPECT_TRUE(back == f);
}

TEST(Function, ReadingPutsPointsInOrderAndStopsAtTheData) {
  WarningCapture messages;
  TextStream in;
  in.OpenText("3 10 10 10 0.5 1\r\n3 0 2 1\r\n3 40 10 30\r\n");
  Function f;
  ASSERT_TRUE(f.ReadText(in, 0, 2021.025));
  EXPECT_EQ(Xs(f), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(f.PointValue.Items(), (std::vector<double>{40, 30, 10}));
  EXPECT_EQ(messages.warnings.size(), 1u);

  // A count far beyond the data reads what is there and stops.
  TextStream big;
  big.OpenText("3 10 10 10 0.5 1\r\n2000000000 0 1\r\n");
  Function g;
  EXPECT_FALSE(g.ReadText(big, 0, 2021.025));
  EXPECT_EQ(Xs(g), (std::vector<double>{0, 1}));
}

TEST(Function, RecordsThatAreNotPlausibleAreRefused) {
  // A linear line divides by its length; lengths and positions lie within 0 to 1000 m and
  // values within ±1e6 kN/m. A refused record leaves the line as it was.
  struct Case {
    const char* name;
    const char* record;
    bool read;
  };
  const Case cases[] = {
      {"linear", "2 10 40 10 2 1\r\n0\r\n0\r\n", true},
      {"linear without length", "2 10 40 10 0 1\r\n0\r\n0\r\n", false},
      {"constant with negative length", "1 10 40 10 -1 1\r\n0\r\n0\r\n", false},
      {"linear 1001 m", "2 10 40 10 1001 1\r\n0\r\n0\r\n", false},
      {"one value, length 0", "0 10 40 10 0 1\r\n0\r\n0\r\n", true},
      {"value 1e300", "1 10 1e300 10 2 1\r\n0\r\n0\r\n", false},
      {"unknown kind", "7 10 40 10 2 1\r\n0\r\n0\r\n", false},
      {"points", "3 10 10 10 0.5 1\r\n2 0 1\r\n2 40 -40\r\n", true},
      {"point position 1e300", "3 10 10 10 0.5 1\r\n2 0 1e300\r\n2 40 10\r\n", false},
      {"negative point position", "3 10 10 10 0.5 1\r\n2 -1 1\r\n2 40 10\r\n", false},
      {"point value -2e6", "3 10 10 10 0.5 1\r\n2 0 1\r\n2 40 -2e6\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WarningCapture messages;
    TextStream in;
    in.OpenText(c.record);
    Function f;
    f.SetLValue(25.0);
    EXPECT_EQ(f.ReadText(in, 0, 2021.025), c.read);
    if (!c.read) {
      Function expected;
      expected.SetLValue(25.0);
      EXPECT_TRUE(f == expected);
    }
  }
  // A linear line whose length is 0 all the same (set by hand) reads its start value.
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 40.0;
  linear.RValue = 10.0;
  linear.Length = 0.0;
  EXPECT_EQ(linear.GetValueAt(0.0, false), 40.0);
}

// A line scaled to a largest magnitude: every value by the same factor, signs and positions
// kept, the largest exactly the value asked; a line of magnitude 0 takes it everywhere.
TEST(Function, ScaledToItsLargestValue) {
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 120.0;
  linear.RValue = 30.0;
  linear.Length = 1.2;
  Function scaled = linear;
  scaled.ScaleTo(30.0);  // factor 1/4
  EXPECT_DOUBLE_EQ(scaled.LValue, 30.0);
  EXPECT_DOUBLE_EQ(scaled.RValue, 7.5);
  EXPECT_DOUBLE_EQ(scaled.Length, 1.2);
  struct Case {
    const char* what;
    Function f;
    double largest;
    Function expected;
  };
  const std::vector<Case> cases = {
      // 97.5/120 = 0.8125: 80 → 65, 30 → 24.375
      {"falling points", Points({{0, 120}, {0.6, 80}, {1.2, 30}}), 97.5, Points({{0, 97.5}, {0.6, 65}, {1.2, 24.375}})},
      // the sign of each value stays: −40 is the largest magnitude, 60/40 = 1.5
      {"negative values", Points({{0, 30}, {1, -40}}), -60.0, Points({{0, 45}, {1, -60}})},
      {"all zero", Points({{0, 0}, {1, 0}}), 25.0, Points({{0, 25}, {1, 25}})},
      {"no points", Points({}), 50.0, Points({{0, 50}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Function f = c.f;
    f.ScaleTo(c.largest);
    EXPECT_DOUBLE_EQ(f.GetMaxMagnitude(), std::fabs(c.largest));
    ASSERT_EQ(f.GetPointCount(), c.expected.GetPointCount());
    for (int i = 0; i < f.GetPointCount(); ++i) {
      EXPECT_DOUBLE_EQ(f.GetPointX(i), c.expected.GetPointX(i)) << i;
      EXPECT_NEAR(f.GetPointValue(i), c.expected.GetPointValue(i), 1e-12) << i;
    }
  }
  // A single value and a constant line take the magnitude.
  Function constant;
  constant.ScaleTo(-25.0);
  EXPECT_DOUBLE_EQ(constant.LValue, 25.0);
  Function value;
  value.Type = Function::kValue;
  value.ScaleTo(40.0);
  EXPECT_DOUBLE_EQ(value.Value, 40.0);
}

// A vEd of 0 never loses a line's shape: a linear line or one through points keeps its values
// (ScaleTo answers that nothing changed), so that vEd 30 after it scales the same shape. By
// hand, 30 after 0: 120 → 30 by 30/120 = 0.25 gives 30 → 7.5 (not 30 → 30, the line flattened
// by a scale to 0); 120 / 80 / 30 gives 30 / 20 / 7.5; 30 / −40 by 30/40 = 0.75 gives
// 22.5 / −30. A constant line and a single value carry no shape and take 0; a line whose
// values are all 0 has none either and takes the vEd all along it.
TEST(Function, ScalingToZeroKeepsTheShape) {
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 120.0;
  linear.RValue = 30.0;
  linear.Length = 1.2;
  struct Case {
    const char* what;
    Function line;
    std::vector<double> after30;  // the values from the start after vEd 0, then 30
  };
  const std::vector<Case> cases = {
      {"linear 120 to 30 over 1.2 m", linear, {30.0, 7.5}},
      {"points 120 / 80 / 30", Points({{0, 120}, {0.6, 80}, {1.2, 30}}), {30.0, 20.0, 7.5}},
      {"points 30 / -40", Points({{0, 30}, {1, -40}}), {22.5, -30.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.line.HasShape());
    Function f = c.line;
    EXPECT_FALSE(f.ScaleTo(0.0));
    EXPECT_FALSE(f.ScaleTo(-0.0));
    EXPECT_TRUE(f == c.line);
    EXPECT_TRUE(f.ScaleTo(30.0));
    ASSERT_EQ(f.GetPointCount(), static_cast<int>(c.after30.size()));
    for (int i = 0; i < f.GetPointCount(); ++i) {
      EXPECT_DOUBLE_EQ(f.GetPointX(i), c.line.GetPointX(i)) << i;
      EXPECT_NEAR(f.GetPointValue(i), c.after30[static_cast<std::size_t>(i)], 1e-12) << i;
    }
    EXPECT_FALSE(f.ScaleTo(30.0));  // already so
  }
  Function constant;
  EXPECT_FALSE(constant.HasShape());
  EXPECT_TRUE(constant.ScaleTo(0.0));
  EXPECT_EQ(constant.LValue, 0.0);
  Function value;
  value.Type = Function::kValue;
  EXPECT_TRUE(value.ScaleTo(0.0));
  EXPECT_EQ(value.Value, 0.0);
  Function zero = Points({{0, 0}, {1, 0}});
  EXPECT_FALSE(zero.HasShape());
  EXPECT_FALSE(zero.ScaleTo(0.0));
  EXPECT_TRUE(zero.ScaleTo(30.0));
  EXPECT_EQ(zero.PointValue.Items(), (std::vector<double>{30.0, 30.0}));
}

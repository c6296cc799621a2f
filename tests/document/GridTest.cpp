/*
 * Tests of Grid's text record, its position lists, snapping and drawing. WriteText and ReadText
 * are checked against exact bytes, against a write–read–write round trip, and against damaged
 * records, which are refused and leave a default grid. SetGridX, InsertGridX and RemoveGridX
 * ignore positions out of range, and Snap moves a point to the nearer node, either within the
 * document's extents or among irregular list values. FakeGridDocument supplies the extents for
 * Snap and Draw, and each test sets them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextFile.h"
#include "document/Grid.h"
#include "drawing/FakeDevice.h"
#include "drawing/FakeView.h"
#include "WarningCapture.h"

namespace {

// A document whose current coordinate system has its origin at (1, 0, 0).
class FakeGridDocument : public GridDocument {
public:
  Pt GetStoredLowerExtent() const override { return lower; }
  Pt GetStoredUpperExtent() const override { return upper; }
  // Every point is shifted by −1 in x before it is shown, so a node at x = −0.2 lands at device x
  // = 100 · (−1.2) = −120 in the Draw test.
  Pt WorldToCurrentRcs(const Pt& p) override { return p - Pt(1, 0, 0); }
  Pt lower{-0.2, -0.2, -0.2};
  Pt upper{0.2, 0.2, 0.2};
};

// Gives only the record's rows, without the section name or key line, so two grids can be compared
// as text.
std::string Written(const Grid& g) {
  TextWriter out;
  g.WriteText(out);
  return out.Text();
}

// Reads row 0 up to Grid::Count(m), so an emptied list gives an empty vector.
std::vector<double> List(const Matrix& m) {
  std::vector<double> values;
  for (int i = 0; i < Grid::Count(m); ++i) values.push_back(m.Get(0, i));
  return values;
}

// Every field differs from the default. GridX becomes (−1.5, 2.0) and GridY becomes (0.125, 0),
// because inserting at 0 puts the new value before the default 0. GridZ is emptied, so it is
// written as "1  0".
Grid NonDefault() {
  Grid g;
  g.On = true;
  g.Regular = false;
  g.Rays = true;
  g.Size = 5;
  g.Color = 255;
  g.X = 0.5;
  g.Y = 0.25;
  g.Z = 3.0;
  g.SetGridX(0, -1.5);
  g.InsertGridX(1, 2.0);
  g.InsertGridY(0, 0.125);
  g.RemoveGridZ(0);  // an empty list
  return g;
}

}  // namespace

// The default record: the values 0, 1, 0, 2, 9868950 (150 in red, green and blue) and the
// three spacings, two blanks apart; then three 1 × 1 lists holding 0.
TEST(Grid, DefaultRecordBytes) {
  const Grid g;
  TextWriter out;
  // The test writes the section name and key line itself, since WriteText writes only the rows
  // that follow them.
  out << Grid::kSectionName << "\r\n" << Grid::kKeyLine << "\r\n";
  g.WriteText(out);
  EXPECT_EQ(out.Text(),
            "[GRID]\r\n"
            "On Regular Rays Size Color Regular X Y Z GridX GridY GridZ\r\n"
            "0  1  0  2  9868950  2.000000  2.000000  2.000000\r\n"
            "1  1\r\n0.000000\r\n"
            "1  1\r\n0.000000\r\n"
            "1  1\r\n0.000000\r\n");
}

TEST(Grid, WriteReadWriteIsIdentical) {
  const Grid original = NonDefault();
  const std::string first = Written(original);
  EXPECT_EQ(first,
            "1  0  1  5  255  0.500000  0.250000  3.000000\r\n"
            "1  2\r\n-1.500000  2.000000\r\n"
            "1  2\r\n0.125000  0.000000\r\n"
            "1  0\r\n");
  Grid read;
  TextStream in;
  in.OpenText(first);
  // The record read back must write the same bytes, which proves that no field is lost or rounded
  // differently.
  ASSERT_TRUE(read.ReadText(in));
  EXPECT_EQ(Written(read), first);
  EXPECT_EQ(List(read.GridX), (std::vector<double>{-1.5, 2.0}));
}

TEST(Grid, DamagedRecordsLeaveTheGrid) {
  WarningCapture capture;
  struct Case {
    const char* name;
    const char* text;
  };
  // Each case breaks the record at a different place. In "list cut short", the header of the last
  // list claims 2147483647 columns but only three values follow.
  const Case cases[] = {
      {"bad number", "1  0  1  5  255  x  0.25  3\r\n1  1\r\n0\r\n1  1\r\n0\r\n1  1\r\n0\r\n"},
      {"switch 2", "2  0  1  5  255  0.5  0.25  3\r\n1  1\r\n0\r\n1  1\r\n0\r\n1  1\r\n0\r\n"},
      {"list of two rows", "1  0  1  5  255  0.5  0.25  3\r\n2  1\r\n0\r\n0\r\n1  1\r\n0\r\n1  1\r\n0\r\n"},
      {"negative size", "1  0  1  5  255  0.5  0.25  3\r\n1  -1\r\n1  1\r\n0\r\n1  1\r\n0\r\n"},
      {"list cut short", "1  0  1  5  255  0.5  0.25  3\r\n1  1\r\n0\r\n1  1\r\n0\r\n1  2147483647\r\n0  1  2\r\n"},
      {"last list missing", "1  0  1  5  255  0.5  0.25  3\r\n1  1\r\n0\r\n1  1\r\n0\r\n"},
      {"empty record", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g;
    TextStream in;
    in.OpenText(c.text);
    EXPECT_FALSE(g.ReadText(in));
    // A refused record leaves the grid exactly as a fresh one, with nothing partly read kept.
    EXPECT_EQ(Written(g), Written(Grid()));
  }
  EXPECT_TRUE(capture.warnings.empty());  // refused before any storage is asked for
}

TEST(Grid, PositionLists) {
  struct Case {
    const char* name;
    void (*op)(Grid&);
    std::vector<double> expected;
  };
  // Each case starts from the list (1, 2, 3).
  const Case cases[] = {
      {"insert at the front", [](Grid& g) { g.InsertGridX(0, 9); }, {9, 1, 2, 3}},
      {"insert in the middle", [](Grid& g) { g.InsertGridX(2, 9); }, {1, 2, 9, 3}},
      {"insert at the end", [](Grid& g) { g.InsertGridX(3, 9); }, {1, 2, 3, 9}},
      {"insert beyond the end", [](Grid& g) { g.InsertGridX(4, 9); }, {1, 2, 3}},
      {"insert before the front", [](Grid& g) { g.InsertGridX(-1, 9); }, {1, 2, 3}},
      {"remove the middle", [](Grid& g) { g.RemoveGridX(1); }, {1, 3}},
      {"remove at n", [](Grid& g) { g.RemoveGridX(3); }, {1, 2, 3}},
      {"remove all", [](Grid& g) { g.RemoveGridX(0); g.RemoveGridX(0); g.RemoveGridX(0); g.RemoveGridX(0); }, {}},
      {"set the last", [](Grid& g) { g.SetGridX(2, 9); }, {1, 2, 9}},
      {"set at n", [](Grid& g) { g.SetGridX(3, 9); }, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g;
    // Builds the list (1, 2, 3) from the default single 0: first it sets position 0, then it
    // inserts at 1 and at 2.
    g.SetGridX(0, 1);
    g.InsertGridX(1, 2);
    g.InsertGridX(2, 3);
    c.op(g);
    EXPECT_EQ(List(g.GridX), c.expected);
    EXPECT_EQ(List(g.GridY), std::vector<double>{0.0});  // the other lists stay
  }
  Grid g;
  EXPECT_EQ(g.GetGridY(0), 0.0);
  EXPECT_EQ(g.GetGridY(1), 0.0);  // outside the list
  g.SetGridZ(0, 4.5);
  EXPECT_EQ(g.GetGridZ(0), 4.5);
  g.RemoveGridZ(0);
  g.InsertGridZ(0, 7.0);  // an emptied list grows again
  EXPECT_EQ(List(g.GridZ), std::vector<double>{7.0});
}

TEST(Grid, Snap) {
  FakeGridDocument doc;
  doc.lower = Pt(-0.5, -0.5, 0);
  doc.upper = Pt(0.5, 0.5, 0);
  Grid regular;
  regular.document = &doc;
  regular.X = regular.Y = 0.25;  // nodes at −0.5 + k·0.25, exact in binary
  Grid irregular;
  irregular.Regular = false;
  irregular.SetGridX(0, 0.0);
  irregular.InsertGridX(1, 1.0);
  irregular.InsertGridX(2, 0.4);  // the lists need not be sorted
  irregular.SetGridY(0, -1.0);
  irregular.InsertGridY(1, 1.0);

  struct Case {
    const char* name;
    const Grid* grid;
    Pt p;
    Pt expected;
  };
  // With spacing 0.25 from −0.5, x 0.2 lies between 0.0 and 0.25 and goes to 0.25, while z is left
  // alone. In the irregular case, x 0.3 goes to 0.4 (0.1 away rather than 0.3), and y 0.1 goes to
  // 1.0 (0.9 away rather than 1.1).
  const Case cases[] = {
      {"regular: nearer multiples", &regular, Pt(0.2, -0.3, 5), Pt(0.25, -0.25, 5)},
      {"regular: a tie goes down", &regular, Pt(0.125, -0.375, 0), Pt(0.0, -0.5, 0)},
      {"regular: on the upper extent", &regular, Pt(0.5, 0.5, 0), Pt(0.5, 0.5, 0)},
      {"regular: outside the extents", &regular, Pt(0.51, 0.0, 0), Pt(0.51, 0.0, 0)},
      {"irregular: enclosing values", &irregular, Pt(0.3, 0.1, 2), Pt(0.4, 1.0, 2)},
      {"irregular: a tie goes down", &irregular, Pt(0.2, 0.0, 0), Pt(0.0, -1.0, 0)},
      {"irregular: outside the lists", &irregular, Pt(1.1, 0.0, 0), Pt(1.1, 0.0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pt q = c.grid->Snap(c.p);
    EXPECT_EQ(q.x, c.expected.x);
    EXPECT_EQ(q.y, c.expected.y);
    EXPECT_EQ(q.z, c.expected.z);
  }
  regular.document = nullptr;  // no extents to snap within
  // Without a document the point comes back unchanged.
  EXPECT_EQ(regular.Snap(Pt(0.2, 0.2, 0)).x, 0.2);
  regular.document = &doc;
  regular.X = 0.009;  // too fine
  // A spacing of 0.009 also leaves the point unchanged.
  EXPECT_EQ(regular.Snap(Pt(0.2, 0.2, 0)).x, 0.2);
}

TEST(Grid, Draw) {
  FakeGridDocument doc;
  FakeView view;  // device point = (100·x, −100·y)
  FakeDevice device;
  Pen previous;
  previous.width = 3;
  device.SetPen(previous);

  Grid g;
  g.document = &doc;
  g.Draw(view, device);
  EXPECT_TRUE(device.calls.empty());  // off

  // Regular lines every 0.2 m over the extents ±0.2: three verticals and three horizontals,
  // each point moved into the current system (x − 1) before it is shown.
  g.On = true;
  g.Rays = true;
  g.X = g.Y = 0.2;
  g.Color = Rgb(1, 2, 3);
  g.Draw(view, device);
  // The verticals at x −0.2, 0 and 0.2 show at −120, −100 and −80, running from y −0.2 (device 20)
  // to y 0.2 (device −20). The three horizontals follow them.
  ASSERT_EQ(device.calls.size(), 6u);
  EXPECT_EQ(device.calls[0].points, (std::vector<DevicePoint>{{-120, 20}, {-120, -20}}));
  EXPECT_EQ(device.calls[2].points, (std::vector<DevicePoint>{{-80, 20}, {-80, -20}}));
  EXPECT_EQ(device.calls[3].points, (std::vector<DevicePoint>{{-120, 20}, {-80, 20}}));
  EXPECT_EQ(device.calls[0].pen.colour, Rgb(1, 2, 3));
  // Lines are drawn with a zero-width pen in the grid's colour, and the pen set before drawing
  // (width 3) is back afterwards.
  EXPECT_EQ(device.calls[0].pen.width, 0);
  EXPECT_EQ(device.GetPen(), previous);

  // Crosses at the nodes of the lists (0, 1) × (0), arms of Size pixels.
  device.calls.clear();
  g.Regular = false;
  g.Rays = false;
  g.Size = 3;
  g.InsertGridX(1, 1.0);
  g.Draw(view, device);
  // Each node gives two arms. The nodes are (0, 0) and (1, 0), which are shifted to device x −100
  // and 0, with arms reaching Size = 3 pixels each way.
  ASSERT_EQ(device.calls.size(), 4u);
  EXPECT_EQ(device.calls[0].points, (std::vector<DevicePoint>{{-103, 0}, {-97, 0}}));
  EXPECT_EQ(device.calls[1].points, (std::vector<DevicePoint>{{-100, -3}, {-100, 3}}));
  EXPECT_EQ(device.calls[2].points, (std::vector<DevicePoint>{{-3, 0}, {3, 0}}));

  // Too dense to show: nothing, and the pen is back.
  device.calls.clear();
  g.Regular = true;
  g.X = g.Y = 0.01;
  // A spacing of 0.01 over extents reaching 1000 is too dense, so nothing is drawn.
  doc.upper = Pt(1000, 1000, 0);
  g.Draw(view, device);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_EQ(device.GetPen(), previous);
}

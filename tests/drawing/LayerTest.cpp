/*
 * Checks a layer's one-line text record and its read-back, the DXF LAYER record a layer writes
 * (flags, colour number and line type name), the run of DXF layer records written for the layer
 * names that entities use, and the table from line-weight index to width in metres. Every expected
 * output is a whole CRLF-terminated string compared exactly. Any change of field order, spacing or
 * number format fails here.
 */
#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"

// A default layer with only its name set writes the name and its default fields on one line, two
// spaces apart. The second half sets seven fields away from their defaults, so a read that dropped
// or swapped any of them would break the equality.
TEST(Layer, TextRecordLineAndRoundTrip) {
  Layer layer;
  layer.Name = "Walls";
  TextWriter out;
  layer.WriteText(out);
  EXPECT_EQ(out.Text(), "Walls  0  2  0  1.000000  1  0  0\r\n");

  Layer custom;
  custom.Name = "Reinf";
  custom.Color = Rgb(0, 128, 255);
  custom.LineThickness = 13;
  custom.LineType = 3;
  custom.LineTypeScale = 2.5;
  custom.Active = false;
  custom.Locked = true;
  custom.Application = true;
  TextWriter written;
  custom.WriteText(written);
  TextStream in;
  in.OpenText(written.Text());
  Layer back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back, custom);
}

TEST(Layer, DxfLayerRecord) {
  Layer layer;
  layer.Name = "Walls";
  layer.Color = Rgb(255, 0, 0);
  layer.Active = false;
  layer.Locked = true;
  DxfWriter out;
  layer.WriteDxf(out);
  // Frozen (1) and locked (4); off: the colour number of red (1) negated.
  EXPECT_EQ(out.Text(),
            "0\r\nLAYER\r\n2\r\nWalls\r\n70\r\n5\r\n62\r\n-1\r\n6\r\nCONTINUOUS\r\n");

  // Each case changes only the line type and the on/off state, with the lock cleared, and checks
  // the tail: flags, colour number, line type name. The table gives 1 → DASH, 2 → DOT and 4 →
  // DASHDOTDOT, while 7 and −1 both give CONTINUOUS. An off layer writes flag 1 and colour −1.
  struct Case { const char* name; int lineType; bool active; const char* tail; };
  const Case cases[] = {
      {"lineType 4", 4, true, "70\r\n0\r\n62\r\n1\r\n6\r\nDASHDOTDOT\r\n"},
      {"lineType 1", 1, true, "70\r\n0\r\n62\r\n1\r\n6\r\nDASH\r\n"},
      {"lineType 7", 7, true, "70\r\n0\r\n62\r\n1\r\n6\r\nCONTINUOUS\r\n"},
      {"a layer is never by layer", -1, true, "70\r\n0\r\n62\r\n1\r\n6\r\nCONTINUOUS\r\n"},
      {"lineType 2", 2, false, "70\r\n1\r\n62\r\n-1\r\n6\r\nDOT\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Layer l = layer;
    l.Locked = false;
    l.Active = c.active;
    l.LineType = c.lineType;
    DxfWriter w;
    l.WriteDxf(w);
    // Only the tail is compared, since every case shares the head with the layer name. On failure
    // the line type and the whole text are printed.
    EXPECT_TRUE(w.Text().ends_with(c.tail)) << c.lineType << "\n" << w.Text();
  }
}

// WriteDxfLayerRecords writes one LAYER record for each distinct name in the named set, looking
// the name up in the layer list. Entry 0's blue appears as colour number 5 and its line type 1 as
// DASH. The application layer ShearPlan is never named, so it never appears.
TEST(Layer, TheLayerTableHoldsEveryLayerTheEntitiesName) {
  // Entry 0 blue and dashed; a user layer red, switched off; an application layer off.
  std::vector<Layer> layers(3);
  layers[0].Name = "Layer001";
  layers[0].Color = Rgb(0, 0, 255);
  layers[0].LineType = 1;
  layers[1].Name = "Notes";
  layers[1].Color = Rgb(255, 0, 0);
  layers[1].Active = false;
  layers[2].Name = "ShearPlan";
  layers[2].Active = false;
  struct Case {
    const char* name;
    std::set<std::string> named;
    std::string records;
  };
  // These three strings are the exact records expected. sections repeats entry0's flags, colour
  // and line type under the unknown name.
  const std::string entry0 = "0\r\nLAYER\r\n2\r\nLayer001\r\n70\r\n0\r\n62\r\n5\r\n6\r\nDASH\r\n";
  const std::string notes = "0\r\nLAYER\r\n2\r\nNotes\r\n70\r\n0\r\n62\r\n1\r\n6\r\nCONTINUOUS\r\n";
  const std::string sections = "0\r\nLAYER\r\n2\r\nJointsSection\r\n70\r\n0\r\n62\r\n5\r\n6\r\nDASH\r\n";
  const Case cases[] = {
      {"none named: no record, an active layer neither", {}, ""},
      {"the active layer an entity names", {"Layer001"}, entry0},
      {"a layer switched off that an entity names is written on", {"Notes"}, notes},
      {"an unknown name gets entry 0's look under its own name", {"JointsSection"}, sections},
      {"another spelling of a listed name is that layer", {"NOTES", "Notes"}, notes},
      {"in list order", {"Notes", "Layer001"}, entry0 + notes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfWriter out;
    WriteDxfLayerRecords(out, layers, c.named);
    EXPECT_EQ(out.Text(), c.records);
  }
  // Without layers there is no look to give an unknown name.
  DxfWriter none;
  // An empty layer list with an unknown name writes nothing at all, not even an empty record.
  WriteDxfLayerRecords(none, {}, {"JointsSection"});
  EXPECT_EQ(none.Text(), "");
}

// Indexes 0 to 13 map to fixed widths. Indexes 14, −1 and 1000 all fall back to 0.00035 m, the
// width of index 3. EXPECT_EQ compares the doubles exactly, so the table must hold these same
// literals.
TEST(Layer, LineWeightToWidth) {
  struct Case { const char* name; int index; double metres; };
  const Case cases[] = {
      {"index 0", 0, 0.00013}, {"index 1", 1, 0.00018}, {"index 2", 2, 0.00025}, {"index 3", 3, 0.00035},
      {"index 4", 4, 0.0005}, {"index 5", 5, 0.0007}, {"index 6", 6, 0.001}, {"index 7", 7, 0.0014},
      {"index 8", 8, 0.002}, {"index 9", 9, 0.0001}, {"index 10", 10, 0.00007}, {"index 11", 11, 0.00005},
      {"index 12", 12, 0.00003}, {"index 13", 13, 0.00001}, {"index 14", 14, 0.00035}, {"index -1", -1, 0.00035},
      {"index 1000", 1000, 0.00035},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineWeightToWidth(c.index), c.metres) << c.index;
  }
}

/*
 * Checks the fixed field order of a dimension style's text record, and that a changed style reads
 * back equal.
 */
#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "drawing/DimensionStyle.h"

TEST(DimensionStyle, RecordOrderAndRoundTrip) {
  TextWriter out;
  DimensionStyle().WriteText(out);
  // ArrowKind third, MeasurementFactor before Decimals.
  EXPECT_EQ(out.Text(),
            "DimStyle  1.000000  0.002000  1  0.001500  0.001500  0.003000  0.001500  1.000000  2  0  0\r\n");

  DimensionStyle s;
  s.Name = "Montak";
  s.Factor = 1.5;
  s.ArrowKind = 4;
  s.TextGap = 0.001;
  s.MeasurementFactor = 1000;
  s.Decimals = 0;
  s.Reserved = 7;
  s.Adaptive = true;
  TextWriter written;
  s.WriteText(written);
  TextStream in;
  in.OpenText(written.Text());
  // back starts from the defaults, so the equality needs the values set on s to come from the
  // record.
  DimensionStyle back;
  back.ReadText(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back, s);
}

/*
 * Checks that a paper setup writes landscape flag, paper size and source as space-separated
 * numbers and reads them back unchanged.
 */
#include <gtest/gtest.h>

#include "app/PaperSetup.h"
#include "base/TextFile.h"

TEST(PaperSetup, Record) {
  const PaperSetup paper{true, 8, 15};
  TextWriter out;
  paper.WriteText(out);
  EXPECT_EQ(out.Text(), "1 8 15 ");
  PaperSetup read;
  TextStream in;
  in.OpenText(out.Text());
  ASSERT_TRUE(read.ReadText(in));
  EXPECT_TRUE(read.Landscape);
  EXPECT_EQ(read.PaperSize, 8);
  EXPECT_EQ(read.PaperSource, 15);

  // Each damaged text fails the read and leaves a fresh setup at portrait, size 9, source 7.
  for (const char* damaged : {"1 8", "2 8 15", "1 8 70000", "1 x 15"}) {
    SCOPED_TRACE(damaged);
    PaperSetup kept;
    TextStream bad;
    bad.OpenText(damaged);
    EXPECT_FALSE(kept.ReadText(bad));
    EXPECT_FALSE(kept.Landscape);
    EXPECT_EQ(kept.PaperSize, 9);
    EXPECT_EQ(kept.PaperSource, 7);
  }
}

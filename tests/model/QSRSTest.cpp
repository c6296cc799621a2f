#include <gtest/gtest.h>

#include <cmath>

#include "base/TextFile.h"
#include "model/ProjectDesign.h"
#include "model/QSRS.h"
#include "TestDesignContext.h"

namespace {

class QSRSTest : public ::testing::Test {
protected:
  TestDesignContext context;
};

bool ReadRecord(QSRS& q, const char* record) {
  TextStream in;
  in.OpenText(record);
  return q.ReadCatalog(in);
}

}  // namespace

TEST_F(QSRSTest, CatalogRecord) {
  QSRS q;
  ASSERT_TRUE(ReadRecord(q, "135 10 30 5 3 300 1"));
  EXPECT_NEAR(q.h, 0.135, 1e-12);
  EXPECT_NEAR(q.d, 0.010, 1e-12);
  EXPECT_NEAR(q.l, 0.3, 1e-12);
  EXPECT_NEAR(q.s, 0.1, 1e-12);
  EXPECT_TRUE(q.Standard);
  QSRS bad;
  EXPECT_FALSE(ReadRecord(bad, "135 10 30 5 0 300 1"));  // no anchors: s = l / 0
  EXPECT_FALSE(ReadRecord(bad, "135 10 30 5 2 0 1"));    // no length: s = 0
  EXPECT_FALSE(ReadRecord(bad, "135 10 30 five 2 300 1"));
  EXPECT_TRUE(bad == QSRS());  // a rejected record changes nothing
}

TEST_F(QSRSTest, CatalogRecordsWithImplausibleValuesAreRefused) {
  // Lengths above 0 and at most 10 m, 1 to 100 anchors: the resistance and the areas divide
  // by s = l / count, the drawings by d and h.
  struct Case {
    const char* name;
    const char* record;
    bool read;
  };
  const Case cases[] = {
      {"plausible", "135 10 30 5 3 300 1", true},
      {"diameter 0", "135 0 30 5 3 300 1", false},
      {"height 0", "0 10 30 5 3 300 1", false},
      {"negative height", "-135 10 30 5 3 300 1", false},
      {"head thickness 0", "135 10 30 0 3 300 1", false},
      {"head diameter beyond 10 m", "135 10 10001 5 3 300 1", false},
      {"length 1e300 mm", "135 10 30 5 3 1e300 1", false},
      {"100 anchors", "135 10 30 5 100 300 1", true},
      {"101 anchors", "135 10 30 5 101 300 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSRS q;
    EXPECT_EQ(ReadRecord(q, c.record), c.read);
    if (c.read) {
      EXPECT_GT(q.s, 0.0);
    } else {
      EXPECT_TRUE(q == QSRS());
    }
  }
  // An element without a spacing (set by hand) resists nothing instead of reading inf.
  QSRS q;
  q.s = 0.0;
  EXPECT_EQ(q.GetShearResistance(1.0, 0.2, 434.8), 0.0);
  EXPECT_EQ(q.GetAreaPerLength(1.0), 0.0);
}

TEST_F(QSRSTest, Designation) {
  const QSRS q;
  EXPECT_EQ(q.GetDesignation(true, true, 0), "QSR-3/10/135-300(50/2x100/50)");
  EXPECT_EQ(q.GetDesignation(true, false, 5), "QSR-5/10/135-500");
  EXPECT_EQ(q.GetDesignation(false, true, 0), "QSR-3/10/135");
}

TEST_F(QSRSTest, FitsClearHeight) {
  QSRS q;  // h 0.135
  QSROptions options;
  struct Case { const char* name; double x; bool roundUp, fits; };
  const Case cases[] = {
      // rounding up: from h − 5.01 mm to h + 0.1 mm; down: from h − 0.1 mm to h + 5.01 mm
      {"up: 5.01 mm below h", 0.12999 + 1e-9, true, true},
      {"up: 0.2 mm above h", 0.1352, true, false},
      {"up: 0.09 mm above h", 0.13509, true, true},
      {"up: 5.1 mm below h", 0.1299, true, false},
      {"down: 0.2 mm below h", 0.1348, false, false},
      {"down: 0.09 mm below h", 0.13491, false, true},
      {"down: 5.01 mm above h", 0.14001, false, true},
      {"down: 5.1 mm above h", 0.1401, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options.bRoundUphA = c.roundUp;
    EXPECT_EQ(q.Fits(c.x, options), c.fits) << c.x << " " << c.roundUp;
  }
  options.bStandard = true;
  q.Standard = false;
  EXPECT_FALSE(q.Fits(0.135, options));
}

TEST_F(QSRSTest, SpacingsResistanceAndDistance) {
  const QSRS q;
  EXPECT_NEAR(q.GetMaxSpacing(0.4, 30), 0.32, 1e-12);
  EXPECT_NEAR(q.GetMaxSpacing(0.5, 30), 0.3, 1e-12);
  EXPECT_NEAR(q.GetMaxSpacing(0.5, 50), 0.2, 1e-12);
  QSROptions options;
  EXPECT_NEAR(q.GetMaxTransverseSpacing(0.3, 30, options), 0.3, 1e-12);
  EXPECT_NEAR(q.GetMaxTransverseSpacing(0.9, 30, options), 0.8, 1e-12);
  EXPECT_NEAR(q.GetMaxTransverseSpacing(0.9, 55, options), 0.6, 1e-12);
  options.bReinf50 = true;
  EXPECT_NEAR(q.GetMaxTransverseSpacing(0.3, 30, options), 0.45, 1e-12);

  // 0.01² · π / 4 / 0.1 / 0.2 · 1.0 · 0.2 · 434.78 · 1000 = 3.926991e-3 · 86956 = 341.4754
  EXPECT_NEAR(q.GetShearResistance(1.0, 0.2, 434.78), 341.4754, 1e-3);
  // 7.853982e-5 / 0.1 / 2 = 3.926991e-4
  EXPECT_NEAR(q.GetAreaPerLength(2.0), 3.926991e-4, 1e-9);

  EXPECT_EQ(q.GetDistanceE2(19.99), 0.5);
  EXPECT_EQ(q.GetDistanceE2(20.0), 0.012);
  EXPECT_EQ(q.GetDistanceE2(50.0), 0.008);
}

// The smallest edge distance grows with the anchor diameter in every strength band: the
// 25 mm anchor takes the largest distances of its row (1.25 times the 20 mm one, cut to
// whole millimetres: 17 → 21, 19 → 23, 21 → 26, 25 → 31 mm), and a diameter the table
// does not list (15 mm) gives 0.5 m, as 25 mm did before.
TEST_F(QSRSTest, EdgeDistanceGrowsWithTheAnchorDiameter) {
  const double diameters[] = {0.010, 0.012, 0.014, 0.016, 0.018, 0.020, 0.025};
  const struct {
    const char* name;
    double fck;
    double expected[7];
  } bands[] = {
      {"C50/60", 50.0, {0.008, 0.010, 0.012, 0.013, 0.015, 0.017, 0.021}},
      {"C40/50", 40.0, {0.009, 0.011, 0.013, 0.015, 0.017, 0.019, 0.023}},
      {"C30/37", 30.0, {0.011, 0.013, 0.015, 0.017, 0.019, 0.021, 0.026}},
      {"C25/30", 25.0, {0.012, 0.015, 0.017, 0.020, 0.023, 0.025, 0.031}},
  };
  for (const auto& band : bands) {
    SCOPED_TRACE(band.name);
    double previous = 0.0;
    for (int i = 0; i < 7; ++i) {
      QSRS q;
      q.d = diameters[i];
      EXPECT_EQ(q.GetDistanceE2(band.fck), band.expected[i]) << q.d;
      EXPECT_GT(q.GetDistanceE2(band.fck), previous) << q.d;
      previous = q.GetDistanceE2(band.fck);
    }
    EXPECT_EQ(std::floor(band.expected[5] * 1.25 * 1000.0 + 1e-9) / 1000.0, band.expected[6]);
    QSRS unlisted;
    unlisted.d = 0.015;
    EXPECT_EQ(unlisted.GetDistanceE2(band.fck), 0.5);
  }
}

TEST_F(QSRSTest, RowsAndTiledAnchors) {
  EXPECT_EQ(CountQSRSRows(22, false, false), 1);
  EXPECT_EQ(CountQSRSRows(5, true, false), 3);
  EXPECT_EQ(CountQSRSRows(7, false, true), 3);
  EXPECT_EQ(CountQSRSRows(3, false, false), 1);
  // A mixed line adds up to n anchors for every n from 4 to 21.
  for (int n = 4; n <= 21; ++n) {
    int sum = 0;
    for (int j = 0; j < CountQSRSRows(n, false, false); ++j) sum += GetTiledElementAnchors(j, n);
    EXPECT_EQ(sum, n) << n;
  }
  EXPECT_EQ(GetTiledElementAnchors(0, 2), 2);
}

TEST_F(QSRSTest, OptionsRecord) {
  QSROptions o;
  o.bTop = false;
  o.bStandard = true;
  TextWriter out;
  o.WriteText(out, 0.012);
  EXPECT_EQ(out.Text(), "[QSRS]\r\nbTop SeldA bRoundUphA bTiled bReinf50 bStandard\r\n0 0.012000 1 1 0 1\r\n");

  struct Case { const char* name; double version; bool read, standard; };
  const Case cases[] = {
      {"version 2021.025", 2021.025, true, true}, {"version 2021.0201", 2021.0201, true, false},
      {"version 2020.0091", 2020.0091, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextStream in;
    in.OpenText("[SELMONTAK]\r\n" + out.Text());
    QSROptions back;
    double seldA = 0.0;
    EXPECT_EQ(back.ReadText(in, c.version, seldA), c.read) << c.version;
    EXPECT_EQ(back.bTop, !c.read);
    EXPECT_EQ(back.bStandard, c.standard);
    EXPECT_DOUBLE_EQ(seldA, c.read ? 0.012 : 0.0);  // a double, not 0.012f
  }

  // A new document's reset of its project design sets the options back.
  ProjectDesign project;
  project.QsrOptions = o;
  project.Reset();
  EXPECT_TRUE(project.QsrOptions.bTop);
  EXPECT_FALSE(project.QsrOptions.bStandard);
}

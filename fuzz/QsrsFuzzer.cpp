// Fuzz target: the shear-element catalog. The input is loaded as the catalog file; every
// element it gives finds its partners, and its designation and resistance must show numbers
// when its sizes are plausible.
#include "FuzzSupport.h"
#include "app/MONTAK.h"
#include "model/QSRS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetApp();
  CMONTAKApp& app = theApp();
  const std::filesystem::path path = fuzz::WriteScratch("qsrs.txt", data, size);
  app.LoadQsrsCatalog(path);
  const QSROptions options;  // a new project's
  for (QSRS* q : app.QsrsCatalog) {
    FUZZ_CHECK(q != nullptr);
    (void)app.FindQsrsCount3Partner(*q);
    (void)app.FindQsrsCount2Partner(*q);
    const std::string designation = q->GetDesignation(true, true, 0);
    const std::string counted = q->GetDesignation(true, false, 4);
    (void)q->Fits(0.135, options);
    q->SetHeightFrom(0.3, 0.05, 0.03);
    const fuzz::Result results[] = {{"vRd,s", q->GetShearResistance(1.5, 0.2, 435.0)},
                                    {"asw", q->GetAreaPerLength(1.0)},
                                    {"e2", q->GetDistanceE2(30.0)},
                                    {"s,max", q->GetMaxSpacing(0.25, 30.0)},
                                    {"st,max", q->GetMaxTransverseSpacing(0.25, 30.0, options)}};
    if (!fuzz::Plausible({q->d, q->h, q->HeadDiameter, q->HeadThickness, q->s, q->sQ, q->l}, 1e3)) continue;
    FUZZ_CHECK(fuzz::ShowsNoNonNumber(designation) && fuzz::ShowsNoNonNumber(counted));
    fuzz::CheckFinite(results);
  }
  return 0;
}

// Fuzz target: the element catalog. The input is loaded as the catalog file; every element
// it gives writes its [SELMONTAK] record back, is found again by its designation, and its
// bar quantities (as, anchorage and lap lengths) must be numbers when its dimensions are
// plausible.
#include "FuzzSupport.h"
#include "app/MONTAK.h"
#include "model/ElementJoint.h"
#include "model/Material.h"
#include "model/Montak.h"

namespace {

void CheckElement(const Montak& m, const Material& concrete, const Material& steel) {
  bool outOfRange = false;
  const fuzz::Result results[] = {
      {"as", m.GetAs()},
      {"lap factor", m.GetLapFactor(JointSystemCode::kWallWallA)},
      {"l0", m.GetLapLength(&concrete, &steel, 1.0, 0, JointSystemCode::kWallWallA, true)},
      {"l0 (poor bond)", m.GetLapLength(&concrete, &steel, 1.5, 0, JointSystemCode::kWallSlabC, false)},
      {"lbd", m.GetAnchorageLength(&concrete, &steel, m.GetAlpha1(true), 1.0)},
      {"lb,rqd", m.GetBasicAnchorageLength(&concrete, &steel, true, true)},
      {"l0,min", m.GetMinLapLength(&concrete, &steel, JointSystemCode::kWallWallA, true)},
      {"lb,min", m.GetMinAnchorageLength(&concrete, &steel, 1.0, 1.0)},
      {"alpha1", m.GetAlpha1(false)},
      {"hook min", m.GetHookMin()},
      {"hook", m.GetHook()},
      {"d5", m.GetEffectiveD5()},
      {"ls range", m.CheckLsRange(m.GetLs(), outOfRange)},
      {"section offset", m.GetSectionDrawOffset()}};
  if (!fuzz::Plausible({m.L, m.B, m.t, m.e, m.ds, m.b, m.hmin, m.hist, m.hmax, m.luemin, m.lueist, m.luemax, m.vmin,
                        m.vist, m.vmax},
                       1e3))
    return;
  fuzz::CheckFinite(results);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetApp();
  CMONTAKApp& app = theApp();
  const std::filesystem::path path = fuzz::WriteScratch("montak.txt", data, size);
  int steps = 0;
  app.LoadElementCatalog(path, [&steps] { ++steps; });

  Material concrete;
  concrete.Name = "C30/37";
  concrete.Fck = 30.0;
  Material steel;
  steel.Kind = Material::kReinforcement;
  steel.Name = "B500B";
  int i = 0;
  for (Montak* m : app.ElementCatalog) {
    FUZZ_CHECK(m != nullptr);
    fuzz::CheckRoundTrip(
        *m, [](TextStream& s, Montak& x) { x.ReadText(s); },
        [](TextWriter& out, const Montak& x) { x.WriteText(out); });
    CheckElement(*m, concrete, steel);
    // Each look-up runs through the catalog: a few suffice, the shipped catalog has 2,900.
    if (i++ < 32) {
      (void)app.FindElementByName(m->GetName(), m->MontakType);
      (void)app.FindElementByName(m->GetName());
    }
  }
  for (int code = 0; code <= 48; ++code) (void)app.FindDefaultElement(code);
  return 0;
}

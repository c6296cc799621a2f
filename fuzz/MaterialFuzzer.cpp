// Fuzz target: the material file. The input is loaded as the material file; every class
// it gives writes its record back, and its design strengths must be numbers when its own
// values and the file's factors are plausible.
#include "FuzzSupport.h"
#include "app/MONTAK.h"
#include "model/Material.h"
#include "model/ProjectDesign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetApp();
  CMONTAKApp& app = theApp();
  const std::filesystem::path path = fuzz::WriteScratch("material.txt", data, size);
  app.LoadMaterials(path);

  const PartialFactors& f = app.Factors;
  const bool factors = fuzz::Plausible({f.AlphaCC, f.AlphaCT, f.GammaC, f.GammaS, f.SteelReduction}, 1e3);
  for (ObjectPtrVector<Material>* list : {&app.ConcreteList, &app.SteelList}) {
    for (Material* m : *list) {
      FUZZ_CHECK(m != nullptr);
      fuzz::CheckRecordRoundTrip(*m);
      const fuzz::Result values[] = {{"fcd", m->GetFcd()},
                                     {"fctm", m->GetFctm()},
                                     {"fctk", m->GetFctk()},
                                     {"fctd", m->GetFctd()},
                                     {"fctd,red", m->GetFctdReduced()},
                                     {"fbd", m->GetFbd(true)},
                                     {"fbd (poor bond)", m->GetFbd(false)},
                                     {"fyd", m->GetFyd()},
                                     {"fyd,red", m->GetFydRed()},
                                     {"nu (corbel)", m->GetNu(true)},
                                     {"nu", m->GetNu(false)},
                                     {"lb", m->GetAnchorageLength(0.01)}};
      const bool strengths = m->Kind == Material::kConcrete ? m->Fck > 0 && fuzz::Plausible({m->Fck}, 1e3)
                                                           : fuzz::Plausible({m->Fyk, m->Fyk2}, 1e4);
      if (factors && strengths) fuzz::CheckFinite(values);
    }
  }
  // The classes a joint of no document designs with.
  (void)app.FindConcrete(DefaultProjectDesign().ConcreteName);
  (void)app.FindReinforcement(DefaultProjectDesign().SteelName);
  return 0;
}

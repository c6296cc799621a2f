// Times the design of one joint of each system on the shipped catalog: the element choice
// and the design run on every keystroke of the input page, so each should stay well under
// 100 µs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MONTAK.h"
#include "model/Joint.h"
#include "model/JointDocument.h"
#include "model/JointSystems.h"
#include "model/ProjectDesign.h"
#include "inputrules/ElementChoice.h"

namespace {

class BenchDocument : public JointDocument {
public:
  double GetSectionScale() const override { return 0.2; }
  std::string GetReportText(int) const override { return {}; }
};

BenchDocument document;
// The project the benchmarked joints belong to: the default design, with the document above.
ProjectDesign project;

// The program's data as it ships: materials, element catalog and shear-element catalog.
void LoadShippedData() {
  static bool loaded = false;
  if (loaded) return;
  const std::filesystem::path root = MONTAK_SOURCE_DIR;
  CMONTAKApp& app = theApp();
  app.LoadMaterials(root / "material" / "material.txt");
  app.LoadElementCatalog(root / "section" / "montak.txt");
  app.LoadQsrsCatalog(root / "section" / "qsrs.txt");
  project.Document = &document;
  loaded = true;
}

// The system of a benchmark's argument: the row at that place, from 0.
JointSystemCode SystemOfArgument(std::int64_t place) {
  for (const JointSystemCode system : JointSystemCodes())
    if (place-- == 0) return system;
  return JointSystemCode::kNone;
}

// One design run as the input page makes it: the element choice, then the design.
void BM_SelectAndDesign(benchmark::State& state) {
  LoadShippedData();
  const JointSystemCode system = SystemOfArgument(state.range(0));
  const auto joint = MakeJointOfSystem(system);
  joint->SetProject(&project);
  joint->vz = 50.0;
  joint->Length = 4.9;
  joint->SetStandardPieces(false, joint->Layout().SL800);
  for (auto _ : state) {
    joint->SelectElement(0, -1, -1);
    joint->Design();
    benchmark::DoNotOptimize(joint->Layout().ElementLengths.GetCount());
  }
  state.SetLabel(joint->ElementName);
}
BENCHMARK(BM_SelectAndDesign)->DenseRange(0, kSystemCount - 1)->Unit(benchmark::kMicrosecond);

// The checks that the input page's result list asks for its element.
void BM_Resistances(benchmark::State& state) {
  LoadShippedData();
  const JointSystemCode system = SystemOfArgument(state.range(0));
  const auto joint = MakeJointOfSystem(system);
  joint->SetProject(&project);
  joint->vz = 50.0;
  for (auto _ : state) {
    const Montak* e = &joint->Element;
    double sum = joint->GetGoverningResistance(e, 1, 0) + joint->GetConcreteShearResistance(e) +
                 joint->GetMinConcreteShearResistance(e) + joint->GetMaxShearResistance(e) +
                 joint->GetMomentResistance(e) + joint->GetUtilisation(e, 1, 0);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Resistances)->DenseRange(0, kSystemCount - 1)->Unit(benchmark::kMicrosecond);

// The input page's design run with its result list: the catalog walk over the candidates of
// one kind (the first that fits, or every candidate with show all), each judged on the joint.
void BM_ResultList(benchmark::State& state) {
  LoadShippedData();
  const JointSystemCode system = SystemOfArgument(state.range(0));
  const bool showAll = state.range(1) != 0;
  const auto joint = MakeJointOfSystem(system);
  joint->SetProject(&project);
  joint->vz = 50.0;
  const ElementChoiceInput input = GetElementChoiceInput(system, *joint, 0, 1, 1, showAll, true);
  std::size_t rows = 0;
  for (auto _ : state) {
    const ElementChoiceResult run = RunElementChoice(*joint, input, theApp().ElementCatalog);
    rows = run.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK(BM_ResultList)->ArgsProduct({benchmark::CreateDenseRange(0, kSystemCount - 1, 1), {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

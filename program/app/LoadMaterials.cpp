// CMONTAKApp: the material file (concrete and steel classes, partial factors).
#include <memory>

#include "app/MONTAK.h"
#include "base/DataFileWarning.h"
#include "base/TextFile.h"

namespace {

// Reads one head value of a section into factor. A value of 0 or below would divide by zero
// in the strengths: it is refused with a warning and the factor keeps its value.
bool ReadFactor(TextStream& in, double& factor, const char* name, const std::string& section, int language) {
  double v = 0;
  if (!in.Number(v)) return false;
  if (v <= 0.0) {
    ShowDataFileWarning(language, in.Path(), DataFileFault::kFactorNotPositive, {section, 0, name});
    return true;
  }
  factor = v;
  return true;
}

// Reads count material records into list; stops at the first record that does not read.
void ReadMaterials(TextStream& in, ObjectPtrVector<Material>& list, const std::string& section, int language) {
  const int count = ReadSectionCount(in, section, language);
  for (int i = 0; i < count; ++i) {
    auto material = std::make_unique<Material>();
    if (!material->ReadText(in)) {
      ShowDataFileWarning(language, in.Path(), DataFileFault::kMaterialUnreadable, {section, i + 1});
      in.Clear();
      return;
    }
    if (material->Kind == Material::kConcrete && material->Fck <= 0.0) {
      ShowDataFileWarning(language, in.Path(), DataFileFault::kConcreteWithoutStrength, {section, i + 1, material->Name});
      continue;
    }
    list.Add(std::move(material));
  }
}

}  // namespace

bool CMONTAKApp::LoadMaterials(const std::filesystem::path& path) {
  TextStream in;
  if (!in.Open(path)) {
    ShowNotOpened(path, in.Error());
    return false;
  }
  std::string word;
  if (!in.Word(word) || word != "Material") return false;

  if (FindSection(in, "[CONCRETE]", 2)) {
    const std::string section = "[CONCRETE]";
    if (ReadFactor(in, Factors.AlphaCC, "αcc", section, GuiLanguage) &&
        ReadFactor(in, Factors.AlphaCT, "αct", section, GuiLanguage) &&
        ReadFactor(in, Factors.GammaC, "γc", section, GuiLanguage)) {
      ReadMaterials(in, ConcreteList, section, GuiLanguage);
    } else {
      ShowDataFileWarning(GuiLanguage, path, DataFileFault::kFactorsUnreadable, {section});
      in.Clear();
    }
  }
  if (FindSection(in, "[REINFORCEMENT]", 2)) {
    const std::string section = "[REINFORCEMENT]";
    if (ReadFactor(in, Factors.GammaS, "γs", section, GuiLanguage) &&
        ReadFactor(in, Factors.SteelReduction, "red", section, GuiLanguage)) {
      ReadMaterials(in, SteelList, section, GuiLanguage);
    } else {
      ShowDataFileWarning(GuiLanguage, path, DataFileFault::kFactorsUnreadable, {section});
      in.Clear();
    }
  }
  return true;
}

// CMONTAKApp: the element catalog file.
#include <memory>

#include "app/MONTAK.h"
#include "base/DataFileWarning.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"

namespace {

// The type sections in reading order, one group per progress step of the splash window.
const std::initializer_list<int> kCatalogGroups[] = {
    {6, 7}, {11, 35, 42}, {45, 39, 46, 44}, {19, 23, 24, 47, 48}, {26, 32}, {3}};

}  // namespace

bool CMONTAKApp::LoadElementCatalog(const std::filesystem::path& path, const std::function<void()>& stepProgress) {
  auto step = [&stepProgress] {
    if (stepProgress) stepProgress();
  };
  if (path.empty()) return false;
  TextStream in;
  if (!in.Open(path)) return true;  // no catalog: the splash window closes as usual
  std::string word;
  for (int i = 0; i < 6; ++i) in.Word(word);
  if (in.Failed() || word != "MONTAK") {
    ShowDataFileWarning(GuiLanguage, path, DataFileFault::kNotElementCatalog);
    return true;
  }

  if (FindSection(in, "[INFO]", 1)) {
    Info.SetFirm(in.ReadLine());
    Info.SetNotice(in.ReadLine());
    Info.SetWeb(0, in.ReadLine());
    Info.SetEmail(0, in.ReadLine());
    Info.SetHotline(0, in.ReadLine());
    Info.SetWeb(1, in.ReadLine());
    Info.SetEmail(1, in.ReadLine());
    Info.SetHotline(1, in.ReadLine());
    bool flag = false;
    if (in.Flag(flag)) Info.SetSecondFlag(flag);
    in.Clear();
  }
  if (FindSection(in, "[UPDATES]", 1) && in.Word(word)) Settings.UpdateBase[1] = word;
  in.Clear();

  ElementCatalog.Clear(true);
  step();
  for (const auto& group : kCatalogGroups) {
    for (int code : group) ReadCatalogSection(in, code);
    step();
  }

  if (FindSection(in, "[DEFAULT]", 2)) {
    const int count = ReadSectionCount(in, "[DEFAULT]", GuiLanguage);
    for (int i = 0; i < count; ++i) {
      std::string key, name;
      if (!in.Word(key) || !in.Word(name)) {
        ShowDataFileWarning(GuiLanguage, path, DataFileFault::kDefaultEntryMissing, {"[DEFAULT]", i + 1});
        break;
      }
      const int code = ParseTypeKey(key);
      if (code == 0 && key != "T00") {
        ShowDataFileWarning(GuiLanguage, path, DataFileFault::kUnknownType, {"[DEFAULT]", i + 1, key});
        continue;
      }
      SetDefaultElementName(code, key + " " + name);
    }
  }
  step();
  return true;
}

void CMONTAKApp::ReadCatalogSection(TextStream& in, int typeCode) {
  // Names are appended piece by piece here: g++ 12 at -O3 warns falsely (-Wrestrict) on a
  // string built by inserting in front of a temporary ("[" + GetSectionKey(…)).
  std::string section = "[";
  section += GetSectionKey(typeCode);
  section += "]";
  in.Clear();
  if (!FindSection(in, section, 2)) return;
  const int count = ReadSectionCount(in, section, GuiLanguage);
  bool first = true;  // the first element read names the type's default
  for (int i = 0; i < count; ++i) {
    auto element = std::make_unique<Montak>();
    element->MontakType = typeCode;
    // A record that starts with a section name lies beyond the section: the count was too large.
    const bool read = element->ReadCatalog(in);
    if (in.Failed() || element->MainName.rfind('[', 0) == 0) {
      ShowDataFileWarning(GuiLanguage, in.Path(), DataFileFault::kElementUnreadable, {section, i + 1});
      in.Clear();
      return;
    }
    if (!read) {  // a whole record with a length no element has: skipped, the next one is read
      ShowDataFileWarning(GuiLanguage, in.Path(), DataFileFault::kElementLength, {section, i + 1});
      continue;
    }
    // The elements of type 3 are named by their inner width too: 25-150 with b 0.09 is 25-150-90.
    if (typeCode == 3) {
      element->Name += "-";
      element->Name += FormatInt(RoundToInt(element->b * 1000.0));
    }
    if (first) SetDefaultElementName(typeCode, element->GetDesignation());
    first = false;
    ElementCatalog.Add(std::move(element));
  }
}

// CMONTAKApp: the shear-element catalog file.
#include <memory>

#include "app/MONTAK.h"
#include "base/DataFileWarning.h"
#include "base/TextFile.h"

void CMONTAKApp::LoadQsrsCatalog(const std::filesystem::path& path) {
  if (path.empty()) return;
  TextStream in;
  if (!in.Open(path)) return;
  std::string word;
  for (int i = 0; i < 4; ++i) in.Word(word);
  if (in.Failed() || word != "QSR-S") {
    ShowDataFileWarning(GuiLanguage, path, DataFileFault::kNotShearCatalog);
    return;
  }
  QsrsCatalog.Clear(true);
  QsrsList2.Clear(true);
  const std::string section = "[QSR-S_RIBBED]";
  if (!FindSection(in, section, 2)) return;
  const int count = ReadSectionCount(in, section, GuiLanguage);
  for (int i = 0; i < count; ++i) {
    auto element = std::make_unique<QSRS>();
    const bool read = element->ReadCatalog(in);
    if (in.Failed()) {
      ShowDataFileWarning(GuiLanguage, path, DataFileFault::kShearElementUnreadable, {section, i + 1});
      return;
    }
    if (!read) {  // a whole record that no element can have: skipped, the next one is read
      ShowDataFileWarning(GuiLanguage, path, DataFileFault::kShearElementRecord, {section, i + 1});
      continue;
    }
    element->InCatalog = true;
    QsrsCatalog.Add(std::move(element));
  }
}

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
    ShowDataFileWarning(path, "it is not a shear-element catalog (its fourth word is not QSR-S)",
                        "The catalog is not used: designs with shear elements cannot be made.");
    return;
  }
  QsrsCatalog.Clear(true);
  QsrsList2.Clear(true);
  const std::string section = "[QSR-S_RIBBED]";
  if (!FindSection(in, section, 2)) return;
  const int count = ReadSectionCount(in, section);
  for (int i = 0; i < count; ++i) {
    auto element = std::make_unique<QSRS>();
    const bool read = element->ReadCatalog(in);
    if (in.Failed()) {
      ShowDataFileWarning(path, "element " + std::to_string(i + 1) + " of " + section + " cannot be read",
                          "It and the elements after it are not used.");
      return;
    }
    if (!read) {  // a whole record that no element can have: skipped, the next one is read
      ShowDataFileWarning(path, "element " + std::to_string(i + 1) + " of " + section +
                                    " has no anchors, or a length that is not above 0 or lies beyond 10 m");
      continue;
    }
    element->InCatalog = true;
    QsrsCatalog.Add(std::move(element));
  }
}

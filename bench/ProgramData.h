#pragma once
// The program's data files from the source tree, loaded into the application as a start
// does (language, materials, element and QSR catalogs), with no remembered folders and no
// document switching. A benchmark's own settings follow.
#include <filesystem>

#include "app/MONTAK.h"

inline void LoadProgramData() {
  const std::filesystem::path root = MONTAK_SOURCE_DIR;
  CMONTAKApp& app = theApp();
  app.Settings.SetExePath(root.string());
  app.LoadLanguageFile();
  app.LoadMaterials(root / "material" / "material.txt");
  app.LoadElementCatalog(root / "section" / "montak.txt");
  app.LoadQsrsCatalog(root / "section" / "qsrs.txt");
  app.Settings.DefaultFilePath.clear();
  app.Settings.ProjectFilePath.clear();
  app.DocumentSwitching = false;
}

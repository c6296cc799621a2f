/*
 * Prepares fontconfig for the picture tests and gives them an output folder. PinTestFonts points
 * FONTCONFIG_FILE at the build's configuration, lists every font file fontconfig offers, and
 * reports no fonts or the first file whose name does not begin with "DejaVu". PictureFolder
 * creates the build's picture folder when needed.
 */
#include "TestFonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

std::string PinTestFonts() {
  // The final 1 overwrites any FONTCONFIG_FILE already set in the environment.
  setenv("FONTCONFIG_FILE", MONTAK_TEST_FONTS_CONF, 1);
  // The current configuration: read from the file now unless fontconfig started earlier.
  FcConfig* config = FcConfigGetCurrent();
  if (!config) return "fontconfig has no configuration";
  FcPattern* any = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(config, any, objects);
  std::string problem;
  if (!fonts || fonts->nfont == 0) problem = "no test fonts: is fonts-dejavu-core installed?";
  // Stops at the first problem; fonts without a string FC_FILE are skipped.
  for (int i = 0; fonts && i < fonts->nfont && problem.empty(); ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    const std::string name = std::filesystem::path(reinterpret_cast<const char*>(file)).filename().string();
    // rfind at position 0 is a prefix test on the file name.
    if (name.rfind("DejaVu", 0) != 0)
      problem = "fontconfig started before the test fonts were pinned: it offers " + name;
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(any);
  return problem;
}

std::filesystem::path PictureFolder() {
  const std::filesystem::path folder = MONTAK_PICTURE_FOLDER;
  std::error_code ignored;
  // Any error is ignored, and the folder path is returned regardless.
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

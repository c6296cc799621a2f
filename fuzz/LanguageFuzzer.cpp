// Fuzz target: the language files. The input is written as the English, German and
// Croatian file of a scratch install folder and the language table is loaded from them;
// every text of the table is one line of the file, without its line end.
#include "FuzzSupport.h"
#include "app/MONTAK.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMONTAKApp& app = theApp();
  app.Settings.SetExePath((fuzz::ScratchFolder() / "install").string());
  for (int column = 0; column < 3; ++column) {
    const std::filesystem::path path = app.Settings.GetLanguageFilePath(column);
    fuzz::WriteScratch(std::filesystem::relative(path, fuzz::ScratchFolder()), data, size);
  }
  app.LoadLanguageFile();
  for (unsigned n = 0; n <= app.Texts.size(); ++n) {
    for (app.GuiLanguage = 0; app.GuiLanguage < 3; ++app.GuiLanguage)
      FUZZ_CHECK(app.GetText(n).find_first_of("\r\n") == std::string::npos);
  }
  app.GuiLanguage = 0;
  return 0;
}

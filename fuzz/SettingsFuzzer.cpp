// Fuzz target: the settings file. The input is loaded as the settings file; the view
// settings it gives are used by the drawing objects (grips, hit regions), the paths it
// gives are built, and the settings saved and loaded again must save the same file.
#include <fstream>
#include <iterator>
#include <vector>

#include "DrawBench.h"
#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "drawing/DrawBar.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawTxt.h"
#include "model/JointSystems.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads the settings from one file into a fresh application object and saves them into a
// copy of it at another place; gives what was saved.
std::string LoadAndSave(const std::filesystem::path& from, const std::filesystem::path& to) {
  ResetApp();
  theApp().Registry.SetFile(from);
  theApp().LoadSettings();
  // A save writes what changed since the read into the file as it is now: the copy of the
  // file read is that file.
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  theApp().Registry.SetFile(to);
  theApp().SaveSettings();
  return ReadFile(to);
}

// Every system's code and the code of none.
std::vector<JointSystemCode> FuzzedSystemCodes() {
  std::vector<JointSystemCode> codes{JointSystemCode::kNone};
  for (const JointSystem& system : kJointSystems) codes.push_back(system.code);
  return codes;
}

void UsePaths(const AppSettings& s) {
  (void)s.GetBrowserPath();
  (void)s.GetMaterialFilePath();
  (void)s.GetElementCatalogPath();
  (void)s.GetQsrsCatalogPath();
  (void)s.GetSectionFilePath();
  (void)s.GetWarmPath();
  (void)s.GetUpdateTitle();
  for (int base : {0, 1}) (void)s.GetUpdateUrl(base, base == 1);
  for (int language = -1; language <= 6; ++language) {
    (void)s.GetLanguageFilePath(language);
    (void)s.GetHelpFilePath(language);
    (void)s.GetLicenceAgreementPath(language);
    (void)s.GetLanguageLogoPath(language);
  }
  (void)s.GetSplashImagePath();
  (void)s.GetReportPath();
  (void)s.GetReportImage1Path(true);
  (void)s.GetReportImage2Path(false);
  (void)s.GetLogoPath();
  (void)s.GetReportLogoPath();
  (void)s.GetVKPLogoPath();
  (void)s.GetCodeLogoPath();
  bool small = true;
  for (const JointSystemCode system : FuzzedSystemCodes()) {
    small = !small;
    (void)s.GetElementPicturePath(system, 6, small);
    (void)s.GetDetailDrawingPath(system, 1);
    (void)s.GetDetailPdfPath(system);
    (void)s.GetPhotoPath(system);
  }
  (void)(s.IsBrowserWord() || s.IsBrowserWriter() || s.IsBrowserNetscape() || s.IsBrowserInternetExplorer() ||
         s.IsBrowserFirefox() || s.IsBrowserHtmlHelp() || s.IsBrowserOther());
}

// The objects whose grips and hit regions take their sizes from the view settings, which
// the view answers as the program's drawing view does.
void DrawWithViewSettings(const ViewSettings& settings) {
  fuzz::DrawBench bench;
  bench.view.gripSize = settings.GripSize;
  bench.view.circleVertices = settings.CircleVertices;
  DrawPoint point;
  point.Mode = 17;
  point.SetPoint(Pt(0.5, 0.5, 0));
  bench.Exercise(point);
  DrawTxt text;
  text.SetText("vEd");
  text.SetPosition(Pt(1, 1, 0));
  bench.Exercise(text);
  DrawBar bar;
  bar.SetPosition(Pt(0, 0, 0));
  bar.RoundEnds = true;
  bench.Exercise(bar);
  DrawLine line;
  line.SetPoints(Pt(-1, 0, 0), Pt(1, 1, 0));
  bench.Exercise(line);
  DrawLinearDimension dim;
  dim.SetExtLineOrigin1(Pt(0, 0, 0));
  dim.SetExtLineOrigin2(Pt(2, 0, 0));
  dim.SetDimLineLocation(Pt(1, -0.5, 0));
  bench.Exercise(dim);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path input = fuzz::WriteScratch("settings/input.conf", data, size);

  // The store alone: what it saves, it loads and saves again unchanged.
  SettingsStore store(input);
  store.Load();
  const std::filesystem::path storeA = fuzz::ScratchFolder() / "settings/storeA.conf";
  const std::filesystem::path storeB = fuzz::ScratchFolder() / "settings/storeB.conf";
  store.SetFile(storeA);
  FUZZ_CHECK(store.Save());
  SettingsStore again(storeA);
  FUZZ_CHECK(again.Load());
  again.SetFile(storeB);
  FUZZ_CHECK(again.Save());
  FUZZ_CHECK(ReadFile(storeA) == ReadFile(storeB));

  ResetApp();
  theApp().Registry.SetFile(input);
  theApp().LoadSettings();
  UsePaths(theApp().Settings);
  DrawWithViewSettings(theApp().View);

  // The program's settings: saved, loaded by the next start and saved again, unchanged.
  const std::string first = LoadAndSave(input, fuzz::ScratchFolder() / "settings/saved1.conf");
  const std::string second =
      LoadAndSave(fuzz::ScratchFolder() / "settings/saved1.conf", fuzz::ScratchFolder() / "settings/saved2.conf");
  FUZZ_CHECK(first == second);
  ResetApp();
  return 0;
}

// Start-up and end of the run of the application object.
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "app/CommandLineInfo.h"
#include "app/LanguageChoice.h"
#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "app/ResourceLibrary.h"
#include "base/Messages.h"
#include "base/TextFile.h"

namespace {

// Step 5: the interface language, and the resource archive of English or Croatian. An
// archive that is missing or does not load leaves the German resources while GuiLanguage keeps the
// chosen language, so the language table follows the choice. False: dialog cancelled.
bool ChooseLanguage(CMONTAKApp& app, const std::string& commandLine, StartupHost& host) {
  LanguageChoice choice;
  if (AsksForLanguage(commandLine, app.Settings.Start)) {
    int index = PreselectedLanguage(UserLocaleName());
    bool standard = false;
    if (!host.AskLanguage(index, standard)) return false;
    choice = LanguageFromDialog(index);
    if (standard) app.Settings.SetStart(StartSwitchForChoice(index));  // saved with the settings
  } else {
    choice = LanguageFromKey(LanguageKey(commandLine, app.Settings.Start));
  }
  app.GuiLanguage = choice.guiLanguage;
  if (!choice.library.empty()) app.ResourceModule = FindResourceArchive(AppSettings::ProgramFolder(), choice.library);
  // The interface takes its resources from the archive, or the German ones built in.
  host.UseResources(app.ResourceModule);
  host.UseToolkitLanguage(GetLanguageCode());
  return true;
}

// A word of the command line that is not UTF-8 text: the file it names is neither opened nor
// printed, and the message shows its bytes.
std::string NotUtf8Message(const std::string& word, bool print, bool english) {
  const std::string shown = "\"" + EscapeNonUtf8(word) + "\"";
  if (english)
    return std::string(print ? "Nothing was printed" : "No file was opened") + ": the command line names " + shown +
           ", which is not UTF-8 text (a file name in another encoding). Rename the file and " +
           (print ? "print" : "open") + " it again.";
  return std::string(print ? "Es wurde nichts gedruckt" : "Es wurde keine Datei ge\xC3\xB6" "ffnet") +
         ": Die Befehlszeile nennt " + shown +
         ", das ist kein UTF-8-Text (ein Dateiname in einer anderen Kodierung). Benennen Sie die Datei um und " +
         (print ? "drucken" : "\xC3\xB6" "ffnen") + " Sie sie erneut.";
}

// A print run the command line cannot carry out as it stands: no document to print, -pt
// without a printer (it would print elsewhere than asked), or more than one document (one
// would be left out without a word). Empty when it can.
std::string PrintRunRefusal(const CommandLineInfo& info, bool english) {
  if (info.FileName.empty())
    return english ? "Nothing was printed: the command line names no file to print (-p and -pt name the file "
                     "after them)."
                   : "Es wurde nichts gedruckt: Die Befehlszeile nennt keine Datei, die gedruckt werden soll (-p "
                     "und -pt nennen die Datei nach sich).";
  const std::string file = "\"" + info.FileName + "\"";
  if (info.Command == CommandLineInfo::ShellCommand::FilePrintTo && info.PrinterName.empty())
    return english ? "Nothing was printed: the command line names no printer to print " + file +
                         " on (-pt names the file, then the printer)."
                   : "Es wurde nichts gedruckt: Die Befehlszeile nennt keinen Drucker, auf dem " + file +
                         " gedruckt werden soll (-pt nennt die Datei, dann den Drucker).";
  if (info.Unused.empty()) return {};
  std::string more;
  for (const std::string& word : info.Unused) more += (more.empty() ? "\"" : ", \"") + word + "\"";
  return english ? "Nothing was printed: a print run prints one file, and the command line names more after " + file +
                       ": " + more + ". Print each file on its own."
                 : "Es wurde nichts gedruckt: Ein Druckaufruf druckt eine Datei, und die Befehlszeile nennt nach " +
                       file + " weitere: " + more + ". Drucken Sie jede Datei einzeln.";
}

// Whether anything (a file, a folder, a link) is at path.
bool PathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
         !error;
}

}  // namespace

bool CMONTAKApp::InitInstance(const std::vector<std::string>& args, StartupHost& host) {
  // 1-2. The settings live under "Q-Tan Dededuz GmbH\MONTAK® Design" (SettingsKey).
  LoadSettings();
  // 3-4. Common controls and the framework's start: nothing to do; the window layout is
  // never stored.
  const std::string commandLine = CommandLineText(args);
  // 5.
  if (!ChooseLanguage(*this, commandLine, host)) return false;
  // 6-7.
  InitOnlyRun = IsInitOnlyRun(commandLine);
  // 8. The decimal separator of the interface language.
  SetNumberLocale();
  // 9-11. Control containment, tooltip managers, OLE: nothing to do.
  // The recent-file list of 8 entries was read with the settings (step 2).
  // 17 (read before the main window: a print run shows none). Print and print-to, as a
  // file manager's print action starts the program, print the document's drawing without a
  // dialog and end the run.
  const CommandLineInfo commandInfo = ParseCommandLine(args);
  const bool printRun = !InitOnlyRun && commandInfo.IsPrint();
  PrintRun = printRun;
  // A word that is not UTF-8 text is not passed over: the command line cannot be carried out.
  if (!commandInfo.NotUtf8.empty()) {
    ShowWarning(NotUtf8Message(commandInfo.NotUtf8, printRun, GuiLanguage == kLanguageEnglish));
    return false;
  }
  if (printRun) {
    if (const std::string refusal = PrintRunRefusal(commandInfo, GuiLanguage == kLanguageEnglish); !refusal.empty()) {
      ShowWarning(refusal);
      return false;
    }
  }
  // 12-13. The main window; the classic interface keeps it hidden until the splash closes. A
  // print or init-only run shows nothing: it closes the window it never showed.
  if (!host.CreateMainWindow(!Settings.RibbonMode || printRun || InitOnlyRun)) return false;
  // 14-15. Automation servers and shell registration: none; the installer registers the
  // .mtk type.
  // 16. Printer defaults: asked when a page first needs them (TakePrinterDefaults), not here:
  // the start loads no printing stack and never waits for the printing system.
  // 18. Splash window and catalogs.
  if (!InitOnlyRun) {
    if (!printRun) host.ShowSplash();
    host.StepProgress();
    if (LoadElementCatalog(Settings.GetElementCatalogPath(), [&host] { host.StepProgress(); }))
      host.SetCatalogLoaded();
    LoadQsrsCatalog(Settings.GetQsrsCatalogPath());
  }
  // 19.
  LoadLanguageFile();
  // 20. (The ribbon's texts are translated here.)
  // 21. The materials come before the first document, whose joints look up "C20/25" and
  // "B500B".
  if (!InitOnlyRun) host.StepProgress();
  LoadMaterials(Settings.GetMaterialFilePath());
  if (!InitOnlyRun) host.StepProgress();
  // 22. The first document: the file named on the command line, else a new one.
  bool opened = commandInfo.Command == CommandLineInfo::ShellCommand::FileNew
                    ? host.NewDocument()
                    : host.OpenDocument(commandInfo.FileName);
  // A file that is not there (gone, mistyped) has been told; the window opens with a new
  // document, as a desktop program does. A print run has nothing to print and ends.
  if (!opened && !printRun && commandInfo.Command == CommandLineInfo::ShellCommand::FileOpen &&
      !PathExists(commandInfo.FileName))
    opened = host.NewDocument();
  if (!opened) return false;
  DocumentSwitching = false;
  if (printRun) {
    PrintRunPrinted = host.PrintDocument(commandInfo.PrinterName);
    host.CloseMainWindow();
    return true;
  }
  // 23. (The active drawing view zooms to the whole drawing here.)
  host.RefreshMainWindow();
  if (!InitOnlyRun) host.StepProgress();
  // 24. (The input page's image list is made here.)
  // 25.
  if (InitOnlyRun) {
    host.CloseMainWindow();
    return true;
  }
  host.CheckForUpdates();
  return true;
}

int CMONTAKApp::ExitInstance() {
  Texts.clear();
  ConcreteList.Clear(true);
  SteelList.Clear(true);
  ElementCatalog.Clear(true);
  QsrsCatalog.Clear(true);
  QsrsList2.Clear(true);
  return 0;
}

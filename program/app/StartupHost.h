#pragma once
// What start-up asks of the user interface. The wxWidgets program implements it; tests
// fake it to follow the order of the steps. The application object drives it from
// CMONTAKApp::InitInstance.
#include <string>

class StartupHost {
public:
  virtual ~StartupHost() = default;

  // The language dialog at the first start, "Standard" offered, choice preselected.
  // Gives the chosen index and the state of "Standard"; false when cancelled.
  virtual bool AskLanguage(int& choice, bool& standard) = 0;
  // The resources of the run, before the main window exists: the absolute path of the
  // resource archive of the interface language, or empty for the German ones built in. An
  // archive that does not load leaves the German ones, without a message.
  virtual void UseResources(const std::string& archive) {}
  // The toolkit's own texts (message-box buttons, file and print dialogs) in the interface
  // language, code as GetLanguageCode gives it.
  virtual void UseToolkitLanguage(const std::string& code) {}
  // Creates the main window; hidden: it stays hidden until the splash window closes.
  // False ends the start.
  virtual bool CreateMainWindow(bool hidden) = 0;
  // Creates and shows the splash window.
  virtual void ShowSplash() = 0;
  // One progress step of the splash window; nothing when there is none.
  virtual void StepProgress() = 0;
  // The element catalog is loaded: the splash window may close once its time has passed.
  virtual void SetCatalogLoaded() = 0;
  // The document of the command line: a new one, or the file opened. False ends the start.
  virtual bool NewDocument() = 0;
  virtual bool OpenDocument(const std::string& path) = 0;
  // Prints the drawing of the open document without a dialog on the printer named (empty:
  // the default printer); false, after a message saying why, when it was not printed.
  virtual bool PrintDocument(const std::string& printer) { return false; }
  // Shows the bars and repaints the main window (a hidden one stays hidden).
  virtual void RefreshMainWindow() = 0;
  // Closes the main window (init-only run).
  virtual void CloseMainWindow() = 0;
  // Starts the silent update check (normal start only); it must not block the start.
  virtual void CheckForUpdates() {}
};

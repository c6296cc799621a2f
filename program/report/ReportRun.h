#pragma once
// The choices of a report run that depend on nothing but values: where the report of an
// unsaved document goes, and which road the report takes to the user.
#include <string>

// What a report run does with the written report.
enum class ReportAction {
  kReportWindowPdf,  // target 4: a report window that writes its PDF at once, then closes
  kReportWindow,     // a report window of the program
  kWord,             // MS Word (cannot exist here: the failure message)
  kWriter,           // the office suite's text module
  kBrowserProgram,   // the browser program (StartProgram)
};

struct ReportOutput {
  // An internal run steps to a drawing window without maximising it; an external one
  // maximises it.
  bool internal = false;
  ReportAction action = ReportAction::kBrowserProgram;
};

// The road for the stored output target browser (Protocol::Browser): inWindow (show in a
// report window) makes the run internal whatever the target; otherwise in ribbon mode the
// run is external (a target 0 counts as 1), in classic mode external for a target above 0.
// A stored target 4 always opens the printing report window; an internal run shows the
// report window; everything else goes by the stored target.
ReportOutput ChooseReportOutput(int browser, bool inWindow, bool ribbonMode);

// What the program says wherever MS Word would be asked for (the Word commands' help and a
// report run whose stored target is Word): Word does not exist on this system.
std::string NoWordText(bool english);

// The folder of the program's own files in the user's cache: $XDG_CACHE_HOME/montak when
// the variable holds an absolute path, else ~/.cache/montak with the home folder; empty
// without either.
std::string UserCacheFolder(const char* xdgCacheHome, const char* home);

// Makes folder the user's alone: it and any missing parent are made with mode 0700. An
// existing folder must be a folder of this user, not a link to one; a wider mode is taken
// back to 0700. False, with the reason, when that cannot be had (nothing is then to be
// written there).
bool MakePrivateFolder(const std::string& folder, std::string* reason);

// The document path a report run names its files after: the document's own path, else
// "mtktemp.mtk" in reportFolder (the user's private cache folder, so that no other user
// can place or read the report and its pictures); empty without a folder. Only the name is
// used: nothing is saved there.
std::string ReportDocumentPath(const std::string& documentPath, const std::string& reportFolder);

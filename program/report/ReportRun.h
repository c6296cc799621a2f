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

// The document path a report run names its files after: the document's own path, else
// "mtktemp.mtk" in the user's documents folder, else in the install folder's "projects";
// empty when there is no folder either. Only the name is used: nothing is saved there.
std::string ReportDocumentPath(const std::string& documentPath, const std::string& documentsFolder,
                               const std::string& installFolder);

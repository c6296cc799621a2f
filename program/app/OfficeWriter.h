#pragma once
// The settings of the export of the report to the office suite's text module (LibreOffice
// Writer): the texts, switches, text height and margins with which the report's page style
// is given its margins, header and footer. The application object keeps one; before each
// export they are reset and filled from the document's page layout (SetupWriterPrintHeader).
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The programs of the export: the system's Python with the UNO bridge, the export script
// shipped beside the program (office/WriterExport.py) and the office program.
struct WriterPrograms {
  std::string Python;
  std::string Script;
  std::string Office;
};
// The installed ones; a program that is not an executable file stays empty.
WriterPrograms FindWriterPrograms();

class CWriter {
public:
  // Texts, switches, the two integers, text height and margins to their defaults.
  void ResetDefaults();
  // The size rule of the page setup (PageSetupFontSize) for TextHeight.
  float GetFontSize() const;
  // Opens the report file in LibreOffice Writer with the installed programs and, when Layout
  // is set, gives the page style "HTML" (else "Standard") the margins, header and footer
  // (WriterScriptArguments). Waits until the report is loaded, at most about
  // kWriterTimeLimitSeconds (or timeLimitSeconds), calling whileWaiting every
  // few milliseconds meanwhile (the program's windows answer there); the office stays open
  // with the report. An office that cannot show a window here stores the formatted report
  // beside it as OpenDocument text (under a free name: no file is replaced) and ends: a
  // message says where (true). False after a warning with the reason when the office or the
  // bridge is missing, the export failed or the office did not answer in time (an office
  // started for the export is then ended).
  bool Open(const std::string& path, const std::function<void()>& whileWaiting = {}) const;
  // beside: the report's own path where path is the copy the program shows of it
  // (WriteShownReport); a document stored instead of shown goes beside the report.
  bool Open(const std::string& path, const std::function<void()>& whileWaiting, const WriterPrograms& programs,
            int timeLimitSeconds, const std::string& beside = {}) const;

  // --- Texts, in the order of the exporter's settings ---
  std::string UnusedText;        // not read by the export
  std::string HeaderPrefix;      // the company header, then a blank, when ShowHeaderPrefix
  std::string HeaderText;        // left part of the header, after the prefix
  std::string HeaderRightText;   // right part of the header, before the page number
  std::string FooterLeftText;    // left part of the footer
  std::string FooterRightText;   // right part of the footer, before the page number
  std::string ElementText;       // element text of the page numbers; not read by the export

  // --- Switches ---
  bool Layout = false;           // format the page style at all
  bool ShowHeaderPrefix = false;
  bool NarrowFont = false;       // "Arial Narrow", else "Microsoft Sans Serif"
  bool Header = false;
  bool HeaderDate = false;       // not read by the export (the date is in HeaderRightText)
  bool HeaderPageNumber = false;
  bool Footer = false;
  bool FooterFile = false;       // not read (the path is in FooterLeftText)
  bool FooterDate = false;       // not read (the date is in FooterLeftText)
  bool FooterPageNumber = false;
  bool DotPage = false;          // not read (the element text is in the right texts)

  // --- Integers ---
  int FirstPage = 1;             // number of the first page
  int DateFormat = 0;            // the report language

  // --- Text height and margins (m) ---
  float TextHeight = 10.0f;
  float MarginLeft = 0.015f;
  float MarginRight = 0.010f;
  float MarginTop = 0.012f;
  float MarginBottom = 0.015f;
  float HeaderDistance = 0.007f;
  float FooterDistance = 0.010f;
};

// The script's exit status when the office could not show a window and the report was stored
// as OpenDocument text instead; its error output then says where.
constexpr int kWriterStoredInsteadOfShown = 3;

// The script's exit status when the office ended during the export (it was closed, crashed or
// was killed).
constexpr int kWriterOfficeEnded = 4;

// How long LibreOffice has to start (a first start makes its profile), answer and load the
// report before the export gives it up.
constexpr int kWriterTimeLimitSeconds = 120;
// How much longer than its time limit the program waits for the script (which ends the
// office it started in that time) before it ends the script itself.
constexpr int kWriterEndSeconds = 30;

// The page style as the office suite takes it: lengths in 1/100 mm (metres × 100000,
// rounded), the font size in points.
struct WriterPageStyle {
  int LeftMargin = 0;
  int RightMargin = 0;
  int TopMargin = 0;           // the header distance when there is a header, else the top margin
  int BottomMargin = 0;        // the footer distance when there is a footer, else the bottom margin
  bool HeaderIsOn = false;     // Header or ShowHeaderPrefix
  int HeaderBodyDistance = 0;  // top margin − header distance, never below 0
  bool FooterIsOn = false;
  int FooterBodyDistance = 0;  // bottom margin − footer distance, never below 0
  std::string FontName;        // "Arial Narrow" or "Microsoft Sans Serif"
  float FontSize = 0.0f;
  std::string HeaderLeft;      // prefix and blank, header text and blank
  std::string HeaderRight;     // blank and HeaderRightText; empty without it
  bool HeaderPageNumber = false;
  std::string FooterLeft;
  std::string FooterRight;
  bool FooterPageNumber = false;
};
WriterPageStyle MakeWriterPageStyle(const CWriter& writer);

// The argument vector of the export of the report file at path: the script under Python
// with the office program and the time limit, the page style (with Layout) and the report's
// file URI last. Every option is one argument "--name=value", so a text may start with "-";
// empty texts are left out. beside, when given, is the report's own path where path is a copy
// of it: a document stored instead of shown goes beside that.
std::vector<std::string> WriterScriptArguments(const CWriter& writer, const WriterPrograms& programs,
                                               const std::string& path,
                                               int timeLimitSeconds = kWriterTimeLimitSeconds,
                                               const std::string& beside = {});

// RunAndWait's status of a program that was ended because it ran beyond its time limit.
constexpr int kRunTimedOut = -2;
// RunAndWait's status of a program that a signal from outside ended (killed by someone else).
constexpr int kRunEndedBySignal = -3;

// Runs arguments[0] (an absolute path) with the arguments and waits until it ends. The
// exit status (kRunEndedBySignal when a signal ended it, -1 when it could not be started);
// what it wrote to
// its error output goes to errors. With a time limit (above zero) a program still running
// when it has passed is killed: kRunTimedOut. With whileWaiting, that is called about every
// 20 ms while the program runs. With output, what it wrote to its standard output goes there.
int RunAndWait(const std::vector<std::string>& arguments, std::string& errors,
               std::chrono::milliseconds limit = std::chrono::milliseconds(0),
               const std::function<void()>& whileWaiting = {}, std::string* output = nullptr);

// Runs the export script (WriterScriptArguments) as RunAndWait does. A script ended at the
// time limit, or from outside by a signal, leaves no office behind: the office it started
// (which it names on its output, "office-process <pid>") is ended too, first asked by
// SIGTERM, then by SIGKILL. With output, what the script wrote to its standard output goes
// there.
int RunWriterScript(const std::vector<std::string>& arguments, std::string& errors, std::chrono::milliseconds limit,
                    const std::function<void()>& whileWaiting = {}, std::string* output = nullptr);
